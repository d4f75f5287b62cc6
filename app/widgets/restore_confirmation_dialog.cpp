/*
 * Builds a panel that lists the differences of a comparison, one line each, and asks whether to
 * restore. The constructor makes the title, the scrolling list and the button row; open() hands
 * the panel to a modal overlay. Both buttons emit finished(), which closes the overlay, and only
 * the save button emits confirmed() as well. A caller learns the answer by connecting to the
 * dialog that open() returns.
 */
#include "app/widgets/restore_confirmation_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/modal_overlay.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

namespace {

// The editor counts presets from 1, as its preset buttons do.
constexpr int kFirstPreset = 1;

} // namespace

// The comparison is read here and not kept; later changes to it do not show.
RestoreConfirmationDialog::RestoreConfirmationDialog(const ConfigurationComparison &comparison, QWidget *parent)
    : QFrame(parent)
    , m_buttons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("restoreConfirmationDialog"));
    setFixedWidth(520);
    // The selector needs the object name set above. It keeps the background and the rounded
    // corners off the child widgets.
    setStyleSheet(QStringLiteral("#restoreConfirmationDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    auto *title = new QLabel(QStringLiteral("Restore this configuration?"), this);
    title->setFont(theme::font(14, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: white;"));

    QStringList lines;
    for (const SettingComparison &setting : comparison.differences())
        lines.append(comparisonLine(setting, kFirstPreset));
    auto *changes = new QLabel(lines.isEmpty() ? QStringLiteral("Nothing differs from the controller; nothing will "
                                                                "be sent.")
                                               : lines.join(u'\n'));
    // Otherwise QLabel guesses the format and could render a line that contains markup as rich
    // text.
    changes->setTextFormat(Qt::PlainText);
    changes->setWordWrap(true);
    changes->setFont(theme::font(12));
    changes->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(theme::dimText().name(QColor::HexArgb)));
    changes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(changes);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the list out of the Tab order.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The label's width within the panel's margins.
    scroll->setFixedHeight(qMin(changes->heightForWidth(480) + 8, 260));
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);

    m_buttons->saveButton()->setText(QStringLiteral("Restore"));

    auto *layout = new QVBoxLayout(this);
    // The side margins leave 520 - 20 - 20 = 480, the width used for the list's height above;
    // change them together.
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(scroll);
    layout->addWidget(m_buttons);

    // finished() goes first, so the overlay is told to close before the restore begins. The dialog
    // must outlive that signal, since confirmed() is emitted from it next.
    connect(m_buttons, &DialogButtonRow::saveClicked, this, [this] {
        Q_EMIT finished();
        Q_EMIT confirmed();
    });
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &RestoreConfirmationDialog::finished);
}

RestoreConfirmationDialog *RestoreConfirmationDialog::open(QWidget *host, const ConfigurationComparison &comparison)
{
    auto *dialog = new RestoreConfirmationDialog(comparison);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &RestoreConfirmationDialog::finished, overlay, &ModalOverlay::close);
    dialog->buttons()->saveButton()->setFocus();
    return dialog;
}

} // namespace qv
