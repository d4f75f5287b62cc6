/*
 * Watches a widget's drag and drop events through an event filter. A drag that carries exactly one
 * local .scl file is accepted as it enters and moves, and the drop hands its path to the action.
 * Everything else goes on to the widget's own handling.
 */
#include "app/tuning/scale_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace qv {

ScaleFileDrop::ScaleFileDrop(QWidget *target, std::function<void(const QString &path)> action)
    : QObject(target)
    , m_action(std::move(action))
{
    // Qt delivers drag and drop events only to a widget that accepts drops; without this the
    // filter would see none.
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QString ScaleFileDrop::scaleFilePath(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.fileName().endsWith(QLatin1String(".scl"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

bool ScaleFileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves both
        // cases.
        auto *drag = static_cast<QDropEvent *>(event);
        if (scaleFilePath(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = scaleFilePath(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        m_action(path);
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv
