// Stand-in for esptool in tests. Answers "version" as the real tool does.
// Otherwise checks the firmware write command line,
// opens the serial port it is given (failing with exit code 2, as esptool
// does, when it cannot), sends the image over it, prints progress like the
// real tool (messages on standard error) and exits with the code in
// FAKE_ESPTOOL_EXIT (0 when unset). FAKE_ESPTOOL_PAUSE_MS holds the write
// after the first progress line, so that a test can pull the port mid-write
// however slowly it runs.
//
// FAKE_ESPTOOL_VERSION is the version it claims, "4.7.0" when unset, and
// chooses how it speaks:
// - 4.x (or a version it cannot read): only "write_flash" and "--flash_size";
//   progress "Writing at 0x00010000... (50 %)" rewritten in place with "\r".
// - 5.0 to 5.2: also "write-flash" and "--flash-size", with a warning on
//   standard output for each old name; progress lines "\rWriting at
//   0x00010000 [==============>               ]  50.0% 24576/49152 bytes... "
//   each ended by a line break, as esptool prints to a pipe.
// - 5.3 and later: the warnings on standard error in capitals, and the bar
//   drawn with U+2501 (and U+2578 for a half step) without brackets.
// FAKE_ESPTOOL_CUT stops the write the ways a real one stops: "no-answer"
// (the boot loader never answers; nothing is sent), "half" and "last-block"
// (a fatal error once half the image, or all but its last block, has gone),
// "kill" (killed once half the image has gone).
//
// What goes over the port, for the simulated boot loader at the other end:
// "write_flash <offset> <size>\n", the image's bytes, and on success
// "hard_reset\n", after which the device starts the new firmware.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned kFlashOffset = 0x10000;
constexpr std::size_t kBlockSize = 4096;

void out(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void err(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void waitBriefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

void pauseMidWrite()
{
    const char *pauseText = std::getenv("FAKE_ESPTOOL_PAUSE_MS");
    if (pauseText)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pauseText)));
}

enum class Speech { version4, version5AsciiBar, version5DrawnBar };

struct Persona {
    std::string version;
    Speech speech;
};

Persona persona()
{
    const char *versionText = std::getenv("FAKE_ESPTOOL_VERSION");
    Persona claimed{versionText ? versionText : "4.7.0", Speech::version4};
    int major = 0;
    int minor = 0;
    if (std::sscanf(claimed.version.c_str(), "%3d.%3d", &major, &minor) == 2 && major >= 5)
        claimed.speech = major == 5 && minor <= 2 ? Speech::version5AsciiBar : Speech::version5DrawnBar;
    return claimed;
}

// esptool 5 still takes the old names, and says so.
void warnDeprecated(Speech speech, const std::string &what, const std::string &oldName, const std::string &newName)
{
    const std::string message =
        "Deprecated: " + what + " '" + oldName + "' is deprecated. Use '" + newName + "' instead.\n";
    if (speech == Speech::version5AsciiBar)
        out("Warning: " + message);
    else
        err("WARNING: " + message);
}

enum class Cut { none, noAnswer, half, lastBlock, kill };

Cut cutFromEnvironment()
{
    const char *text = std::getenv("FAKE_ESPTOOL_CUT");
    const std::string cut = text ? text : "";
    if (cut == "no-answer")
        return Cut::noAnswer;
    if (cut == "half")
        return Cut::half;
    if (cut == "last-block")
        return Cut::lastBlock;
    if (cut == "kill")
        return Cut::kill;
    return Cut::none;
}

bool argumentsMatch(int argc, char **argv, Speech speech)
{
    const std::vector<std::string> expected = {"--chip",      "esp32s3",      "--port", "",        "--baud", "115200",
                                               "write_flash", "--flash_size", "16MB",   "0x10000", ""};
    if (argc != int(expected.size()) + 1)
        return false;
    const auto newName = [](std::string name) {
        std::replace(name.begin() + 2, name.end(), '_', '-');
        return name;
    };
    bool oldCommand = false;
    bool oldOption = false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string argument = argv[i + 1];
        if (expected[i].empty()) {
            if (argument.empty())
                return false;
        } else if (argument != expected[i]) {
            const bool renamed = (i == 6 || i == 7) && speech != Speech::version4 && argument == newName(expected[i]);
            if (!renamed)
                return false;
        } else {
            oldCommand |= i == 6;
            oldOption |= i == 7;
        }
    }
    if (speech != Speech::version4) {
        if (oldOption)
            warnDeprecated(speech, "Option", "--flash_size", "--flash-size");
        if (oldCommand)
            warnDeprecated(speech, "Command", "write_flash", "write-flash");
    }
    return true;
}

int fatal(const std::string &message)
{
    err("\nA fatal error occurred: " + message + "\n");
    return 2;
}

// The port as esptool sets it up: raw bytes at 115200 baud.
int openPort(const std::string &port)
{
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

bool sendAll(int fd, const std::string &text)
{
    return sendAll(fd, text.data(), text.size());
}

std::string hexAddress(unsigned address)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", address);
    return text;
}

// esptool 5's bar of 30 cells with the figures after it.
std::string barLine(Speech speech, unsigned address, std::size_t done, std::size_t total, double fraction)
{
    constexpr std::size_t cells = 30;
    std::string bar;
    if (speech == Speech::version5AsciiBar) {
        const auto filled = std::size_t(double(cells) * fraction);
        if (filled == cells)
            bar = std::string(cells, '=');
        else if (filled == 0)
            bar = std::string(cells, ' ');
        else
            bar = std::string(filled - 1, '=') + ">" + std::string(cells - filled, ' ');
        bar = "[" + bar + "]";
    } else {
        const auto halves = std::size_t(double(2 * cells) * fraction);
        for (std::size_t i = 0; i < halves / 2; ++i)
            bar += "\xE2\x94\x81"; // U+2501
        if (halves % 2 != 0)
            bar += "\xE2\x95\xB8"; // U+2578
        bar += std::string(cells - halves / 2 - halves % 2, ' ');
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, " %5.1f%% %zu/%zu bytes... \n", 100.0 * fraction, done, total);
    const std::string start = speech == Speech::version5AsciiBar ? "\r" : "";
    return start + "Writing at " + hexAddress(address) + " " + bar + figures;
}

std::string progressLine(Speech speech, unsigned address, std::size_t done, std::size_t total)
{
    const double fraction = total == 0 ? 1.0 : double(done) / double(total);
    if (speech == Speech::version4)
        return "Writing at " + hexAddress(address) + "... (" + std::to_string(std::lround(100 * fraction)) + " %)\r";
    return barLine(speech, address, done, total, fraction);
}

} // namespace

int main(int argc, char **argv)
{
    const Persona claimed = persona();
    if (argc == 2 && std::string(argv[1]) == "version") {
        out((claimed.speech == Speech::version4 ? "esptool.py v" : "esptool v") + claimed.version + "\n"
            + claimed.version + "\n");
        return 0;
    }
    if (!argumentsMatch(argc, argv, claimed.speech)) {
        err("fake esptool: unexpected arguments\n");
        return 64;
    }
    const std::string port = argv[4];
    const std::string imagePath = argv[11];

    std::ifstream imageFile(imagePath, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(imageFile)), std::istreambuf_iterator<char>());
    if (!imageFile.good() && !imageFile.eof()) {
        err("fake esptool: cannot read " + imagePath + "\n");
        return 65;
    }

    if (claimed.speech == Speech::version4)
        err("esptool.py v" + claimed.version + " (stand-in)\n");
    else
        out("esptool v" + claimed.version + " (stand-in)\n");
    out("Serial port " + port + "\r\n");
    const int fd = openPort(port);
    if (fd < 0)
        return fatal("Could not open " + port + ", the port doesn't exist (" + std::strerror(errno) + ")");
    err("Image: " + imagePath + "\n");
    const Cut cut = cutFromEnvironment();
    if (cut == Cut::noAnswer) {
        out("Connecting.......\n");
        ::close(fd);
        return fatal("Failed to connect to ESP32-S3: No serial data received.");
    }

    if (!sendAll(fd, "write_flash " + hexAddress(kFlashOffset) + " " + std::to_string(image.size()) + "\n"))
        return fatal("Serial port " + port + " stopped answering");
    const std::size_t half = image.size() / 2;
    const std::size_t parts[2][2] = {{0, half}, {half, image.size()}};
    for (int i = 0; i < 2; ++i) {
        waitBriefly();
        out(progressLine(claimed.speech, kFlashOffset + unsigned(parts[i][0]), parts[i][1], image.size()));
        if (i == 0)
            pauseMidWrite();
        for (std::size_t at = parts[i][0]; at < parts[i][1]; at += kBlockSize) {
            const std::size_t size = std::min(kBlockSize, parts[i][1] - at);
            if (cut == Cut::lastBlock && at + size == image.size()) {
                tcdrain(fd);
                return fatal("The chip stopped responding.");
            }
            if (!sendAll(fd, image.data() + at, size))
                return fatal("Serial port " + port + " stopped answering (" + std::strerror(errno) + ")");
        }
        if (i == 0 && (cut == Cut::half || cut == Cut::kill)) {
            tcdrain(fd);
            if (cut == Cut::kill)
                std::raise(SIGKILL);
            return fatal("The chip stopped responding.");
        }
    }
    tcdrain(fd);
    waitBriefly();
    // A character cut between two writes: U+2713 is E2 9C 93.
    out("Wrote " + std::to_string(image.size()) + " bytes \xE2\x9C");
    waitBriefly();
    out("\x93\n");
    out("Bad byte \xFF here\n");
    waitBriefly();
    err("Leaving...");
    out("Hard resetting via RTS pin...");

    const char *exitCodeText = std::getenv("FAKE_ESPTOOL_EXIT");
    const int exitCode = exitCodeText ? std::atoi(exitCodeText) : 0;
    if (exitCode == 0) {
        sendAll(fd, "hard_reset\n");
        tcdrain(fd);
    }
    ::close(fd);
    return exitCode;
}
