#pragma once

#include <QFile>
#include <QString>

namespace qv {

// The record of one firmware update, for the user to send when it fails:
// every step with a timestamp, the server's answers and esptool's output, in
// a file of its own under the user's data directory. The newest few files
// are kept. The database credentials never go in here.
class UpdateLog {
public:
    static constexpr int kKeptFiles = 5;

    // Starts a new file in `directory` and removes the oldest beyond the kept ones.
    explicit UpdateLog(const QString &directory = defaultDirectory());

    // One line, prefixed with the time; dropped when the file could not be made.
    void write(const QString &text);
    // Empty when the file could not be made.
    QString path() const;

    // "QV_Editor/update-logs" in the user's data directory, whichever
    // program runs the update.
    static QString defaultDirectory();

private:
    QFile m_file;
};

} // namespace qv
