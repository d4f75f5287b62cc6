// qvctl tuning as a user runs it: the built program against the simulated
// controller behind a simulated USB port that the real libserialport opens.

#include "simulator/simulated_device.h"
#include "tests/support/fixtures/qvctl_run.h"
#include "tests/support/serial_test_bed/device_wiring.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_port.h"
#include "tests/support/serial_test_bed/test_bed_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using qv::sim::SimulatedDevice;
using qv::testbed::PortDescriptor;
using qv::testbed::SerialTestBed;

namespace {

using Run = qv::test::QvctlRun;

Run qvctl(const QStringList &arguments)
{
    return qv::test::runQvctl(arguments);
}

// Puts the twelve keys on one line, starting with C, so that a failed comparison shows the whole
// octave. A key that is on gets a "+" before its value and a key that is off shows the bare value:
// on with -50 reads "+-50", off with 8 reads "8".
QString keysText(const std::array<qv::ButtonModel, 12> &buttons)
{
    QStringList keys;
    for (const qv::ButtonModel &button : buttons)
        keys.append(QStringLiteral("%1%2").arg(button.stat == 1 ? QStringLiteral("+") : QString()).arg(button.value));
    return keys.join(u' ');
}

// Seven degrees, of which 350.0 and 1050.0 lie halfway between two keys. The cases expect such a
// tie to go to the upper key: from C, 350 becomes E (400) with -50 and 1050 becomes B (1100) with
// -50. The other degrees are multiples of 100 and need no value.
const QByteArray rast = "! rast.scl\n!\nRast\n 7\n!\n 200.0\n 350.0\n 500.0\n 700.0\n 900.0\n 1050.0\n 2/1\n";

} // namespace

// qvctl runs as a child process while the simulated controller lives in this one, so a case checks
// both what the program printed and what reached m_device. init() and cleanup() give each case and
// each data row a new bed and a new controller.
class QvctlTuningTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dryRunPrintsTheKeysWithoutAController();
    void refusalsEndWithStatus2BeforeAnythingIsSent_data();
    void refusalsEndWithStatus2BeforeAnythingIsSent();
    void importPutsTheScaleOnTheKeys();
    void importSaysWhichValuesTheControllerRefused();
    void importIntoAPresetSendsItWhole();
    void exportWritesTheKeysAndReadsBack();

private:
    // Returns the path even when the file could not be written; the run that is given the path
    // then fails instead.
    QString file(const QString &name, const QByteArray &contents);

    std::unique_ptr<SerialTestBed> m_bed;
    std::unique_ptr<SimulatedDevice> m_device;
    // A member and not made in init(), because Qt Test calls a _data function before init(), and
    // the refusal rows already write their scale files there.
    QTemporaryDir m_files;
};

void QvctlTuningTest::init()
{
    QVERIFY(m_files.isValid());
    m_bed = std::make_unique<SerialTestBed>();
    m_device = std::make_unique<SimulatedDevice>();
    // The port gets a bare pointer to the device, while m_device keeps the ownership. The device
    // therefore has to outlive the bed, which sets the order in cleanup().
    qv::testbed::attachDevice(m_bed->plug(PortDescriptor::qvController()), m_device.get());
}

void QvctlTuningTest::cleanup()
{
    // The bed goes first, as its port was wired to the device. Left to the destructor the order
    // would be the reverse, since members are destroyed from the last declared to the first.
    m_bed.reset();
    m_device.reset();
}

QString QvctlTuningTest::file(const QString &name, const QByteArray &contents)
{
    const QString path = m_files.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(contents);
    return path;
}

void QvctlTuningTest::dryRunPrintsTheKeysWithoutAController()
{
    // From D, every degree moves up by 200 cents: 350 becomes 550 and lands on F# (600) with -50;
    // 1050 becomes 1250, which is 50 in the next octave, and lands on C# (100) with -50.
    const Run run = qvctl({"tuning", "import", file("rast.scl", rast), "--tonic", "D", "--dry-run"});
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe()));
    QCOMPARE(run.out, QStringLiteral("Rast\n"
                                     "tonic D; the twelve keys as they would go to the keys:\n"
                                     "  C   off   0\n  C#  on  -50\n  D   off   0\n  D#  off   0\n"
                                     "  E   off   0\n  F   off   0\n  F#  on  -50\n  G   off   0\n"
                                     "  G#  off   0\n  A   off   0\n  A#  off   0\n  B   off   0\n"));
    // A controller is plugged in here as in the other cases, so a count of 0 shows that the dry
    // run left the port alone, not that there was none to open.
    QCOMPARE(m_device->openCount(), 0);
}

void QvctlTuningTest::refusalsEndWithStatus2BeforeAnythingIsSent_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString crowded = file("crowded.scl", "Two thirds\n3\n350.0\n5/4\n2/1\n");
    const QString tritave = file("tritave.scl", "Bohlen-Pierce\n2\n300.0\n3/1\n");
    QTest::newRow("two degrees on one key")
        << QStringList{"tuning", "import", crowded}
        << "qvctl: Two degrees land on one key: degree 1 (350.0, line 3) and degree 2 (5/4, line 4) on E\n";
    // 3/1 is 1200 * log2(3), about 1902.0 cents. The row adds --dry-run to show that a scale is
    // refused there just as in a real import.
    QTest::newRow("not an octave")
        << QStringList{"tuning", "import", tritave, "--dry-run"}
        << "qvctl: Line 4: the period, the last degree, is 3/1 (1902.0 cents), not an octave; twelve keys hold one "
           "octave, so it must be 2/1 or 1200.0\n";
    QTest::newRow("no such file") << QStringList{"tuning", "import", m_files.filePath("none.scl")}
                                  << "qvctl: Cannot read " + m_files.filePath("none.scl")
                                         + ": No such file or directory\n";
    // x.scl does not exist, yet the error is about the tonic: the options are checked before the
    // file is read.
    QTest::newRow("unknown tonic") << QStringList{"tuning", "import", "x.scl", "--tonic", "H"}
                                   << "qvctl: --tonic 'H' is no key: name one as C, C#, Db ... B, or 0 to 11 (see "
                                      "\"qvctl --help\")\n";
    QTest::newRow("preset beyond 11") << QStringList{"tuning", "export", "--preset", "12"}
                                      << "qvctl: --preset '12' is no preset: presets are numbered 0 to 11 (see "
                                         "\"qvctl --help\")\n";
    QTest::newRow("no action") << QStringList{"tuning"}
                               << "qvctl: tuning needs import FILE or export (see \"qvctl --help\")\n";
    QTest::newRow("import without file") << QStringList{"tuning", "import"}
                                         << "qvctl: tuning import needs FILE (see \"qvctl --help\")\n";
    QTest::newRow("export dry run") << QStringList{"tuning", "export", "--dry-run"}
                                    << "qvctl: --tonic and --dry-run are for tuning import (see \"qvctl --help\")\n";
}

void QvctlTuningTest::refusalsEndWithStatus2BeforeAnythingIsSent()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Run run = qvctl(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, error);
    // A refusal leaves standard output empty, so a script that reads it gets no half result.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(m_device->openCount(), 0);
}

void QvctlTuningTest::importPutsTheScaleOnTheKeys()
{
    const Run run = qvctl({"tuning", "import", file("rast.scl", rast)});
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe()));
    QCOMPARE(run.out, QStringLiteral("OK\n"));
    // Without --tonic the scale starts on C. The controller began with other values on several
    // keys (C on with -20, for one), so the zeros show that the import also clears the keys the
    // scale does not bend.
    QCOMPARE(keysText(m_device->buttons()), QStringLiteral("0 0 0 0 +-50 0 0 0 0 0 0 +-50"));
}

void QvctlTuningTest::importSaysWhichValuesTheControllerRefused()
{
    // This mode refuses values beyond ±24.
    m_device->setKeyboardMode(SimulatedDevice::kRestrictedKeyboardMode);
    const Run run = qvctl({"tuning", "import", file("rast.scl", rast)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("qvctl: the controller refused the values of E, B, which are left off: Scale "
                                     "value out of range for current keyboard mode\n"));
    // Field 4, counted from 0, is E. It has no "+", so the key is off, and it still holds the 8 it
    // started with: the refused -50 did not replace it.
    QCOMPARE(keysText(m_device->buttons()).section(u' ', 4, 4), QStringLiteral("8"));
}

void QvctlTuningTest::importIntoAPresetSendsItWhole()
{
    // The keys in play before the run, compared at the end to show that an import into a preset
    // does not change them.
    const std::array<qv::ButtonModel, 12> buttons = m_device->buttons();
    // Here the tonic is given as a number: 1 is C#, counted from C as 0.
    const Run run = qvctl({"tuning", "import", file("rast.scl", rast), "--preset", "2", "--tonic", "1"});
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.describe()));
    QCOMPARE(run.out, QStringLiteral("sent to preset 2, not confirmed: the controller does not answer preset edits\n"));
    // Rast on C#: 350 cents lands on F, 1050 on C.
    QTRY_COMPARE(m_device->presets().at(2).values, QList<qint64>({-50, 0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(m_device->presets().at(2).stats, QList<qint64>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(keysText(m_device->buttons()), keysText(buttons));
}

void QvctlTuningTest::exportWritesTheKeysAndReadsBack()
{
    // The simulated controller starts with preset 0's keys: C on with -20.
    const Run keys = qvctl({"tuning", "export"});
    QVERIFY2(keys.exitCode == 0, qPrintable(keys.describe()));
    // The file has no line for C, because a scale starts from an implied 1/1; the first degree is
    // C#. Each line is the key's pitch plus its value: D is 200 - 6 = 194, E is 400 + 8 = 408, B
    // is 1100 + 16 = 1116. The octave closes the list as 2/1.
    QCOMPARE(keys.out, QStringLiteral("! Written by QV Editor: the twelve keys from C, each at its pitch plus its "
                                      "value when it is on.\n!\nQV Studio: keys\n 12\n!\n"
                                      " 100.0\n 194.0\n 300.0\n 408.0\n 515.0\n 600.0\n"
                                      " 688.0\n 800.0\n 902.0\n 1000.0\n 1116.0\n 2/1\n"));
    QCOMPARE(keys.err, QStringLiteral("qvctl: C is on with -20, which a scale file cannot hold: its 1/1 is 0 cents. "
                                      "The file leaves the value out\n"));

    // The exported text goes back in unchanged. 194.0 has to become D with -6 again, and 688.0 G
    // with -12; C comes back off with 0, since its -20 was left out of the file.
    const Run back = qvctl({"tuning", "import", file("keys.scl", keys.out.toUtf8()), "--dry-run"});
    QVERIFY2(back.exitCode == 0, qPrintable(back.describe()));
    QVERIFY2(back.out.endsWith(QStringLiteral("  C   off   0\n  C#  off   0\n  D   on   -6\n  D#  off   0\n"
                                              "  E   on    8\n  F   on   15\n  F#  off   0\n  G   on  -12\n"
                                              "  G#  off   0\n  A   on    2\n  A#  off   0\n  B   on   16\n")),
             qPrintable(back.out));

    const Run preset = qvctl({"tuning", "export", "--preset", "1"});
    QVERIFY2(preset.exitCode == 0, qPrintable(preset.describe()));
    // The preset's own name stands in the description line where the export of the keys has
    // "keys".
    QVERIFY(preset.out.contains(QStringLiteral("\nQV Studio: Brass Section\n 12\n")));
}

QV_TEST_BED_MAIN(QvctlTuningTest)

#include "tst_qvctl_tuning.moc"
