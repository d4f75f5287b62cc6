// A reference of the start-up figure: a Qt Widgets window of the editor's
// size that shows one line of text, so that it loads a font and measures
// text before its first frame, as every program that shows text does.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1200, 700);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Not Connected")), 0, Qt::AlignLeft | Qt::AlignTop);
    window.show();
    return application.exec();
}
