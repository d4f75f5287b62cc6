// Report lines from the device, applied to a fresh state: whatever they say,
// transpose and octave stay in range and the lists keep their lengths.

#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <cstdint>
#include <cstdlib>

namespace {

void checkInvariants(const qv::AppState &state)
{
    if (state.transpose() < -11 || state.transpose() > 11 || state.octave() < -3 || state.octave() > 3)
        std::abort();
    if (state.harmonyStats().size() != 4 || state.harmonyNoteIndexes().size() != 4
        || state.harmonyChannels().size() != 4)
        std::abort();
    for (const qv::PresetModel &preset : state.presets()) {
        if (preset.values.size() != 12 || preset.stats.size() != 12)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static qv::SerialManager manager;
    qv::AppState state(manager);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &piece : text.split(u'\n')) {
        const QString line = piece.trimmed();
        if (line.isEmpty() || line == u"OK" || line == u"NO")
            continue;
        state.applyDeviceCommand(line);
        checkInvariants(state);
    }
    return 0;
}
