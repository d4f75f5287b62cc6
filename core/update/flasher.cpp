/*
 * Runs esptool as a child process inside coroutines, so that the event loop goes on while the
 * image is saved and written. A write takes the single-run flag, saves the image to a temporary
 * directory, locates esptool, starts it and feeds its two output streams through line splitters to
 * the caller. Failures before or around the run and failures of the write itself get different
 * texts, built by the small helpers at the top. The version check uses the same search for the
 * program but touches no device, and its result supplies the major version that the write expects.
 */
#include "core/update/flasher.h"

#include "core/update/esptool_command.h"
#include "core/update/failure_texts.h"
#include "core/update/line_splitter.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroProcess>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

namespace qv {

namespace {

#if defined(Q_OS_MACOS)
constexpr const char *kPlatformFolder = "macos";
#elif defined(Q_OS_WIN)
constexpr const char *kPlatformFolder = "windows";
#else
constexpr const char *kPlatformFolder = "linux";
#endif

// Shared by all calls of flash(). It is a plain bool without a lock, so those calls belong on one
// thread.
bool s_flashRunning = false;

// Holds s_flashRunning for as long as the coroutine frame of flash() lives, so that every
// co_return, early ones included, clears it. Copying is disabled because the destructor of a copy
// would clear the flag while the write still runs.
class FlashRunningFlag {
public:
    FlashRunningFlag() { s_flashRunning = true; }
    ~FlashRunningFlag() { s_flashRunning = false; }
    FlashRunningFlag(const FlashRunningFlag &) = delete;
    FlashRunningFlag &operator=(const FlashRunningFlag &) = delete;
};

// A path alone proves nothing: esptoolPath() falls back to the bundled location even when no file
// is there, hence the second test.
bool esptoolIsMissing()
{
    const std::optional<QString> path = Flasher::esptoolPath();
    return !path || !QFileInfo(*path).isFile();
}

// The device waits in its boot loader: whatever went wrong, the user is told
// how to bring it back.
Failure writeFailed(const QString &cause)
{
    return Failure{Failure::Kind::flash, ShownText::lines({failureText::flashFailed, failureText::replugHint}), cause};
}

// esptool could not be run at all; the user is told when that is because it is missing.
Failure esptoolNotRun(const QString &cause)
{
    ShownText text = failureText::flashFailed;
    if (esptoolIsMissing())
        text.addLine(failureText::esptoolMissing);
    text.addLine(failureText::replugHint);
    return Failure{Failure::Kind::flash, text, QStringLiteral("esptool: ") + cause};
}

// Unlike esptoolNotRun(), this has its own kind and no hint to replug: checkEsptool() reports it
// without having touched a device.
Failure esptoolMissing(const QString &cause)
{
    return Failure{Failure::Kind::esptool, failureText::esptoolMissing, cause};
}

Failure esptoolDoesNotRun(const QString &cause)
{
    return Failure{Failure::Kind::esptool, failureText::esptoolDoesNotRun, cause};
}

// Yields the system's error text, or none on success. It takes everything by argument and touches
// no shared state, since flash() runs it on a worker thread.
std::optional<QString> saveImage(const QString &path, const QByteArray &image)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    // The order matters: flush() hands QFile's buffer to the system, and only then can fsync()
    // push it to the disk. A short write counts as a failure too.
    if (file.write(image) != image.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return file.errorString();
    return std::nullopt;
}

// Only the two ARM names are told apart; any other output, even an empty one, gives "x86_64".
QString archWordFor(const QString &unameOutput)
{
    const QString machine = unameOutput.trimmed();
    if (machine == QLatin1String("arm64") || machine == QLatin1String("aarch64"))
        return QStringLiteral("arm64");
    return QStringLiteral("x86_64");
}

// Announces every state change of a process. QProcess's own signal carries
// a private tag that Qt hands to a slot taking all its arguments, as QCoro's
// signal awaiter does, as a null reference; this relay takes the state alone.
class ProcessStateRelay : public QObject {
    Q_OBJECT

public:
    explicit ProcessStateRelay(QProcess &process)
    {
        QObject::connect(&process, &QProcess::stateChanged, this, [this](QProcess::ProcessState) { Q_EMIT changed(); });
    }

Q_SIGNALS:
    void changed();
};

// QCoro's waitForStarted listens for `started` alone, which a program that
// cannot be started never sends; the state leaves Starting either way.
QCoro::Task<bool> hasStarted(QProcess &process)
{
    // The state is read again after every change. A start that has already failed leaves
    // NotRunning, so the loop is not entered and nothing waits for a signal that has passed.
    const ProcessStateRelay relay(process);
    while (process.state() == QProcess::Starting)
        co_await qCoro(&relay, &ProcessStateRelay::changed);
    co_return process.state() == QProcess::Running;
}

} // namespace

bool Flasher::matchesChip(const QByteArray &image)
{
    // Byte 13 is the last one read below, so 14 bytes are the least that can be judged; an empty
    // or shorter image does not match.
    if (image.size() < 14)
        return false;
    // Where char is signed, 0xE9 would come out as -23 and never equal 233; the cast prevents
    // that.
    const auto byteAt = [&image](int index) { return int(static_cast<unsigned char>(image.at(index))); };
    // The chip id is stored low byte first: 09 00 gives 9 + 256 * 0 = 9, whereas 00 09 would give
    // 2304.
    return byteAt(0) == 0xE9 && byteAt(12) + 256 * byteAt(13) == 9;
}

// The arguments are taken by value because the coroutine suspends: references could outlive what
// the caller passed. The line handlers below refer to the copy of onLine in this frame.
QCoro::Task<Result<void>> Flasher::flash(QByteArray image, LineCallback onLine, QString bootPort,
                                         std::optional<int> majorVersion)
{
    // Nothing suspends between this test and the flag being set, so no second call on the same
    // thread can slip in between.
    if (s_flashRunning)
        co_return esptoolNotRun(QStringLiteral("another firmware write is running"));
    const FlashRunningFlag running;

    // A directory of our own: a fixed name in the shared temporary directory
    // could be taken over by another local user with a link.
    const QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/qv_editor-XXXXXX"));
    if (!directory.isValid())
        co_return esptoolNotRun(QStringLiteral("could not create a temporary directory: ") + directory.errorString());
    const QString imagePath = directory.filePath(QString::fromLatin1(kImageFileName));
    // Flushing a multi-megabyte image to disk would stall the window.
    QFuture<std::optional<QString>> saved = QtConcurrent::run(saveImage, imagePath, image);
    // After this the future is finished, so result() below returns without blocking the loop.
    co_await saved;
    if (const std::optional<QString> writeError = saved.result())
        co_return esptoolNotRun(QStringLiteral("could not save the firmware image: ") + *writeError);

    const std::optional<QString> program = esptoolPath();
    if (!program)
        co_return esptoolNotRun(QStringLiteral("could not determine the processor architecture"));

    QProcess process;
    process.setProgram(*program);
    process.setArguments(esptoolWriteArguments(majorVersion, bootPort, imagePath));

    // Each stream has its own splitter, since a half line from one must not be joined with bytes
    // from the other.
    LineSplitter outputLines;
    LineSplitter errorLines;
    const auto deliver = [&onLine](const QStringList &lines) {
        for (const QString &line : lines) {
            if (onLine)
                onLine(line);
        }
    };
    // Connected before start(), so that the first output already finds its handler.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { deliver(outputLines.feed(process.readAllStandardOutput())); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { deliver(errorLines.feed(process.readAllStandardError())); });

    process.start(QIODevice::ReadOnly);
    // A write takes minutes: no time-out of our own.
    if (co_await hasStarted(process))
        co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));

    // A failed start skips the wait above and ends here. A crash also sets error(), but to another
    // value, and is dealt with through exitStatus() further down.
    if (process.error() == QProcess::FailedToStart)
        co_return esptoolNotRun(
            QStringLiteral("could not start esptool at %1: %2").arg(*program, process.errorString()));
    if (process.error() == QProcess::ReadError)
        co_return esptoolNotRun(QStringLiteral("could not read esptool's output: ") + process.errorString());

    // Whatever the child wrote last is buffered by now.
    deliver(outputLines.feed(process.readAllStandardOutput()));
    deliver(errorLines.feed(process.readAllStandardError()));
    // Only after the last bytes are fed can the remainder count as a line: a final message without
    // a line break would otherwise be lost, often the one that tells why esptool gave up.
    for (LineSplitter *lines : {&outputLines, &errorLines}) {
        if (const std::optional<QString> last = lines->finish())
            deliver({*last});
    }
    // Tested before the exit code, which means something only after a normal exit. From here on
    // esptool did run, so the failures no longer look into whether it is missing.
    if (process.exitStatus() != QProcess::NormalExit)
        co_return writeFailed(QStringLiteral("esptool: crashed"));
    if (process.exitCode() != 0)
        co_return writeFailed(QStringLiteral("esptool: failed with exit code %1").arg(process.exitCode()));
    co_return {};
}

QCoro::Task<Result<Flasher::Esptool>> Flasher::checkEsptool()
{
    const std::optional<QString> program = esptoolPath();
    if (!program)
        co_return esptoolMissing(QStringLiteral("could not determine the processor architecture"));
    if (!QFileInfo(*program).isFile())
        co_return esptoolMissing(
            QStringLiteral("no esptool at %1, nor esptool or esptool.py on the PATH").arg(*program));

    QProcess process;
    // With the channels merged, readAll() below returns the version or the complaint whichever
    // stream it was printed to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(*program, {QStringLiteral("version")}, QIODevice::ReadOnly);
    if (!co_await hasStarted(process))
        co_return esptoolDoesNotRun(QStringLiteral("%1 does not start: %2").arg(*program, process.errorString()));
    if (!co_await qCoro(process).waitForFinished(kVersionTimeout)) {
        process.kill();
        // kill() does not wait; the process has to be gone before the QProcess is destroyed at the
        // end of this coroutine.
        process.waitForFinished();
        co_return esptoolDoesNotRun(
            QStringLiteral("%1 version: no end within %2 s").arg(*program).arg(kVersionTimeout.count()));
    }
    const QString output = QString::fromUtf8(process.readAll());
    // A crash has no valid exit code, so the message shows -1 in its place.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return esptoolDoesNotRun(QStringLiteral("%1 version: exit code %2, output \"%3\"")
                                        .arg(*program)
                                        .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1)
                                        .arg(output.simplified()));
    // Output without a readable version is still a success: majorVersion stays empty, and the
    // write then uses the old command names.
    co_return Esptool{QStringLiteral("%1 version: %2").arg(*program, output.simplified()), esptoolMajorVersion(output)};
}

std::optional<QString> Flasher::esptoolPath()
{
    const std::optional<QString> arch = macArch();
    if (!arch)
        return std::nullopt;
    const QString fileName = QStringLiteral("esptool-") + *arch;
    const QString bundled = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/") + fileName;
    const QString developmentTree = QDir::currentPath() + QStringLiteral("/tools/esptool/")
                                    + QString::fromLatin1(kPlatformFolder) + QLatin1Char('/') + fileName;
    for (const QString &candidate : {bundled, developmentTree}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    for (const QString &name : {QStringLiteral("esptool"), QStringLiteral("esptool.py")}) {
        const QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty())
            return onPath;
    }
    // Not known to exist: callers test isFile() or let the start fail, and their message can then
    // name the place where the program was expected.
    return bundled;
}

std::optional<QString> Flasher::macArch()
{
    // Nothing is cached: each call of esptoolPath() runs uname anew and blocks its thread until
    // that ends.
    QProcess uname;
    uname.start(QStringLiteral("uname"), {QStringLiteral("-m")}, QIODevice::ReadOnly);
    if (!uname.waitForStarted() || !uname.waitForFinished())
        return std::nullopt;
    return archWordFor(QString::fromLocal8Bit(uname.readAllStandardOutput()));
}

} // namespace qv

#include "flasher.moc"
