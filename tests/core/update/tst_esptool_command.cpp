/*
 * Pins down two plain functions: esptoolMajorVersion, which reads the major version out of what
 * the tool printed, and esptoolWriteArguments, which builds the flash command line from it. The
 * major version links them, since it decides whether the command and its size option are spelled
 * with underscores or hyphens. Both tables write a missing version as -1, which the tests turn
 * into an empty optional.
 */
#include "core/update/esptool_command.h"

#include <QTest>

using namespace qv;

class EsptoolCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void majorVersion_data();
    void majorVersion();
    void writeArguments_data();
    void writeArguments();
};

void EsptoolCommandTest::majorVersion_data()
{
    QTest::addColumn<QString>("output"); // what "esptool version" printed
    QTest::addColumn<int>("major");      // -1: none

    QTest::newRow("4.x") << "esptool.py v4.7.0\n4.7.0\n" << 4;
    QTest::newRow("5.x") << "esptool v5.0.2\n5.0.2\n" << 5;
    QTest::newRow("bare version") << "5.1.0" << 5;
    QTest::newRow("banner alone") << "esptool.py v4.8.1" << 4;
    // The version need not be on the first line; the warning above it is passed over.
    QTest::newRow("after a warning") << "Warning: config file ignored\nesptool v5.2.0\n5.2.0\n" << 5;
    QTest::newRow("a later major") << "esptool v6.0.0\n6.0.0\n" << 6;
    QTest::newRow("development build") << "5.3.0.dev2\n" << 5;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not esptool's answer") << "python3: not found\n" << -1;
    // 3.10 looks like a version but stands in the middle of a line, so it must not count.
    QTest::newRow("version inside a sentence") << "requires Python 3.10 or later\n" << -1;
    // The number is ten times 2 to the power of 64, so it must give no version instead of a
    // wrapped one.
    QTest::newRow("huge number") << "esptool v184467440737095516160.0\n" << -1;
    // A number without a dot and minor part is not accepted.
    QTest::newRow("no minor") << "esptool v5\n5\n" << -1;
}

void EsptoolCommandTest::majorVersion()
{
    QFETCH(QString, output);
    QFETCH(int, major);
    QCOMPARE(esptoolMajorVersion(output), major < 0 ? std::nullopt : std::optional<int>(major));
}

void EsptoolCommandTest::writeArguments_data()
{
    QTest::addColumn<int>("major"); // -1: unknown
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("sizeOption");

    QTest::newRow("4.x") << 4 << "write_flash"
                         << "--flash_size";
    // With no version known, the underscore spelling is expected, as for 4.
    QTest::newRow("unknown") << -1 << "write_flash"
                             << "--flash_size";
    QTest::newRow("older than 4") << 3 << "write_flash"
                                  << "--flash_size";
    QTest::newRow("5.x") << 5 << "write-flash"
                         << "--flash-size";
    // The hyphen spelling holds from 5 upwards, not for 5 alone.
    QTest::newRow("later") << 6 << "write-flash"
                           << "--flash-size";
}

void EsptoolCommandTest::writeArguments()
{
    QFETCH(int, major);
    QFETCH(QString, command);
    QFETCH(QString, sizeOption);
    const QStringList arguments =
        esptoolWriteArguments(major < 0 ? std::nullopt : std::optional<int>(major), QStringLiteral("/dev/ttyACM1"),
                              QStringLiteral("/tmp/qv_editor-x/qv_editor_temp.bin"));
    // The whole list is compared, so order matters too: the offset 0x10000 comes directly before
    // the file it applies to.
    QCOMPARE(arguments, QStringList({"--chip", "esp32s3", "--port", "/dev/ttyACM1", "--baud", "115200", command,
                                     sizeOption, "16MB", "0x10000", "/tmp/qv_editor-x/qv_editor_temp.bin"}));
}

QTEST_APPLESS_MAIN(EsptoolCommandTest)
#include "tst_esptool_command.moc"
