#pragma once

#include "core/serial/serial_port_info.h"
#include "core/shown_text.h"

#include <QList>
#include <QString>

namespace qv {

// A text for the terminal that lists every port with its name, description,
// USB product and ids, says whether `program` (e.g. "the editor") picks it,
// and if not, why, and ends with the port it would connect to by itself, or
// else with a controller waiting in update mode and `bootLoaderHint`, how
// `program` brings it back.
ShownText portListing(const QList<SerialPortInfo> &ports, const QString &program, const QString &bootLoaderHint);

} // namespace qv
