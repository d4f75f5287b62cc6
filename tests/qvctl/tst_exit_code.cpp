// Which exit status each kind of failure gives; scripts test for these numbers.

#include "qvctl/exit_code.h"

#include <QMetaEnum>
#include <QTest>

using qv::Failure;
using qv::ctl::exitCodeFor;

// Checks exitCodeFor() against a table that must have as many rows as Failure::Kind has keys. The
// data slot turns the table into named rows, and Qt Test runs the other slot once for each row.
// Kinds may share a status: portNotFound and noAnswer both give 4.
class ExitCodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKindHasItsStatus_data();
    void everyKindHasItsStatus();
};

void ExitCodeTest::everyKindHasItsStatus_data()
{
    QTest::addColumn<Failure::Kind>("kind");
    QTest::addColumn<int>("status");

    using Kind = Failure::Kind;
    const QList<std::pair<Kind, int>> table{
        {Kind::portNotFound, 4},
        {Kind::portDenied, 4},
        {Kind::portBusy, 5},
        {Kind::portGone, 4},
        {Kind::portNotOpened, 4},
        {Kind::noAnswer, 4},
        {Kind::credentials, 8},
        {Kind::version, 8},
        {Kind::device, 6},
        {Kind::esptool, 10},
        {Kind::download, 8},
        {Kind::chipCheck, 9},
        {Kind::disconnect, 11},
        {Kind::bootMode, 11},
        {Kind::flash, 11},
        {Kind::reconnect, 11},
        {Kind::interruptedWrite, 12},
        {Kind::updateServerUrl, 2},
        {Kind::firmwareFile, 9},
        {Kind::tuningFile, 2},
        {Kind::configurationFile, 7},
        {Kind::commandLine, 2},
        {Kind::backup, 7},
        {Kind::refused, 1},
        {Kind::unanswered, 3},
        {Kind::notConnected, 4},
        {Kind::outOfRange, 2},
    };
    // A new kind needs its row here, and so a decision about its status.
    QCOMPARE(table.size(), QMetaEnum::fromType<Failure::Kind>().keyCount());
    // The row takes its name from kindName(), so a failing run says which kind has the wrong
    // status.
    for (const auto &[kind, status] : table)
        QTest::newRow(qPrintable(Failure::kindName(kind))) << kind << status;
}

void ExitCodeTest::everyKindHasItsStatus()
{
    QFETCH(Failure::Kind, kind);
    QFETCH(int, status);
    // The cast to int compares with the plain numbers of the table, so renumbering the exit codes
    // fails here instead of changing both sides together.
    QCOMPARE(int(exitCodeFor(kind)), status);
}

QTEST_GUILESS_MAIN(ExitCodeTest)
#include "tst_exit_code.moc"
