#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>

#include <functional>
#include <optional>

namespace qv {

// Writes a firmware image to a device in its boot loader by running esptool
// as a child process, and checks whether an image is built for the ESP32-S3.
// No state: all free-standing functions.
class Flasher {
public:
    using LineCallback = std::function<void(const QString &line)>;

    static constexpr const char *kImageFileName = "qv_editor_temp.bin";

    // How long esptool may take to print its version.
    static constexpr std::chrono::seconds kVersionTimeout{5};

    // The esptool that `checkEsptool` found.
    struct Esptool {
        QString description;             // its path and the version it printed, for the log
        std::optional<int> majorVersion; // none when its answer could not be read
    };

    // The image starts with magic 0xE9 and names chip id 9 at bytes 12-13.
    static bool matchesChip(const QByteArray &image);

    // Saves the image in a private temporary directory, runs esptool on
    // `bootPort` with the command line of its major version (the one that
    // `checkEsptool` read) and passes each line that it prints to `onLine` on
    // the UI loop. The directory is removed before the result is yielded. Success
    // when esptool ended with exit code 0; else a failure of kind `flash`,
    // also when the image could not be saved or esptool could not be found,
    // started or read. Only one write runs at a time; a second one meanwhile
    // fails.
    static QCoro::Task<Result<void>> flash(QByteArray image, LineCallback onLine, QString bootPort,
                                           std::optional<int> majorVersion);

    // Finds esptool and runs its "version" command, which must end with
    // status 0 within kVersionTimeout: what it is, or a failure of kind
    // `esptool` whose text says whether esptool is missing or does not run.
    static QCoro::Task<Result<Esptool>> checkEsptool();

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
