// qv_translation_check run as CI runs it, with the real lupdate, over a
// fixture source file and small catalogues that each have one fault.

#include <QDir>
#include <QProcess>
#include <QTest>

// Each test starts the checker as a separate process through run() and judges it only by its exit
// code and its output. The table covers one fault per row, and the last test covers files that
// cannot be used as catalogues.
class TranslationCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsEachFault_data();
    void reportsEachFault();
    void unreadableCatalogueIsAProblem();

private:
    static QProcess *run(const QStringList &catalogues);
};

// Blocks until the checker has ended or a minute has passed, then hands over the process with its
// output still unread. The caller owns it; both tests put it into a unique_ptr.
QProcess *TranslationCheckTest::run(const QStringList &catalogues)
{
    auto *process = new QProcess;
    // The catalogue names and "sources" are relative, so they are looked up in the fixture folder,
    // and the messages can be compared without a machine's own path in them.
    process->setWorkingDirectory(QStringLiteral(QV_FIXTURES));
    // Merged, so that one readAll() returns standard output and standard error together.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // What stands before "--" is for the checker, including a "--plurals" that the caller may pass
    // among the catalogues. What follows is for lupdate, ending with the folder it scans.
    process->start(QStringLiteral(QV_TRANSLATION_CHECK),
                   QStringList{QStringLiteral("--lupdate"), QStringLiteral(QV_LUPDATE)} + catalogues
                       + QStringList{QStringLiteral("--"), QStringLiteral("-silent"), QStringLiteral("-locations"),
                                     QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                     QStringLiteral("-extensions"), QStringLiteral("cpp"), QStringLiteral("sources")});
    process->waitForFinished(60000);
    return process;
}

void TranslationCheckTest::reportsEachFault_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("plurals");
    QTest::addColumn<QString>("problem");

    const QString en = QStringLiteral("plurals_en.ts");
    // The only row without a problem: it proves that the fixtures are in order apart from the
    // fault each other row brings in.
    QTest::newRow("complete") << "complete.ts" << en << QString();
    QTest::newRow("missing") << "missing.ts" << en << "missing.ts: Panel \"Connect\": missing";
    QTest::newRow("unfinished") << "unfinished.ts" << en << "unfinished.ts: Panel \"Connect\": unfinished";
    QTest::newRow("vanished") << "vanished.ts" << en << "vanished.ts: Panel \"Disconnect\": vanished";
    QTest::newRow("no longer in the sources")
        << "no_longer_in_sources.ts" << en << "no_longer_in_sources.ts: Panel \"Disconnect\": no longer in the sources";
    QTest::newRow("placeholder lost")
        << "placeholder_lost.ts" << en
        << "placeholder_lost.ts: Panel \"Connected to %1\": placeholders of the translation differ: %1 in the source, "
           "none in the translation";
    QTest::newRow("empty plural form") << "empty_plural_form.ts" << en
                                       << "empty_plural_form.ts: Panel \"%n values\": empty plural form 3";
    // Paired with the complete catalogue, so the fault can only come from the file given after
    // --plurals.
    QTest::newRow("English plural missing") << "complete.ts"
                                            << "plurals_en_missing.ts"
                                            << "plurals_en_missing.ts: Panel \"%n values\": missing";
}

void TranslationCheckTest::reportsEachFault()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, plurals);
    QFETCH(QString, problem);

    std::unique_ptr<QProcess> process(run({catalogue, QStringLiteral("--plurals"), plurals}));
    // Checked first, because an exit code means nothing after a crash.
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    // The output ends with a line break, which would otherwise add an empty last line and upset
    // the count below.
    const QStringList lines = QString::fromUtf8(process->readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (problem.isEmpty()) {
        QCOMPARE(process->exitCode(), 0);
        // The plurals file counts as a catalogue too: complete.ts and plurals_en.ts make 2.
        QCOMPARE(lines, QStringList{QStringLiteral("2 catalogues hold every one of the 3 texts, translated.")});
        return;
    }
    QCOMPARE(process->exitCode(), 1);
    // The one fault, and then the way to mend it.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), problem);
    QVERIFY2(lines.last().endsWith(QStringLiteral("cmake --build build --target update_translations")),
             qPrintable(lines.last()));
}

// One name does not exist and the other is a C++ source instead of a catalogue. Both have to be
// named in one run, so the checker may not stop at the first.
void TranslationCheckTest::unreadableCatalogueIsAProblem()
{
    std::unique_ptr<QProcess> process(run({QStringLiteral("absent.ts"), QStringLiteral("sources/panel.cpp")}));
    QCOMPARE(process->exitCode(), 1);
    const QString output = QString::fromUtf8(process->readAll());
    QVERIFY2(output.contains(QStringLiteral("absent.ts: cannot be read")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("panel.cpp:")), qPrintable(output));
}

// Only processes and text are involved, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TranslationCheckTest)
#include "tst_translation_check.moc"
