#include "app/widgets/modal_overlay.h"

#include "app/keyboard/dialog_keyboard.h"
#include "app/theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

ModalOverlay::ModalOverlay(QWidget *host, QWidget *panel, OutsideClick outsideClick)
    : QWidget(host)
    , m_host(host)
    , m_panel(panel)
    , m_outsideClick(outsideClick)
    , m_keyboard(new DialogKeyboard(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setParent(this);
    host->installEventFilter(this);
    // A panel whose content changes (the update dialog's phases) gets its new size.
    m_panel->installEventFilter(this);
    connect(m_keyboard, &DialogKeyboard::backRequested, this, &ModalOverlay::escape);
    setGeometry(host->rect());
    layoutPanel();
    show();
    raise();
    m_panel->show();
    // The panel decides which of its controls takes the focus; otherwise
    // the overlay keeps it so that Escape arrives here.
    m_keyboard->holdFocusFor(m_panel);
}

void ModalOverlay::setDefaultButton(QAbstractButton *button)
{
    m_keyboard->setDefaultButton(button);
}

void ModalOverlay::close()
{
    if (m_closing)
        return;
    m_closing = true;
    if (m_host)
        m_host->removeEventFilter(this);
    hide();
    m_keyboard->release();
    deleteLater();
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize) {
        setGeometry(m_host->rect());
        layoutPanel();
    } else if (watched == m_panel && event->type() == QEvent::LayoutRequest) {
        layoutPanel();
    }
    return QWidget::eventFilter(watched, event);
}

bool ModalOverlay::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab cycle among the panel's controls and never leave it.
    return m_keyboard->focusNextPrev(next);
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
