#include "core/tuning/tuning_edits.h"

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QPointer>

#include <optional>

namespace qv {

namespace {

bool isOn(const AppState &state, int key)
{
    return state.buttons().at(std::size_t(key)).stat == 1;
}

} // namespace

QCoro::Task<ButtonsSent> sendToButtons(AppState &state, TwelveKeys keys)
{
    QPointer<AppState> self(&state);
    ButtonsSent sent;
    for (int key = 0; key < 12; ++key) {
        const ButtonModel target = keys.at(std::size_t(key));
        const bool on = target.stat == 1;
        if (!on && isOn(state, key))
            state.toggleButton(key);

        if (state.buttons().at(std::size_t(key)).value != target.value) {
            // The operation waits for the answer; listening along tells a
            // refusal from silence.
            std::optional<QString> answer;
            const QMetaObject::Connection listening =
                QObject::connect(&state.serialManager(), &SerialManager::lines, [&answer](const QString &line) {
                    if (!answer && (line == QLatin1String("OK") || line == QLatin1String("NO")))
                        answer = line;
                });
            co_await state.setButtonValue(key, target.value);
            QObject::disconnect(listening);
            if (!self)
                co_return sent;
            if (state.buttons().at(std::size_t(key)).value != target.value) {
                (answer == QLatin1String("NO") ? sent.refused : sent.unanswered).append(key);
                if (isOn(state, key))
                    state.toggleButton(key);
                continue;
            }
        }
        if (on && !isOn(state, key))
            state.toggleButton(key);
    }
    co_return sent;
}

void sendToPreset(AppState &state, int preset, const TwelveKeys &keys)
{
    QList<qint64> values;
    QList<qint64> stats;
    for (const ButtonModel &key : keys) {
        values.append(key.value);
        stats.append(key.stat == 1 ? 1 : 0);
    }
    state.restorePreset(preset, QString(), values, stats);
}

} // namespace qv
