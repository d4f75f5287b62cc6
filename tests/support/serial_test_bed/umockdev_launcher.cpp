/*
 * Runs the test program a second time as its own child, because the dynamic linker reads
 * LD_PRELOAD only when a program starts. The first process forks, the child sets its environment
 * and executes the same binary, and the parent forwards signals, waits, removes the scratch
 * directory and exits. The child comes to runUnderUmockdev() again, finds the marker and returns
 * into the test.
 */
#include "tests/support/serial_test_bed/umockdev_launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <link.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::testbed {

namespace {

constexpr const char *preloadLibrary = "libumockdev-preload.so.0";
// Set in the child, so that it never starts another one.
constexpr const char *childMarker = "QV_SERIAL_TEST_BED_CHILD";

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer insists on coming first among the preloaded libraries.
std::string sanitizerRuntime()
{
    std::string found;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "libasan.so")) {
                *static_cast<std::string *>(data) = info->dlpi_name;
                // A nonzero result ends the walk over the loaded libraries at the first match.
                return 1;
            }
            return 0;
        },
        &found);
    return found;
}
#endif

std::string preloadValue()
{
    std::string value;
#if defined(__SANITIZE_ADDRESS__)
    value = sanitizerRuntime();
#endif
    // Joined with colons: an inherited "libfoo.so" gives "libumockdev-preload.so.0:libfoo.so",
    // after the sanitizer's runtime if there is one. Unset or empty parts add no colon.
    const char *parts[] = {preloadLibrary, std::getenv("LD_PRELOAD")};
    for (const char *part : parts) {
        if (!part || !*part)
            continue;
        if (!value.empty())
            value += ':';
        value += part;
    }
    return value;
}

// Read inside a signal handler, hence the type.
volatile sig_atomic_t childPid = 0;

void forwardToChild(int signalNumber)
{
    // kill() with pid 0 would signal this whole process group.
    if (childPid > 0)
        kill(childPid, signalNumber);
}

} // namespace

bool isPreloaded()
{
    const char *preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "libumockdev-preload");
}

void runUnderUmockdev(int argc, char **argv)
{
    (void)argc;
    if (std::getenv(childMarker)) {
        if (!isPreloaded()) {
            std::fprintf(stderr, "umockdev's preload did not load; is libumockdev-preload.so.0 installed?\n");
            std::exit(1);
        }
        return;
    }

    char scratchTemplate[] = "/tmp/qv-serial-test-bed.XXXXXX";
    const char *scratch = mkdtemp(scratchTemplate);
    if (!scratch) {
        std::perror("mkdtemp");
        std::exit(1);
    }

    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        // Set after the fork, so the parent's own environment stays unchanged.
        setenv("LD_PRELOAD", preloadValue().c_str(), 1);
        setenv("TMPDIR", scratch, 1);
        setenv(childMarker, "1", 1);
        execv("/proc/self/exe", argv);
        std::perror("execv");
        // _exit() skips the exit handlers and the stdio buffers inherited from the parent, which
        // would otherwise run or be flushed twice.
        _exit(127);
    }

    // A stop meant for the test goes to the child; this process waits and tidies up.
    childPid = child;
    for (int stopSignal : {SIGINT, SIGTERM, SIGHUP})
        signal(stopSignal, forwardToChild);
    int status = 0;
    // A forwarded signal may interrupt the wait. It has to go on, since the child can still be
    // using the scratch directory.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);

    if (WIFEXITED(status))
        std::exit(WEXITSTATUS(status));
    std::fprintf(stderr, "test bed child ended by signal %d\n", WTERMSIG(status));
    // The shell's convention: a child ended by SIGTERM (15) gives 143.
    std::exit(128 + WTERMSIG(status));
}

} // namespace qv::testbed
