#pragma once

#include "core/configuration/configuration_comparison.h"

#include <QFrame>

namespace qv {

class DialogButtonRow;

// Asks before a configuration is written to the controller: each setting
// that would change, with the controller's value and the new one. "Restore"
// or Return confirms; "Cancel", Escape or a click outside writes nothing.
class RestoreConfirmationDialog : public QFrame {
    Q_OBJECT

public:
    explicit RestoreConfirmationDialog(const ConfigurationComparison &comparison, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static RestoreConfirmationDialog *open(QWidget *host, const ConfigurationComparison &comparison);

    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // "Restore" was chosen; the dialog closes.
    void confirmed();
    void finished();

private:
    DialogButtonRow *m_buttons;
};

} // namespace qv
