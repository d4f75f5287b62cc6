#include "app/widgets/modal_overlay.h"

#include "app/theme.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {

// The overlays open now, oldest first; only the last one handles the keyboard.
QList<ModalOverlay *> &openOverlays()
{
    static QList<ModalOverlay *> overlays;
    return overlays;
}

bool isKeyEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

} // namespace

ModalOverlay::ModalOverlay(QWidget *host, QWidget *panel, OutsideClick outsideClick)
    : QWidget(host)
    , m_host(host)
    , m_focusBefore(QApplication::focusWidget())
    , m_panel(panel)
    , m_outsideClick(outsideClick)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setParent(this);
    host->installEventFilter(this);
    // A panel whose content changes (the update dialog's phases) gets its new size.
    m_panel->installEventFilter(this);
    openOverlays().append(this);
    qApp->installEventFilter(this);
    setGeometry(host->rect());
    layoutPanel();
    show();
    raise();
    m_panel->show();
    // The panel decides which of its controls takes the focus; otherwise
    // the overlay keeps it so that Escape arrives here and no key press
    // goes to the control that had the focus before.
    if (!m_panel->focusWidget())
        setFocus();
}

ModalOverlay::~ModalOverlay()
{
    openOverlays().removeAll(this);
}

void ModalOverlay::close()
{
    if (m_closing)
        return;
    m_closing = true;
    openOverlays().removeAll(this);
    qApp->removeEventFilter(this);
    if (m_host)
        m_host->removeEventFilter(this);
    hide();
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    deleteLater();
}

bool ModalOverlay::isTopmost() const
{
    return !m_closing && !openOverlays().isEmpty() && openOverlays().last() == this;
}

bool ModalOverlay::isBehind(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A widget on a stretched page lives in a scene: it is where its view is.
    while (const QGraphicsProxyWidget *proxy = widget->window()->graphicsProxyWidget()) {
        const QList<QGraphicsView *> views = proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView *>();
        if (views.isEmpty())
            return false;
        widget = views.first();
    }
    // Other windows (a menu of the panel, another top-level) are not behind.
    if (widget->window() != window() || widget == this || isAncestorOf(widget))
        return false;
    return true;
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize) {
        setGeometry(m_host->rect());
        layoutPanel();
    } else if (watched == m_panel && event->type() == QEvent::LayoutRequest) {
        layoutPanel();
    }
    if (isKeyEvent(event) && isTopmost() && isBehind(watched)) {
        // A key meant for a control behind the scrim: the focus comes back
        // into the dialog and the key goes nowhere, except Escape, which
        // still asks the dialog to go.
        const bool escapePressed =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (event->type() == QEvent::KeyPress) {
            const QList<QWidget *> stops = tabStops();
            if (!stops.isEmpty())
                stops.first()->setFocus(Qt::TabFocusReason);
            else
                setFocus(Qt::OtherFocusReason);
        }
        event->accept();
        if (escapePressed)
            escape();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QList<QWidget *> ModalOverlay::tabStops() const
{
    QList<QWidget *> stops;
    for (QWidget *widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->isVisibleTo(const_cast<ModalOverlay *>(this)) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}

bool ModalOverlay::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab cycle among the panel's controls and never leave it.
    const QList<QWidget *> stops = tabStops();
    if (stops.isEmpty()) {
        setFocus(Qt::TabFocusReason);
        return true;
    }
    QWidget *current = QApplication::focusWidget();
    qsizetype at = stops.indexOf(current);
    if (at < 0)
        at = next ? -1 : 0;
    const qsizetype count = stops.size();
    const qsizetype target = ((next ? at + 1 : at - 1) % count + count) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ModalOverlay::layoutPanel()
{
    const QSize wanted = m_panel->sizeHint().expandedTo(m_panel->minimumSizeHint()).expandedTo(m_panel->minimumSize());
    QSize size = wanted.boundedTo(m_panel->maximumSize()).boundedTo(this->size());
    // Wrapped text needs the height that goes with the width it gets.
    if (m_panel->hasHeightForWidth())
        size.setHeight(qMin(m_panel->heightForWidth(size.width()), height()));
    m_panel->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::withOpacity(0xFF000000, 0.54));
}

void ModalOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_outsideClick == OutsideClick::cancels && !m_panel->geometry().contains(event->position().toPoint()))
        cancel();
}

void ModalOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        escape();
        return;
    }
    // Keys that the panel's controls left unhandled stop here, short of the
    // widgets behind the overlay.
    event->accept();
}

void ModalOverlay::escape()
{
    Q_EMIT backRequested();
    if (m_outsideClick == OutsideClick::cancels)
        cancel();
}

void ModalOverlay::cancel()
{
    if (m_closing)
        return;
    Q_EMIT cancelled();
    close();
}

} // namespace qv
