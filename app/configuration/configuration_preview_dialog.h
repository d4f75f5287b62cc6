#pragma once

#include "core/configuration/configuration.h"

#include <QCoroTask>
#include <QFrame>
#include <QStringList>

class QGridLayout;
class QLabel;
class QPushButton;

namespace qv {

class AppState;
class DialogButtonRow;
struct SettingComparison;
struct ShownChange;

// Shows, before anything is sent, what a configuration file would change on
// the controller: each setting that differs with the controller's value and
// the file's, preset by preset and key by key, and what stays. "Confirm"
// has restoreFromPreview write only what differs, as one step that the undo
// menu names after restoreName, and shows what it reports.
class ConfigurationPreviewDialog : public QFrame {
    Q_OBJECT

public:
    ConfigurationPreviewDialog(AppState &appState, const QString &fileName, QString restoreName,
                               Configuration wanted, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static ConfigurationPreviewDialog *open(QWidget *host, AppState &appState, const QString &fileName,
                                            QString restoreName, Configuration wanted);

    DialogButtonRow *buttons() const { return m_buttons; }
    QPushButton *closeButton() const { return m_close; }
    // Each row that differs as shown, "Preset 4 · C value: -50 → 11".
    const QStringList &differences() const { return m_differences; }
    // The lines under "Stays as it is".
    const QStringList &staying() const { return m_staying; }
    // What the dialog says about the writing: empty before "Confirm".
    QString status() const;
    bool isWriting() const { return m_writing; }

Q_SIGNALS:
    void finished();
    // The writing has ended and its outcome is shown.
    void writingEnded();

private:
    static QString presetList(const QList<int> &numbers);
    // "Saved from QV-12, firmware 1.3", or what of it is unknown.
    static QString origin(const Configuration &configuration);
    void addDifferences(const QList<SettingComparison> &settings);
    // prefix names the preset of a preset's row, which is drawn indented.
    void addRow(const QString &prefix, const ShownChange &change);
    void addHeading(const QString &text);
    void cancel();
    QCoro::Task<void> confirm();

    AppState &m_appState;
    QString m_restoreName;
    Configuration m_wanted;
    QGridLayout *m_grid = nullptr;
    QLabel *m_status;
    DialogButtonRow *m_buttons;
    QPushButton *m_close;
    QStringList m_differences;
    QStringList m_staying;
    bool m_writing = false;
};

} // namespace qv
