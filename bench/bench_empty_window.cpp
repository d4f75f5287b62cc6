// The reference of the start-up and memory figures: an empty Qt Widgets
// window of the editor's size, built and launched like the editor.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1200, 700);
    window.show();
    return application.exec();
}
