#pragma once

#include "core/shown_text.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace qv {

// How the core reports an expected failure: what failed, the words the user
// is told, and why, for the logs. Callers decide by `kind` alone; `text` and
// `cause` are only ever shown or logged, never read back.
struct Failure {
    Q_GADGET

public:
    enum class Kind {
        // The serial link (SerialManager::connect and the programs' opening of a port).
        portNotFound,  // no such port is listed, or no port looks like the controller
        portDenied,    // the system refused the port to this user
        portBusy,      // another program holds the port
        portGone,      // the port vanished: unplugged or restarting
        portNotOpened, // the port could not be opened for another reason
        noAnswer,      // the port opened, but no configuration came back in time

        // The firmware update, by the step that failed, in the order the steps run.
        credentials,      // the update server's database credentials could not be fetched
        version,          // the newest version could not be read from the update database
        device,           // no device is connected to update
        esptool,          // esptool is missing or does not run
        download,         // the firmware image could not be downloaded
        chipCheck,        // the image is not built for the device's chip
        backup,           // the device's settings could not be saved before it was touched
        disconnect,       // the device could not be taken from the application
        bootMode,         // the device did not show up in its boot loader
        flash,            // esptool did not write the image, and had not begun to change the flash
        interruptedWrite, // esptool stopped while it wrote: the device waits in its boot loader
        reconnect,        // the device did not come back after the update

        // The update server's URL, from the command line, the environment or the build, is not one to use.
        updateServerUrl,
        // A firmware image file, the user's or the one kept from a download, cannot be read, kept or used.
        firmwareFile,

        // Tuning files.
        tuningFile, // a scale file cannot be read, is malformed, or does not fit the twelve keys

        // A configuration file that cannot be read or written, or is not a configuration.
        configurationFile,

        // A program's command line asks for something it cannot do.
        commandLine,

        // An edit that waits for the controller's answer, by how it ended when not taken.
        refused,      // the controller answered "NO"; the text is the reason shown, empty where none is
        unanswered,   // no "OK" or "NO" came within the time allowed
        notConnected, // no controller is connected; nothing was sent
        outOfRange,   // a step beyond the end of its range, or no such button or preset; nothing was sent
    };
    Q_ENUM(Kind)

    Kind kind;
    // What the user is told; may span lines. Shown translated, logged in English.
    ShownText text;
    // Why, for logs: the system's, the server's or esptool's own words where
    // there are any. Never holds a credential.
    QString cause;

    // The kind's name as written in code ("portBusy", "chipCheck"), for logs.
    static QString kindName(Kind kind);
};

// A value or the Failure that kept it from being made (std::expected in
// spirit). Test it before taking either side: value() of a failure and
// failure() of a value are programming errors.
template <typename T> class [[nodiscard]] Result {
public:
    // As with std::expected, a default-made one holds a default-made value.
    Result() = default;
    Result(T value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Failure failure)
        : m_outcome(std::in_place_index<1>, std::move(failure))
    {
    }

    bool succeeded() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return succeeded(); }

    const T &value() const & { return std::get<0>(m_outcome); }
    T &value() & { return std::get<0>(m_outcome); }
    T &&value() && { return std::get<0>(std::move(m_outcome)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

    const Failure &failure() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Failure> m_outcome;
};

// Success with nothing to give, or a Failure. A default-made one is a success.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure)
        : m_failure(std::move(failure))
    {
    }

    bool succeeded() const { return !m_failure; }
    explicit operator bool() const { return succeeded(); }

    const Failure &failure() const { return m_failure.value(); }

private:
    std::optional<Failure> m_failure;
};

} // namespace qv
