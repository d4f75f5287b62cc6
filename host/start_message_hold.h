#pragma once

#include <QCoreApplication>
#include <QString>

#include <QtGlobal>

namespace qv {

// Holds Qt's messages back while the application connects to the window
// system. Qt ends the process with abort() when no window system can be
// reached (no DISPLAY, or one that does not answer), after advice about
// reinstalling that does not help: a fatal message ends the editor instead
// with one line that says what is missing, and status 1. Once the hold ends,
// the messages held go to the handler that was in place before.
class StartMessageHold {
    Q_DECLARE_TR_FUNCTIONS(qv::StartMessageHold)

public:
    // noDisplayLine: the line said when no window system can be reached, in
    // the user's language, made while translations can still be read.
    explicit StartMessageHold(const QString &noDisplayLine);
    ~StartMessageHold();
    StartMessageHold(const StartMessageHold &) = delete;
    StartMessageHold &operator=(const StartMessageHold &) = delete;

    // In the installed language.
    static QString noDisplayLine()
    {
        return tr("QV_Editor: no display could be opened; the editor needs a graphical session (qvctl works "
                  "without one).");
    }

private:
    QtMessageHandler m_previous;
};

} // namespace qv
