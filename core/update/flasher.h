#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>

#include <functional>
#include <optional>

namespace qv {

// How a firmware write ended.
struct FlashResult {
    bool written = false;         // esptool ended with exit code 0
    std::optional<QString> error; // set when the image could not be saved or esptool not found, started or read
};

// Whether esptool is there and runs, found before anything touches the device.
struct EsptoolCheck {
    enum class Outcome { runs, missing, doesNotRun };
    Outcome outcome = Outcome::missing;
    QString detail; // the path and what went wrong, or the version it printed
};

// Writes a firmware image to a device in its boot loader by running esptool
// as a child process, and checks whether an image is built for the ESP32-S3.
// No state: all free-standing functions.
class Flasher {
public:
    using LineCallback = std::function<void(const QString &line)>;

    static constexpr const char *kImageFileName = "qv_editor_temp.bin";

    // How long esptool may take to print its version.
    static constexpr std::chrono::seconds kVersionTimeout{5};

    // The image starts with magic 0xE9 and names chip id 9 at bytes 12-13.
    static bool matchesChip(const QByteArray &image);

    // Saves the image in a private temporary directory, runs esptool on
    // `bootPort` and passes each line that it prints to `onLine` on the UI
    // loop. The directory is removed before the result is yielded. Only one
    // write runs at a time; a second one meanwhile fails with an error.
    static QCoro::Task<FlashResult> flash(QByteArray image, LineCallback onLine, QString bootPort);

    // Finds esptool and runs its "version" command, which must end with
    // status 0 within kVersionTimeout.
    static QCoro::Task<EsptoolCheck> checkEsptool();

    // The first esptool found: the bundled build beside the executable, the
    // development tree's build under the working directory, then "esptool" or
    // "esptool.py" on the PATH. When none exists, the bundled path (which then
    // fails to start). None when the architecture cannot be determined.
    static std::optional<QString> esptoolPath();

    // "arm64" or "x86_64", from `uname -m` ("aarch64" counts as "arm64");
    // none when uname cannot be run.
    static std::optional<QString> macArch();
};

} // namespace qv
