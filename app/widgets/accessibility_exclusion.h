#pragma once

namespace qv {

// Keeps the program's widgets out of the platform's accessibility tree: from
// the call on, every widget answers with an empty, childless interface, so
// no description of the controls is published. Call it before the first
// widget of the user interface is made (Qt caches interfaces per widget).
void excludeFromAccessibility();

} // namespace qv
