// The configuration file reader on arbitrary bytes. A refusal is of its own
// kind and says why; a configuration it takes has lists of their lengths, and
// written out again it reads back as the same configuration.

#include "core/configuration/configuration_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qv::Result<qv::Configuration> read = qv::readConfigurationFile(bytes);
    if (!read) {
        if (read.failure().kind != qv::Failure::Kind::configurationFile || read.failure().text.english().isEmpty())
            std::abort();
        return 0;
    }
    for (const qv::ConfigurationPreset &preset : read->presets) {
        if (preset.values.size() != 12 || preset.stats.size() != 12)
            std::abort();
    }
    if (read->harmonyStats.size() != 4 || read->harmonyNoteIndexes.size() != 4 || read->harmonyChannels.size() != 4)
        std::abort();
    const qv::Result<qv::Configuration> again = qv::readConfigurationFile(qv::configurationFileContents(*read));
    if (!again || !(*again == *read))
        std::abort();
    return 0;
}
