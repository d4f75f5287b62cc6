// Stand-in for esptool in tests. Answers "version" as the real tool does.
// Otherwise checks the firmware write command line,
// opens the serial port it is given (failing with exit code 2, as esptool
// does, when it cannot), sends the image over it, prints progress like the
// real tool (lines rewritten in place with a lone "\r" on standard output,
// messages on standard error) and exits with the code in FAKE_ESPTOOL_EXIT
// (0 when unset). FAKE_ESPTOOL_PAUSE_MS holds the write after the first
// progress line, so that a test can pull the port mid-write however slowly
// it runs. FAKE_ESPTOOL_CUT stops the write the ways a real one stops:
// "no-answer" (the boot loader never answers; nothing is sent), "half" and
// "last-block" (a fatal error once half the image, or all but its last
// block, has gone), "kill" (killed once half the image has gone).
//
// What goes over the port, for the simulated boot loader at the other end:
// "write_flash <offset> <size>\n", the image's bytes, and on success
// "hard_reset\n", after which the device starts the new firmware.

#include <algorithm>
#include <cerrno>
#include <chrono>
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

bool argumentsMatch(int argc, char **argv)
{
    const std::vector<std::string> expected = {"--chip",      "esp32s3",      "--port", "",        "--baud", "115200",
                                               "write_flash", "--flash_size", "16MB",   "0x10000", ""};
    if (argc != int(expected.size()) + 1)
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string argument = argv[i + 1];
        if (expected[i].empty() ? argument.empty() : argument != expected[i])
            return false;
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

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "version") {
        out("esptool.py v4.7.0 (stand-in)\n4.7.0\n");
        return 0;
    }
    if (!argumentsMatch(argc, argv)) {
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

    err("esptool.py v4.7.0 (stand-in)\n");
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
        out("Writing at " + hexAddress(kFlashOffset + unsigned(parts[i][0])) + "... (" + std::to_string((i + 1) * 50)
            + " %)\r");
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
