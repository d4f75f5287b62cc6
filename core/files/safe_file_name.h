#pragma once

#include <QString>

namespace qv {

// The characters of outside text that a file name made from it keeps.
enum class FileNameCharacters {
    // Any but control characters and / \ : * ? " < > |: a name the user reads and may change.
    printable,
    // Letters and digits of any script, dots and dashes.
    lettersAndDigits,
    // ASCII letters and digits in lower case; accented letters without their accents.
    plainAscii,
};

// `text`, which may come from a controller or a user and hold anything,
// made into one harmless part of a file name: each run of characters that
// `kept` does not keep becomes one "-" and each run of dots one dot; dots,
// dashes and blanks go from both ends, so that it is never a hidden file or
// ".."; it is cut, between two characters, to at most `longestBytes` bytes
// of UTF-8, as file systems count. `whenEmpty` when nothing is left.
QString safeFileNamePart(const QString &text, FileNameCharacters kept, qsizetype longestBytes,
                         const QString &whenEmpty);

} // namespace qv
