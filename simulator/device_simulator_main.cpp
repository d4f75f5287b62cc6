// Runs the simulated QV controller over standard input and output: the
// host's lines in, the device's lines out.

#include "simulator/simulated_device.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv_device_simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated QV controller on standard input and output."));
    parser.addHelpOption();
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption unanswered(QStringLiteral("unanswered"),
                                        QStringLiteral("Never answer OK or NO to confirmed commands."));
    const QCommandLineOption keyboardMode(QStringLiteral("keyboard-mode"),
                                          QStringLiteral("Start in keyboard mode <index> (6 refuses some edits)."),
                                          QStringLiteral("index"));
    const QCommandLineOption configChunks(QStringLiteral("config-chunks"),
                                          QStringLiteral("Write the reply to CONFIG in <n> pieces."),
                                          QStringLiteral("n"));
    const QCommandLineOption reportBeforeConfig(
        QStringLiteral("report-before-config"),
        QStringLiteral("Send report <line> before each CONFIG reply (repeatable)."), QStringLiteral("line"));
    parser.addOptions({silent, unanswered, keyboardMode, configChunks, reportBeforeConfig});
    parser.process(app);

    qv::sim::SimulatedDevice device;
    device.setSilent(parser.isSet(silent));
    if (parser.isSet(unanswered))
        device.setConfirmations(qv::sim::SimulatedDevice::Confirmations::Unanswered);
    if (parser.isSet(keyboardMode))
        device.setKeyboardMode(parser.value(keyboardMode).toLongLong());
    if (parser.isSet(configChunks))
        device.setConfigChunks(parser.value(configChunks).toInt());
    device.setReportsBeforeConfig(parser.values(reportBeforeConfig));

    QObject::connect(&device, &qv::sim::SimulatedDevice::transmit, [](const QByteArray &bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&device, &input] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        device.receive(QByteArray(buffer, qsizetype(got)));
    });
    return app.exec();
}
