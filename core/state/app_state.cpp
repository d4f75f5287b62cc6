/*
 * Keeps what AppState's operations share: the connection flag, the timed error text, the origin
 * given to edits, and two counters, one for confirmations awaited and one for user actions under
 * way. When either counter falls to zero, a check is posted to the event loop, and settled() goes
 * out if both are zero by then. settingValues() supplies the snapshots that applyDeviceJson()
 * compares.
 */
#include "core/state/app_state.h"

#include "core/state/confirmation_wait.h"

#include <QCoroSignal>
#include <QMetaObject>
#include <QPointer>

#include <chrono>

namespace qv {

using namespace std::chrono_literals;

namespace {
constexpr auto confirmationLimit = 2s;
constexpr auto actionErrorLifetime = 3s;
} // namespace

AppState::AppState(SerialManager &serialManager, QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
{
    for (int i = 0; i < int(m_presets.size()); ++i)
        m_presets[i].name = QStringLiteral("Preset %1").arg(i + kEditorFirstPreset);

    m_actionErrorTimer.setTimerType(Qt::PreciseTimer);
    m_actionErrorTimer.setSingleShot(true);
    QObject::connect(&m_actionErrorTimer, &QTimer::timeout, this, [this] {
        m_actionError.reset();
        Q_EMIT changed();
    });
}

AppState::~AppState() = default;

bool AppState::showOctaveControl() const
{
    // The index is -1 when the document gave no usable mode, and the list may be empty, so the
    // range is checked before at().
    const qint64 index = m_deviceInfo.key1Index;
    if (index < 0 || index >= m_deviceInfo.keys1.size())
        return false;
    // Modes are matched by their text, not their index, because the list of modes comes from the
    // device's document.
    static const QStringList octaveModes{
        QStringLiteral("NONE"),           QStringLiteral("SWAM STRINGS"), QStringLiteral("SWAM BRASS"),
        QStringLiteral("KONTAKT Script"), QStringLiteral("IN/OUT MODE"),  QStringLiteral("MPE MODE"),
    };
    return octaveModes.contains(m_deviceInfo.keys1.at(index), Qt::CaseSensitive);
}

void AppState::setConnected(bool connected)
{
    m_isConnected = connected;
    // Only the device info is dropped; buttons, presets, transpose, octave and harmony voices keep
    // their last values.
    if (!connected)
        m_deviceInfo = DeviceInfo{};
    Q_EMIT changed();
}

void AppState::setPresetPage(int page)
{
    m_presetPage = page;
    Q_EMIT changed();
}

void AppState::resetButtonsAndDeactivatePresets()
{
    for (ButtonModel &button : m_buttons)
        button = ButtonModel{};
    for (PresetModel &preset : m_presets)
        preset.stat = 0;
}

void AppState::showActionError(const ShownText &message)
{
    m_actionError = message;
    // Starting a running timer restarts it, so a second message gets its full time too.
    m_actionErrorTimer.start(actionErrorLifetime);
    Q_EMIT changed();
}

void AppState::clearActionError()
{
    m_actionErrorTimer.stop();
    m_actionError.reset();
}

void AppState::publishPresetActivationFailure(int presetIndex)
{
    // Subscribers hear of it on a later turn of the event loop, after the
    // operation that refused the preset has finished.
    QMetaObject::invokeMethod(
        this, [this, presetIndex] { Q_EMIT presetActivationFailures(presetIndex); }, Qt::QueuedConnection);
}

EditOrigin AppState::beginAction(ActionName name)
{
    // Must be paired with one endAction(), or the count does not return to zero and settled() is
    // held back.
    ++m_actionsUnderWay;
    // Numbers start at 1, which leaves 0 to mean "no action" in originFor().
    return EditOrigin{EditOrigin::Source::user, ++m_lastAction, std::move(name)};
}

void AppState::endAction()
{
    if (--m_actionsUnderWay == 0)
        announceSettledLater();
}

EditOrigin AppState::originFor(ActionName::Kind kind)
{
    // An origin from the history is kept whatever its number; a user origin counts as set only
    // with a number other than 0.
    if (m_editOrigin.source == EditOrigin::Source::history || m_editOrigin.action != 0)
        return m_editOrigin;
    return EditOrigin{EditOrigin::Source::user, ++m_lastAction, ActionName{kind, {}}};
}

void AppState::recordEdit(const EditOrigin &origin, SettingKey setting, SettingValue before, SettingValue after)
{
    if (before != after)
        Q_EMIT edited(Edit{origin, setting, std::move(before), std::move(after)});
}

void AppState::announceSettledLater()
{
    // One announcement at a time: a waiter that QCoro resumes through a
    // queued call must not be sent a second one before that call has run.
    if (m_settledAnnouncementPosted)
        return;
    m_settledAnnouncementPosted = true;
    // The operation that waited applies its answer once its wait returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a slot which starts and ends another action can
            // post a new announcement.
            m_settledAnnouncementPosted = false;
            // An operation may have started since the call was posted; its own end then posts the
            // next announcement.
            if (m_pendingConfirmations == 0 && m_actionsUnderWay == 0)
                Q_EMIT settled();
        },
        Qt::QueuedConnection);
}

QList<std::pair<SettingKey, SettingValue>> AppState::settingValues() const
{
    // The order must not depend on the values: applyDeviceJson() pairs two of these lists by
    // position. There are 48 entries, 12 here and three for each of the 12 indexes below.
    QList<std::pair<SettingKey, SettingValue>> values{
        {{Setting::keys}, keys()},
        {{Setting::transpose}, m_transpose},
        {{Setting::octave}, m_octave},
        {{Setting::pitchRange}, m_pitchRange},
        {{Setting::keyboardMode}, m_deviceInfo.key1Index},
        {{Setting::deviceName}, m_deviceInfo.deviceName},
        {{Setting::harmonyMode}, qint64(m_harmonyMode ? 1 : 0)},
        {{Setting::harmonyKey}, m_deviceInfo.harmonyKeyIndex},
        {{Setting::harmonyScale}, m_deviceInfo.harmonyScaleIndex},
        {{Setting::harmonyStates}, m_harmonyStats},
        {{Setting::harmonyNotes}, m_harmonyNoteIndexes},
        {{Setting::harmonyChannels}, m_harmonyChannels},
    };
    for (int i = 0; i < 12; ++i) {
        values.append({{Setting::buttonValue, i}, m_buttons[i].value});
        values.append({{Setting::buttonState, i}, m_buttons[i].stat});
        values.append({{Setting::preset, i}, presetContents(m_presets[i])});
    }
    return values;
}

QCoro::Task<std::optional<QString>> AppState::waitForConfirmation()
{
    // Constructed before the first suspension: the caller's command is sent
    // only after this coroutine has returned its task, so no reply is missed.
    ConfirmationWait wait(m_serialManager, confirmationLimit);
    ++m_pendingConfirmations;
    // The state may be destroyed while the coroutine is suspended; the counter is then left alone,
    // and the result is still readable because the wait lives in the coroutine.
    QPointer<AppState> self(this);
    if (!wait.isFinished())
        co_await qCoro(&wait, &ConfirmationWait::finished);
    if (self && --m_pendingConfirmations == 0)
        announceSettledLater();
    co_return wait.result();
}

} // namespace qv
