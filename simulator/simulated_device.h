#pragma once

#include "core/models/button_model.h"
#include "core/models/device_info.h"
#include "core/models/preset_model.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

namespace qv::sim {

// The protocol engine of a simulated QV controller: it frames the lines the
// host writes, applies every command to its own state and answers as the
// device does. It has no I/O of its own; whoever carries its bytes connects
// receive() and transmit().
class SimulatedDevice : public QObject {
    Q_OBJECT

public:
    // How the confirmed commands (P, BV, T, TO, K) are answered.
    enum class Confirmations {
        ByKeyboardMode, // "OK", or "NO" where the current keyboard mode refuses
        Unanswered,     // applied or not as the keyboard mode decides, but never answered
    };

    // Index in keyboardModes() of the mode that refuses presets 8 to 11,
    // button values outside -24 … 24, octave steps beyond ±1 and transpose
    // steps beyond ±5.
    static constexpr qint64 kRestrictedKeyboardMode = 6;
    // A mode with the same refusals that also offers the octave stepper
    // ("MPE MODE"); the demo controller starts in it.
    static constexpr qint64 kRestrictedOctaveKeyboardMode = 5;
    static bool isRestrictedKeyboardMode(qint64 index)
    {
        return index == kRestrictedKeyboardMode || index == kRestrictedOctaveKeyboardMode;
    }

    explicit SimulatedDevice(QObject *parent = nullptr);

    // Bytes the host wrote, in any chunking.
    void receive(const QByteArray &bytes);
    // An unprompted report line ("\n" added), applied to the device's own
    // state first since reports use the commands' words.
    void sendReport(const QString &line);
    // Bytes sent exactly as given, for malformed or hand-made input.
    void sendRaw(const QByteArray &bytes);

    // Answers nothing at all, not even "CONFIG"; commands are still recorded.
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // The configuration reply goes out in this many transmits (at least one).
    void setConfigChunks(int chunks) { m_configChunks = chunks; }
    // Report lines sent (and applied) just before each configuration reply.
    void setReportsBeforeConfig(QStringList lines) { m_reportsBeforeConfig = std::move(lines); }
    void setConfirmations(Confirmations confirmations) { m_confirmations = confirmations; }
    Confirmations confirmations() const { return m_confirmations; }

    // The reply to "CONFIG" as an object; sent as one compact line + "\r\n".
    QJsonObject configDocument() const;

    const std::array<ButtonModel, 12> &buttons() const { return m_buttons; }
    const std::array<PresetModel, 12> &presets() const { return m_presets; }
    const DeviceInfo &deviceInfo() const { return m_info; }
    const QStringList &keyboardModes() const { return m_info.keys1; }
    qint64 transpose() const { return m_transpose; }
    qint64 octave() const { return m_octave; }
    qint64 pitchRange() const { return m_pitchRange; }
    bool harmonyMode() const { return m_harmonyMode; }
    const QList<qint64> &harmonyStats() const { return m_harmonyStats; }
    const QList<qint64> &harmonyNoteIndexes() const { return m_harmonyNoteIndexes; }
    const QList<qint64> &harmonyChannels() const { return m_harmonyChannels; }
    void setKeyboardMode(qint64 index) { m_info.key1Index = index; }
    // The version the device reports, as after a firmware update.
    void setFirmwareVersion(const QString &version) { m_info.deviceVersion = version; }
    void setDeviceName(const QString &name) { m_info.deviceName = name; }
    // The name, the presets' names, values and states, the pitch range and the
    // harmony go back to how the device left the factory, as firmware does
    // that does not keep them across an update. Which preset is active, and
    // the playing state, stay.
    void restoreFactorySettings();

    // Every trimmed non-empty line the host wrote, in order.
    const QStringList &receivedLines() const { return m_receivedLines; }
    // How often a host opened and closed the port carrying this device.
    int openCount() const { return m_openCount; }
    int closeCount() const { return m_closeCount; }
    void hostOpened() { ++m_openCount; }
    void hostClosed() { ++m_closeCount; }

Q_SIGNALS:
    // Bytes the device sends to the host.
    void transmit(const QByteArray &bytes);
    // A line the host wrote, after the device has handled it.
    void lineReceived(const QString &line);

private:
    void handleLine(const QString &line);
    // Applies a command or report; returns whether a confirmed command was accepted.
    bool apply(const QString &line);
    bool refuses(const QString &line) const;
    void sendConfig();
    void togglePreset(int index);
    void sendLine(const QString &line);

    QByteArray m_rxBuffer;
    bool m_silent = false;
    int m_configChunks = 1;
    QStringList m_reportsBeforeConfig;
    Confirmations m_confirmations = Confirmations::ByKeyboardMode;

    std::array<ButtonModel, 12> m_buttons;
    std::array<PresetModel, 12> m_presets;
    DeviceInfo m_info;
    qint64 m_transpose = 0;
    qint64 m_octave = 0;
    qint64 m_pitchRange = 2;
    bool m_harmonyMode = false;
    QList<qint64> m_harmonyStats;
    QList<qint64> m_harmonyNoteIndexes;
    QList<qint64> m_harmonyChannels;

    QStringList m_receivedLines;
    int m_openCount = 0;
    int m_closeCount = 0;
};

} // namespace qv::sim
