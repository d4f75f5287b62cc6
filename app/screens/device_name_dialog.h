#pragma once

#include <QFrame>

class QLineEdit;

namespace qv {

class AppState;
class DialogButtonRow;
class ModalOverlay;

// Renames the connected device: "Save" or Enter hands the typed text to
// AppState::setDeviceName, "Cancel" or a click outside sends nothing.
class DeviceNameDialog : public QFrame {
    Q_OBJECT

public:
    DeviceNameDialog(AppState &appState, const QString &currentName, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static DeviceNameDialog *open(QWidget *host, AppState &appState, const QString &currentName);

    QLineEdit *nameField() const { return m_nameField; }
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // Save or Cancel was chosen; the overlay closes on it.
    void finished();

private:
    void save();

    AppState &m_appState;
    QLineEdit *m_nameField;
    DialogButtonRow *m_buttons;
};

} // namespace qv
