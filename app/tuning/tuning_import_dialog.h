#pragma once

#include "core/tuning/key_mapping.h"
#include "core/tuning/scala_scale.h"

#include <QCoroTask>
#include <QFrame>

#include <optional>

class QLabel;

namespace qv {

class AppState;
class DialogButtonRow;
class Dropdown;
class FittedLabel;
class ScaleKeysView;

// The preview of a scale file before it is sent: its description and file,
// the tonic and where the keys go (the keys or a preset), both still to be
// changed, and the twelve keys as they will be; or, for a file that cannot
// be read or placed, why not, with "Close" alone. "Send" puts the keys on the buttons with the
// editor's confirmed edits, or stores them in the preset as its save dialog
// does, and closes once that has completed.
class TuningImportDialog : public QFrame {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 340;

    TuningImportDialog(AppState &appState, const QString &path, Result<ScalaScale> scale, QWidget *parent = nullptr);

    // Reads the file, shows the dialog modally over host and returns it; it
    // deletes itself when closed.
    static TuningImportDialog *open(QWidget *host, AppState &appState, const QString &path);

    void setTonic(int tonic);
    // kKeysTarget or a preset's index.
    void setTarget(int target);
    // The keys as they will be sent; none while the scale is refused.
    const std::optional<TwelveKeys> &keys() const { return m_keys; }

    Dropdown *tonicList() const { return m_tonicList; }
    Dropdown *targetList() const { return m_targetList; }
    ScaleKeysView *keysView() const { return m_keysView; }
    // Why the file cannot be sent; hidden when it can.
    QLabel *refusal() const { return m_refusal; }
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // Cancel was chosen, or the sending has completed; the overlay closes on it.
    void finished();

private:
    void place();
    QCoro::Task<void> send();

    AppState &m_appState;
    // The file's name, which the undo menu names the import by.
    QString m_fileName;
    Result<ScalaScale> m_scale;
    int m_tonic = 0;
    int m_target;
    std::optional<TwelveKeys> m_keys;
    bool m_sending = false;
    FittedLabel *m_title;
    Dropdown *m_tonicList;
    Dropdown *m_targetList;
    ScaleKeysView *m_keysView;
    QLabel *m_refusal;
    DialogButtonRow *m_buttons;
};

} // namespace qv
