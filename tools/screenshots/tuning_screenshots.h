#pragma once

class QDir;

namespace qv::screenshots {

// Writes the pictures of the scale file dialogs into dir: the import
// preview of a maqam on the tonic D, of a just intonation going into a
// preset, of a file that is refused, and the export dialog with what the
// file cannot hold. Returns false if a picture could not be written.
bool saveTuningShots(const QDir &dir);

} // namespace qv::screenshots
