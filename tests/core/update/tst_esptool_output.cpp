/*
 * Feeds sample esptool lines to two functions: one draws a whole percentage out of a write line or
 * answers that there is none, the other turns a line into the text shown. Qt Test runs each test
 * once per row of the table its `_data` partner builds, and both tables share the sample bars
 * defined here. The samples cover the plain 4.x form, two bar styles and lines wrapped in terminal
 * control sequences.
 */
#include "core/update/esptool_output.h"

#include <QTest>

using namespace qv;

class EsptoolOutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writeProgress_data();
    void writeProgress();
    void lineForDisplay_data();
    void lineForDisplay();
};

namespace {

const QString kAsciiHalf =
    QStringLiteral("Writing at 0x00010000 [==========>                   ]  36.2% 98304/271360 bytes... ");
// esptool 5.3 and later to a pipe: U+2501 cells, U+2578 for a half step.
const QString kDrawnHalf = QStringLiteral("Writing at 0x00031000 ") + QString(15, QChar(0x2501)) + QString(15, u' ')
                           + QStringLiteral("  50.0% 75776/151552 bytes... ");
// 29 full cells and the half step fill all 30 places, so no blank in the bar tells this line from
// a finished one. Only the figure does.
const QString kDrawnAlmost = QStringLiteral("Writing at 0x00052000 ") + QString(29, QChar(0x2501)) + QChar(0x2578)
                             + QStringLiteral("  99.9% 151400/151552 bytes... ");

} // namespace

void EsptoolOutputTest::writeProgress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent"); // -1: the line does not count

    QTest::newRow("4.x") << "Writing at 0x00010000... (50 %)" << 50;
    QTest::newRow("4.x, one digit") << "Writing at 0x00010000... (7 %)" << 7;
    QTest::newRow("4.x, done") << "Writing at 0x00050000... (100 %)" << 100;
    // 98304 of 271360 bytes is 36.2 %, expected as 36. With 99.9 giving 99 below, this pins down
    // that the fraction is cut off, not rounded.
    QTest::newRow("5.0 bar") << kAsciiHalf << 36;
    QTest::newRow("5.0 bar, empty")
        << "Writing at 0x00010000 [                              ]   0.0% 0/271360 bytes... " << 0;
    QTest::newRow("5.0 bar, full")
        << "Writing at 0x00052000 [==============================] 100.0% 271360/271360 bytes... " << 100;
    QTest::newRow("drawn bar") << kDrawnHalf << 50;
    QTest::newRow("drawn bar, 99.9 is not yet 100") << kDrawnAlmost << 99;
    QTest::newRow("white space before") << "  \tWriting at 0x00010000... (50 %)" << 50;
    // With TERM=xterm-256color even into a pipe: erase the line, draw, move up.
    QTest::newRow("terminal controls") << "\x1B[K" + kAsciiHalf + "\x1B[F" << 36;

    QTest::newRow("compression") << "Compressed 271360 bytes to 151552..." << -1;
    QTest::newRow("written") << "Wrote 271360 bytes (151552 compressed) at 0x00010000 in 3.4 seconds "
                                "(effective 638.5 kbit/s)..."
                             << -1;
    QTest::newRow("hash") << "Hash of data verified." << -1;
    // This line carries a percentage but does not start as a write line. Counting it would show
    // 100 before any firmware is written.
    QTest::newRow("percentage outside a write line")
        << "Uploading stub flasher [==============================] 100.0% 13248/13248 bytes... " << -1;
    QTest::newRow("written in the line's middle") << "Stub running... Writing at 0x00010000... (50 %)" << -1;
    QTest::newRow("write line without a figure") << "Writing at 0x00010000..." << -1;
    QTest::newRow("above 100") << "Writing at 0x00010000... (150 %)" << -1;
    // The number is ten times 2 to the power of 64. Kept in 64 bits it would wrap to 0, a valid
    // percentage, so an overflow has to count as no figure.
    QTest::newRow("huge number") << "Writing at 0x00010000... (184467440737095516160 %)" << -1;
    QTest::newRow("negative") << "Writing at 0x00010000... (-5 %)" << -1;
    QTest::newRow("sign only") << "Writing at 0x00010000... (%)" << -1;
    QTest::newRow("garbage") << QStringLiteral("Writing at \uFFFD\uFFFD%\uFFFD") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void EsptoolOutputTest::writeProgress()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    // The table uses -1 for "no figure" because 0 is a real result, as the empty bar shows.
    QCOMPARE(esptoolWriteProgress(line), percent < 0 ? std::nullopt : std::optional<int>(percent));
}

void EsptoolOutputTest::lineForDisplay_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("4.x write line") << "Writing at 0x00010000... (50 %)"
                                    << "Writing at 0x00010000... (50 %)";
    // The bar goes with its brackets, each run of blanks shrinks to one, and the blank at the end
    // is dropped.
    QTest::newRow("5.0 bar") << kAsciiHalf << "Writing at 0x00010000 36.2% 98304/271360 bytes...";
    QTest::newRow("drawn bar") << kDrawnHalf << "Writing at 0x00031000 50.0% 75776/151552 bytes...";
    QTest::newRow("drawn bar with a half step") << kDrawnAlmost << "Writing at 0x00052000 99.9% 151400/151552 bytes...";
    QTest::newRow("padded message") << "Chip type:          ESP32-S3 (QFN56) (revision v0.2)"
                                    << "Chip type: ESP32-S3 (QFN56) (revision v0.2)";
    QTest::newRow("terminal controls") << "\x1B[K" + kAsciiHalf + "\x1B[F"
                                       << "Writing at 0x00010000 36.2% 98304/271360 bytes...";
    QTest::newRow("coloured warning")
        << "\x1B[0;33mWarning:\x1B[0m Deprecated: Command 'write_flash' is deprecated. Use 'write-flash' instead."
        << "Warning: Deprecated: Command 'write_flash' is deprecated. Use 'write-flash' instead.";
    // Square brackets alone do not make a bar; only their content decides whether they go.
    QTest::newRow("brackets with words stay") << "Configuring flash size... [keep]"
                                              << "Configuring flash size... [keep]";
    QTest::newRow("blank") << " \t " << QString();
}

void EsptoolOutputTest::lineForDisplay()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(esptoolLineForDisplay(line), shown);
}

// No application object is created: the cases only pass strings and compare results, without an
// event loop.
QTEST_APPLESS_MAIN(EsptoolOutputTest)
#include "tst_esptool_output.moc"
