#pragma once

#include "core/update/update_sequence.h"

#include <QFrame>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class DialogButtonRow;
class Spinner;

// What the update dialog shows in each phase, top to bottom: the spinner
// or a title, the version rows, the message, the write's progress and the
// buttons. It draws; the
// dialog decides.
class UpdatePhaseView : public QFrame {
    Q_OBJECT

public:
    using Phase = UpdateSequence::Phase;

    static constexpr int kMaximumWidth = 320;

    explicit UpdatePhaseView(QWidget *parent = nullptr);

    // `message` is shown where the phase has no fixed text; the versions only in `confirm`.
    void display(Phase phase, const QString &message, double installedVersion, double availableVersion);
    // While esptool writes, under the message: a line that says how much of
    // the firmware is written, in percent, and a bar that fills with it.
    // None hides both.
    void showWriteProgress(std::optional<int> percent);

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QLabel *writeProgressLabel() const { return m_writeProgress; }
    QProgressBar *writeBar() const { return m_writeBar; }
    Spinner *spinner() const { return m_spinner; }
    QPushButton *closeButton() const { return m_closeButton; }
    DialogButtonRow *confirmButtons() const { return m_confirmButtons; }
    // The value labels of the "Installed" and "Available" rows, once shown.
    QList<QLabel *> versionLabels() const;

Q_SIGNALS:
    void closeClicked();
    void updateClicked();

private:
    static QString titleOf(Phase phase);

    Spinner *m_spinner;
    QLabel *m_title;
    QWidget *m_rows;
    QLabel *m_messageLabel;
    QLabel *m_writeProgress;
    QProgressBar *m_writeBar;
    QPushButton *m_closeButton;
    DialogButtonRow *m_confirmButtons;
};

} // namespace qv
