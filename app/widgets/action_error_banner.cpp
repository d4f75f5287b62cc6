/*
 * Each change of the state leads to a comparison of the new message with the one kept here. Only a
 * difference schedules a repaint, and painting uses the kept message.
 */
#include "app/widgets/action_error_banner.h"

#include "app/theme.h"
#include "app/widgets/isolated_text.h"
#include "core/state/app_state.h"

#include <QPainter>

namespace qv {

ActionErrorBanner::ActionErrorBanner(AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
{
    setFixedHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Clicks on the band go to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_appState, &AppState::changed, this, &ActionErrorBanner::refresh);
    // Picks up an error that is already set; the signal reports only later changes.
    m_shownText = text();
}

void ActionErrorBanner::refresh()
{
    const QString message = text();
    if (message == m_shownText)
        return;
    m_shownText = message;
    update();
}

QString ActionErrorBanner::text() const
{
    // Without an error a default ShownText stands in, so callers need no separate case.
    return m_appState.actionError().value_or(ShownText()).translated();
}

void ActionErrorBanner::paintEvent(QPaintEvent *)
{
    const QString &message = m_shownText;
    if (message.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(theme::font(14, QFont::DemiBold));
    painter.setPen(QColor::fromRgb(theme::activeRed));
    // In its own direction: a refusal that names a port reads right in either layout.
    painter.drawText(rect(), Qt::AlignCenter, isolated(message));
}

} // namespace qv
