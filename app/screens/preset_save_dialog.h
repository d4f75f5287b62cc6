#pragma once

#include <QCoroTask>
#include <QFrame>

class QAbstractButton;
class QLineEdit;

namespace qv {

class AppState;
class DialogButtonRow;

// Names a preset and stores the twelve buttons' current values and states in
// it: the name as text (a click edits it), the twelve values on red or grey
// cells, "Cancel" and "Save". "Save" hands the name to AppState::savePreset
// and closes once that has completed.
class PresetSaveDialog : public QFrame {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 340;

    PresetSaveDialog(AppState &appState, int presetIndex, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static PresetSaveDialog *open(QWidget *host, AppState &appState, int presetIndex);

    int presetIndex() const { return m_presetIndex; }
    bool isEditing() const { return m_editing; }
    // Switches between the name as text and the name field with its check mark.
    void setEditing(bool editing);

    QLineEdit *nameField() const { return m_nameField; }
    // The name as plain text; a click on it starts editing.
    QAbstractButton *nameText() const { return m_nameText; }
    QAbstractButton *checkMark() const { return m_checkMark; }
    // The grid of the twelve values; cell i's rectangle in its coordinates.
    QWidget *valueGrid() const { return m_grid; }
    static QRectF cellRect(int buttonIndex, qreal gridWidth);
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // Cancel was chosen, or the save has completed; the overlay closes on it.
    void finished();

private:
    QCoro::Task<void> save();

    AppState &m_appState;
    int m_presetIndex;
    bool m_editing = false;
    bool m_saving = false;
    QLineEdit *m_nameField;
    QAbstractButton *m_nameText;
    QWidget *m_editRow;
    QAbstractButton *m_checkMark;
    QWidget *m_grid;
    DialogButtonRow *m_buttons;
};

} // namespace qv
