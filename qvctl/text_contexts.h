#pragma once

#include <QCoreApplication>

namespace qv::ctl {

// Where qvctl's texts are found for translation: one context for each part
// of the program, so that a text shared by a part's files is translated once.
// Each context is named as its class, without the namespace, so that lupdate
// finds the same context whether or not it reads this header.
struct QvctlCommandLine {
    Q_DECLARE_TR_FUNCTIONS(QvctlCommandLine)
};
struct QvctlExitCode {
    Q_DECLARE_TR_FUNCTIONS(QvctlExitCode)
};
struct QvctlBackup {
    Q_DECLARE_TR_FUNCTIONS(QvctlBackup)
};
struct QvctlHistory {
    Q_DECLARE_TR_FUNCTIONS(QvctlHistory)
};
struct QvctlPorts {
    Q_DECLARE_TR_FUNCTIONS(QvctlPorts)
};
struct QvctlRestore {
    Q_DECLARE_TR_FUNCTIONS(QvctlRestore)
};
struct QvctlSend {
    Q_DECLARE_TR_FUNCTIONS(QvctlSend)
};
struct QvctlTuning {
    Q_DECLARE_TR_FUNCTIONS(QvctlTuning)
};
struct QvctlUpdate {
    Q_DECLARE_TR_FUNCTIONS(QvctlUpdate)
};
struct QvctlWatch {
    Q_DECLARE_TR_FUNCTIONS(QvctlWatch)
};

} // namespace qv::ctl
