#pragma once

#include <QFrame>

class QPushButton;

namespace qv {

// A short message over the window with one "Close" button: what went wrong
// and what it means, for the things that are no refused edit.
class MessageDialog : public QFrame {
    Q_OBJECT

public:
    MessageDialog(const QString &title, const QStringList &lines, QWidget *parent = nullptr);

    // Shows the dialog modally over host and returns it; it deletes itself
    // when closed.
    static MessageDialog *open(QWidget *host, const QString &title, const QStringList &lines);

    QPushButton *closeButton() const { return m_close; }
    QString text() const;

Q_SIGNALS:
    void finished();

private:
    QString m_title;
    QStringList m_lines;
    QPushButton *m_close;
};

} // namespace qv
