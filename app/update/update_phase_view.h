#pragma once

#include "core/update/update_sequence.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace qv {

class DialogButtonRow;
class Spinner;

// What the update dialog shows in each phase, top to bottom: the spinner
// or a title, the version rows, the message and the buttons. It draws; the
// dialog decides.
class UpdatePhaseView : public QFrame {
    Q_OBJECT

public:
    using Phase = UpdateSequence::Phase;

    static constexpr int kMaximumWidth = 320;

    explicit UpdatePhaseView(QWidget *parent = nullptr);

    // `message` is shown where the phase has no fixed text; the versions only in `confirm`.
    void display(Phase phase, const QString &message, double installedVersion, double availableVersion);

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_messageLabel; }
    Spinner *spinner() const { return m_spinner; }
    QPushButton *closeButton() const { return m_closeButton; }
    DialogButtonRow *confirmButtons() const { return m_confirmButtons; }
    // The value labels of the "Installed" and "Available" rows, once shown.
    QList<QLabel *> versionLabels() const;

Q_SIGNALS:
    void closeClicked();
    void updateClicked();

private:
    Spinner *m_spinner;
    QLabel *m_title;
    QWidget *m_rows;
    QLabel *m_messageLabel;
    QPushButton *m_closeButton;
    DialogButtonRow *m_confirmButtons;
};

} // namespace qv
