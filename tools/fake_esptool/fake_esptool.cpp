// Stand-in for esptool in tests. Checks the firmware write command line,
// reads the image file, prints progress like the real tool (lines rewritten
// in place with a lone "\r" on standard output, messages on standard error)
// and exits with the code in FAKE_ESPTOOL_EXIT (0 when unset).
//
// FAKE_ESPTOOL_COPY_TO: copy the image there, so a test can compare bytes.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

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

bool argumentsMatch(int argc, char **argv)
{
    const std::vector<std::string> expected = {"--chip", "esp32s3", "--port", "", "--baud", "115200",
        "write_flash", "--flash_size", "16MB", "0x10000", ""};
    if (argc != int(expected.size()) + 1)
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string argument = argv[i + 1];
        if (expected[i].empty() ? argument.empty() : argument != expected[i])
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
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
    if (const char *copyTo = std::getenv("FAKE_ESPTOOL_COPY_TO")) {
        std::ofstream copy(copyTo, std::ios::binary);
        copy << image;
    }

    err("esptool.py v4.7.0 (stand-in)\n");
    out("Serial port " + port + "\r\n");
    err("Image: " + imagePath + "\n");
    waitBriefly();
    out("Writing at 0x00010000... (50 %)\r");
    waitBriefly();
    out("Writing at 0x00018000... (100 %)\r");
    waitBriefly();
    // A character cut between two writes: U+2713 is E2 9C 93.
    out("Wrote " + std::to_string(image.size()) + " bytes \xE2\x9C");
    waitBriefly();
    out("\x93\n");
    out("Bad byte \xFF here\n");
    waitBriefly();
    err("Leaving...");
    out("Hard resetting via RTS pin...");

    const char *exitCode = std::getenv("FAKE_ESPTOOL_EXIT");
    return exitCode ? std::atoi(exitCode) : 0;
}
