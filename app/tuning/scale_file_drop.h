#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

namespace qv {

// Lets a widget take a Scala file (.scl) dropped on it, and only that: one
// local file whose name ends in ".scl". The dropped file's path goes to the
// action.
class ScaleFileDrop : public QObject {
    Q_OBJECT

public:
    ScaleFileDrop(QWidget *target, std::function<void(const QString &path)> action);

    // The path of the one .scl file that the data carries, or empty.
    static QString scaleFilePath(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> m_action;
};

} // namespace qv
