#pragma once

class QWidget;

namespace qv {

// Keeps root and everything below it (screens, overlays, dialogs) out of the
// platform's accessibility tree: each widget there answers with an empty,
// childless interface, so no description of the controls is published.
void excludeFromAccessibility(QWidget *root);

} // namespace qv
