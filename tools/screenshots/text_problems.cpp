#include "tools/screenshots/text_problems.h"

#include "tools/screenshots/shown_content.h"
#include "tools/screenshots/shown_texts.h"
#include "tools/translations/pseudo_translation.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRegularExpression>

#include <algorithm>

namespace qv::screenshots {

namespace {

// A window on screen: shown, and if it lives on a page canvas, on a canvas
// that is shown (a page stays "visible" in its scene when its window hides).
bool isOnScreen(const QWidget *window)
{
    if (!window->isVisible())
        return false;
    const QGraphicsProxyWidget *proxy = window->graphicsProxyWidget();
    if (!proxy)
        return true;
    const QList<QGraphicsView *> views = proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView *>();
    return proxy->isVisible()
           && std::any_of(views.begin(), views.end(), [](const QGraphicsView *view) { return view->isVisible(); });
}

// Whether text holds more than translated words: a name or a number put into it.
bool holdsContent(const QString &text)
{
    static const QRegularExpression translated(
        QStringLiteral("%1[^%1%2]*%2").arg(QString(ts::kOpeningMarker), QString(ts::kClosingMarker)));
    return !QString(text).remove(translated).trimmed().isEmpty();
}

QString describe(const QWidget *widget)
{
    const QString name = widget->objectName();
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    return name.isEmpty() ? className : QStringLiteral("%1#%2").arg(className, name);
}

QString oneLine(QString text)
{
    return text.replace(u'\n', QStringLiteral("\\n"));
}

void checkWidget(const QWidget *widget, const ShownContent &content, const QString &picture, QStringList &found)
{
    for (const ShownText &shown : shownTexts(widget)) {
        const bool marked = shown.text.contains(ts::kOpeningMarker);
        // Content may be long: where the widget elides a text that holds some, that is the plan.
        const bool mayElide = shown.elides && holdsContent(shown.text);
        if (!content.holds(shown.text))
            found.append(
                QStringLiteral("%1: %2: not translated: \"%3\"").arg(picture, describe(widget), oneLine(shown.text)));
        else if (marked && !mayElide && shown.needed > shown.room)
            found.append(QStringLiteral("%1: %2: %3 (%4 pixels wide, %5 there): \"%6\"")
                             .arg(picture, describe(widget),
                                  shown.elides ? QStringLiteral("elided") : QStringLiteral("does not fit"))
                             .arg(shown.needed)
                             .arg(shown.room)
                             .arg(oneLine(shown.text)));
    }
}

} // namespace

QList<QWidget *> windowsOnScreen()
{
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget *window) { return !isOnScreen(window); });
    return windows;
}

QStringList textProblems(const QList<QWidget *> &windows, const QString &picture, const QStringList &names)
{
    const ShownContent content(names);
    QStringList found;
    for (const QWidget *window : windows) {
        checkWidget(window, content, picture, found);
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isVisible())
                checkWidget(widget, content, picture, found);
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace qv::screenshots
