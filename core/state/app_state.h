#pragma once

#include "core/failure.h"
#include "core/models/button_model.h"
#include "core/models/device_info.h"
#include "core/models/preset_model.h"
#include "core/undo/edit.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

namespace qv {

class SerialManager;

// The editor's single picture of the connected device and the home of every
// operation that changes it. Screens read it and call its operations; they
// keep no copy of device state.
class AppState : public QObject {
    Q_OBJECT

public:
    // The manager is borrowed for the whole life of the state.
    explicit AppState(SerialManager &serialManager, QObject *parent = nullptr);
    ~AppState() override;

    SerialManager &serialManager() const { return m_serialManager; }

    const std::array<ButtonModel, 12> &buttons() const { return m_buttons; }
    const std::array<PresetModel, 12> &presets() const { return m_presets; }
    const DeviceInfo &deviceInfo() const { return m_deviceInfo; }
    bool isConnected() const { return m_isConnected; }
    int presetPage() const { return m_presetPage; }
    qint64 transpose() const { return m_transpose; }
    bool harmonyMode() const { return m_harmonyMode; }
    const QList<qint64> &harmonyStats() const { return m_harmonyStats; }
    const QList<qint64> &harmonyNoteIndexes() const { return m_harmonyNoteIndexes; }
    const QList<qint64> &harmonyChannels() const { return m_harmonyChannels; }
    qint64 octave() const { return m_octave; }
    qint64 pitchRange() const { return m_pitchRange; }
    const std::optional<ShownText> &actionError() const { return m_actionError; }

    // True when the selected keyboard mode is one that offers the octave stepper.
    bool showOctaveControl() const;
    // Whether an edit operation waits for the device's "OK" or "NO".
    bool isAwaitingConfirmation() const { return m_pendingConfirmations > 0; }
    // Whether a user action that sends many edits is under way.
    bool isActionUnderWay() const { return m_actionsUnderWay > 0; }

    // The origin that the edit operations started from now on give their
    // edits. The edit history and an EditAction set theirs around the start
    // of each operation they call, and the previous one again once it is
    // under way; by default every operation is a user action of its own.
    const EditOrigin &editOrigin() const { return m_editOrigin; }
    void setEditOrigin(EditOrigin origin) { m_editOrigin = std::move(origin); }
    // A new user action, under way until endAction; its edits carry the
    // returned origin.
    EditOrigin beginAction(ActionName name);
    void endAction();

    void setConnected(bool connected);
    void setPresetPage(int page);

    // The configuration document. Returns false when a field is rejected:
    // what was applied before it stays, and no change is announced.
    bool applyDeviceJson(const QJsonObject &document);
    // One report line from the device.
    void applyDeviceCommand(const QString &line);

    // Edits. Those that wait for the device's answer end in success when it
    // took the edit (or, without a connection, the state alone did), or in a
    // failure of kind refused (with the reason shown), unanswered,
    // notConnected or outOfRange.
    void toggleButton(int index);
    QCoro::Task<Result<void>> togglePreset(int index);
    QCoro::Task<Result<void>> setButtonValue(int index, qint64 value);
    QCoro::Task<Result<void>> incrementOctave();
    QCoro::Task<Result<void>> decrementOctave();
    QCoro::Task<Result<void>> incrementTranspose();
    QCoro::Task<Result<void>> decrementTranspose();
    void cancelTranspose();
    void sendCancel();
    // A refusal resets transpose and the buttons as the device does; the
    // new mode and those resets are one action.
    QCoro::Task<Result<void>> setKey1(qint64 index);
    QCoro::Task<Result<void>> refreshKey1();
    void setPitchRange(qint64 range);
    void setDeviceName(const QString &name);
    QCoro::Task<void> savePreset(int index, QString name);
    // Stores a whole preset as savePreset does, from the given values and
    // states instead of the buttons; a name of blanks keeps the current one.
    // Lists of other than twelve entries change and send nothing.
    void restorePreset(int index, const QString &name, const QList<qint64> &values, const QList<qint64> &stats);
    void setHarmonyChannel(int voice, qint64 channel);
    void setHarmonyNote(int voice, qint64 note);
    void setHarmonyStat(int voice, bool on);
    void setHarmonyScale(qint64 index);
    void setHarmonyKey(qint64 index);
    void setHarmonyMode(bool on);
    // All four voices at once, in one command; other than four entries
    // change and send nothing.
    void setHarmonyStats(const QList<qint64> &stats);
    void setHarmonyNoteIndexes(const QList<qint64> &notes);
    void setHarmonyChannels(const QList<qint64> &channels);

Q_SIGNALS:
    // Announced once at the end of every operation that changes visible state.
    void changed();
    // The index of a preset whose activation was refused or not confirmed;
    // delivered on a later turn of the event loop.
    void presetActivationFailures(int presetIndex);
    // An edit operation changed a setting: at once for the unconfirmed
    // edits, on "OK" for the confirmed ones, and locally while disconnected.
    // A refused or unanswered edit changes nothing and is not reported.
    void edited(const qv::Edit &edit);
    // A report line or a configuration read again changed a setting.
    void changedByDevice(qv::SettingKey setting);
    // No edit operation waits for a confirmation and no action is under way
    // any more. Delivered on a later turn, after the last operation that
    // waited has applied its answer.
    void settled();

private:
    void resetButtonsAndDeactivatePresets();
    // Clears the buttons and every preset's activation; then, when the preset
    // was not active, loads it into the buttons and makes it the active one.
    // Announces nothing.
    void togglePresetActivation(int index, bool wasActive);
    void showActionError(const ShownText &message);
    void clearActionError();
    void publishPresetActivationFailure(int presetIndex);
    KeysState keys() const { return keysState(m_buttons, m_presets); }
    // The origin of an operation starting now: the one set, or else a new
    // user action of the given kind of its own.
    EditOrigin originFor(ActionName::Kind kind);
    // Reports the change through edited() when the value differs.
    void recordEdit(const EditOrigin &origin, SettingKey setting, SettingValue before, SettingValue after);
    // settled() on a later turn, if nothing waits by then.
    void announceSettledLater();
    // Every setting with its value, in a fixed order, to tell which ones a
    // configuration document changed.
    QList<std::pair<SettingKey, SettingValue>> settingValues() const;
    // "PN", "PV" and "PS" for the preset as it stands.
    void sendPreset(int index);
    // Every harmony setter comes down to this: store the value, announce the
    // change, then send the command that tells the device.
    template <typename Value>
    void setHarmony(Setting setting, Value &field, const Value &value, const QString &command);
    // Replaces one of the four voice lists and sends it whole under its word.
    void setHarmonyVoices(Setting setting, QList<qint64> &field, const QList<qint64> &voices, const QString &word);
    // Changes one voice of such a list and sends the whole list.
    void setHarmonyVoice(Setting setting, QList<qint64> &field, int voice, qint64 value, const QString &word);
    // "OK", "NO", or none when nothing came within two seconds.
    QCoro::Task<std::optional<QString>> waitForConfirmation();
    // One confirmed octave or transpose step of +1 or -1 towards limit.
    QCoro::Task<Result<void>> confirmedStep(Setting setting, ActionName::Kind kind, qint64 AppState::*field, int step,
                                            qint64 limit, QString command, ShownText refusal);

    SerialManager &m_serialManager;
    std::array<ButtonModel, 12> m_buttons;
    std::array<PresetModel, 12> m_presets;
    DeviceInfo m_deviceInfo;
    bool m_isConnected = false;
    int m_presetPage = 0;
    qint64 m_transpose = 0;
    bool m_harmonyMode = false;
    QList<qint64> m_harmonyStats{0, 0, 0, 0};
    QList<qint64> m_harmonyNoteIndexes{-1, -1, -1, -1};
    QList<qint64> m_harmonyChannels{1, 1, 1, 1};
    qint64 m_octave = 0;
    qint64 m_pitchRange = 2;
    std::optional<ShownText> m_actionError;
    QTimer m_actionErrorTimer;
    int m_pendingConfirmations = 0;
    int m_actionsUnderWay = 0;
    bool m_settledAnnouncementPosted = false;
    quint64 m_lastAction = 0;
    EditOrigin m_editOrigin;
};

} // namespace qv
