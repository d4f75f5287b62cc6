// The texts that the catalogues beside this folder translate; read by
// lupdate in the translation check's test, never compiled.
#include <QCoreApplication>

void panelTexts(int count, const QString &device)
{
    QCoreApplication::translate("Panel", "Connect");
    QCoreApplication::translate("Panel", "Connected to %1").arg(device);
    QCoreApplication::translate("Panel", "%n values", nullptr, count);
}
