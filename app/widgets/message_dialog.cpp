/*
 * Builds a message panel of fixed width and shows it in a ModalOverlay. The Close button emits
 * finished(), which open connects to the overlay's close(), and that deletes the overlay together
 * with the panel. A click outside or Escape closes the overlay directly, without finished().
 */
#include "app/widgets/message_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/modal_overlay.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

MessageDialog::MessageDialog(const QString &title, const QStringList &lines, QWidget *parent)
    : QFrame(parent)
    , m_title(title)
    , m_lines(lines)
    , m_close(DialogButtonRow::outlinedButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("messageDialog"));
    setFixedWidth(420);
    // The name selector keeps the background and the rounding to this frame; a bare rule would
    // reach the labels too.
    setStyleSheet(QStringLiteral("#messageDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    auto *heading = new QLabel(title, this);
    heading->setFont(theme::font(14, QFont::DemiBold));
    heading->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(heading);
    for (const QString &line : lines) {
        auto *label = new QLabel(line, this);
        // Otherwise QLabel guesses the format and could take a line with tags for markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(theme::font(13));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::dimText().name(QColor::HexArgb)));
        layout->addWidget(label);
    }
    layout->addSpacing(4);
    layout->addWidget(m_close);
    connect(m_close, &QPushButton::clicked, this, &MessageDialog::finished);
}

MessageDialog *MessageDialog::open(QWidget *host, const QString &title, const QStringList &lines)
{
    // Made without a parent, since the overlay takes ownership.
    auto *dialog = new MessageDialog(title, lines);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    overlay->setDefaultButton(dialog->m_close);
    connect(dialog, &MessageDialog::finished, overlay, &ModalOverlay::close);
    dialog->m_close->setFocus();
    return dialog;
}

QString MessageDialog::text() const
{
    // Built from the stored strings: title "T" with lines "a" and "b" gives three rows, and no
    // lines gives the title alone.
    return (QStringList{m_title} + m_lines).join(u'\n');
}

} // namespace qv
