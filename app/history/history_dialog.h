#pragma once

#include "core/configuration/configuration.h"
#include "core/configuration/configuration_history.h"

#include <QFrame>
#include <QList>

class QListWidget;

namespace qv {

class DialogButtonRow;

// The controller's kept configurations, newest first, each with its time
// and what changed since the one before. "Restore…", Return or a double
// click hands the chosen one on; "Close", Escape or a click outside ends.
// A damaged snapshot is listed with its mark and cannot be chosen.
class HistoryDialog : public QFrame {
    Q_OBJECT

public:
    HistoryDialog(const QString &controllerName, QList<HistorySnapshot> snapshots, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static HistoryDialog *open(QWidget *host, const QString &controllerName, QList<HistorySnapshot> snapshots);

    // One row a snapshot, in the order given.
    QListWidget *list() const { return m_list; }
    DialogButtonRow *buttons() const { return m_buttons; }

Q_SIGNALS:
    // After the dialog has begun to close; taken is when the snapshot was
    // taken, as the list shows it.
    void restoreRequested(const qv::Configuration &configuration, const QString &taken);
    void finished();

private:
    void requestRestore();

    QList<HistorySnapshot> m_snapshots;
    QListWidget *m_list;
    DialogButtonRow *m_buttons;
};

} // namespace qv
