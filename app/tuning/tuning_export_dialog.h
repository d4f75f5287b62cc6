#pragma once

#include <QFrame>

class QLabel;

namespace qv {

class AppState;
class DialogButtonRow;
class Dropdown;
class ScaleKeysView;

// Writes the keys, or a preset, to a chosen Scala file: where they come
// from (still to be changed), the keys as they are, and what the file
// cannot hold. "Save" writes the file and closes; a file that cannot be
// written keeps the dialog open with the reason.
class TuningExportDialog : public QFrame {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 340;

    TuningExportDialog(AppState &appState, const QString &path, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static TuningExportDialog *open(QWidget *host, AppState &appState, const QString &path);

    // kKeysTarget or a preset's index.
    void setSource(int source);
    void save();

    Dropdown *sourceList() const { return m_sourceList; }
    ScaleKeysView *keysView() const { return m_keysView; }
    // What the file cannot hold, or why it could not be written.
    QLabel *notes() const { return m_notes; }
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // Cancel was chosen, or the file has been written; the overlay closes on it.
    void finished();

private:
    AppState &m_appState;
    QString m_path;
    int m_source;
    Dropdown *m_sourceList;
    ScaleKeysView *m_keysView;
    QLabel *m_notes;
    DialogButtonRow *m_buttons;
};

} // namespace qv
