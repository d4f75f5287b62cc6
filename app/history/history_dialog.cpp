/*
 * Lists a controller's kept snapshots and hands the chosen one on to be restored; nothing is
 * written to the controller here. The constructor makes one list item for each snapshot in the
 * same order, so a row number is also the index into m_snapshots, and requestRestore relies on
 * that. A snapshot without a configuration gets a disabled item. The restore button and a double
 * click lead to requestRestore, which emits finished and then restoreRequested with a copy of the
 * configuration.
 */
#include "app/history/history_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/modal_overlay.h"
#include "core/models/preset_model.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kRowHeight = 46;
constexpr int kRowsShown = 6;
// The item's own text is the time, so the summary travels to the delegate under a separate role.
constexpr int kSummaryRole = Qt::UserRole;

// Two lines a row: the time, and below it the summary, cut to the row's
// width (the whole of it is the row's tool tip).
class HistoryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        // An item without the enabled flag stands for a snapshot that has no configuration; its
        // time is drawn in the disabled colour and its summary in a lightened red.
        const bool usable = index.flags() & Qt::ItemIsEnabled;
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, theme::withOpacity(theme::seedColour, 0.25));
        const QRect text = option.rect.adjusted(12, 5, -12, -5);
        // In a row 46 high the margins leave 36, so each line gets 18. QRect::bottom() is the last
        // row of pixels inside the rectangle, hence the + 1 that starts the lower line right below
        // the upper one.
        const QRect top(text.topLeft(), QSize(text.width(), text.height() / 2));
        const QRect bottom(QPoint(text.left(), top.bottom() + 1), text.bottomRight());

        painter->setFont(theme::font(13, QFont::DemiBold));
        painter->setPen(usable ? QColor(Qt::white) : theme::disabledText());
        // Each line in its own direction, so that a cut line ends in its own "…".
        painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, isolated(index.data(Qt::DisplayRole).toString()));

        const QFont summaryFont = theme::font(12);
        painter->setFont(summaryFont);
        painter->setPen(usable ? theme::dimText() : QColor::fromRgb(theme::activeRed).lighter(150));
        // Cut first and isolated afterwards, so the width is measured on the summary alone and the
        // cut cannot take away anything that isolated puts around it.
        const QString summary =
            QFontMetrics(summaryFont).elidedText(index.data(kSummaryRole).toString(), Qt::ElideRight, bottom.width());
        painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, isolated(summary));
        painter->restore();
    }
};

QLabel *label(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return label;
}

} // namespace

HistoryDialog::HistoryDialog(const QString &controllerName, QList<HistorySnapshot> snapshots, QWidget *parent)
    : QFrame(parent)
    , m_snapshots(std::move(snapshots))
    , m_list(new QListWidget(this))
    , m_buttons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("historyDialog"));
    setFixedWidth(520);
    setStyleSheet(QStringLiteral("#historyDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    QLabel *title = label(tr("History"), theme::font(14, QFont::DemiBold), Qt::white, this);
    QLabel *controller = label(controllerName, theme::font(12), theme::dimText(), this);

    m_list->setItemDelegate(new HistoryRowDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Six rows of 46 make 276, and the 4 more cover the 2 pixels of padding above and below that
    // the style sheet sets. A longer list scrolls.
    m_list->setFixedHeight(kRowHeight * kRowsShown + 4);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: rgba(0,0,0,0.25); border: none;"
                                         " border-radius: 6px; padding: 2px; }"));
    const QLocale locale;
    for (const HistorySnapshot &snapshot : std::as_const(m_snapshots)) {
        auto *item = new QListWidgetItem(locale.toString(snapshot.time.toLocalTime(), QLocale::LongFormat), m_list);
        const QString summary = historySummary(snapshot, kEditorFirstPreset).translated();
        item->setData(kSummaryRole, summary);
        item->setToolTip(summary);
        // With no flags the row cannot be selected by mouse or keyboard. The delegate and the loop
        // that picks the first row both go by the missing enabled flag.
        if (!snapshot.configuration)
            item->setFlags(Qt::NoItemFlags);
    }

    QLabel *empty = label(tr("No snapshots yet. The editor keeps one each time the controller connects, and a minute "
                             "after your last edit."),
                          theme::font(13), theme::dimText(), this);

    m_buttons->cancelButton()->setText(tr("Close"));
    QPushButton *restore = m_buttons->saveButton();
    //: Opens the chosen snapshot to be written back to the controller
    restore->setText(tr("Restore…"));
    // setStyleSheet replaces the whole sheet, so the button's own rules are read back and the
    // disabled look is appended to them.
    restore->setStyleSheet(
        restore->styleSheet()
        + QStringLiteral("QPushButton:disabled { background: %1; color: %2; }")
              .arg(QColor::fromRgb(theme::mutedGrey).name(), theme::disabledText().name(QColor::HexArgb)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(controller);
    layout->addWidget(m_list);
    layout->addWidget(empty);
    layout->addSpacing(4);
    layout->addWidget(m_buttons);

    // The newest usable snapshot is the one chosen at first.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->flags() & Qt::ItemIsEnabled) {
            m_list->setCurrentRow(row);
            break;
        }
    }
    m_list->setVisible(!m_snapshots.isEmpty());
    empty->setVisible(m_snapshots.isEmpty());
    // Set by hand because currentRowChanged is connected after the first row was chosen. With no
    // snapshots, or none that is usable, currentRow is -1 and the button starts disabled.
    restore->setEnabled(m_list->currentRow() >= 0);

    connect(m_list, &QListWidget::currentRowChanged, restore, [restore](int row) { restore->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem *item) {
        // A double click on a disabled row does not make it the current item, so without this
        // check it could restore the row chosen before.
        if (item == m_list->currentItem())
            requestRestore();
    });
    connect(m_buttons, &DialogButtonRow::saveClicked, this, &HistoryDialog::requestRestore);
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &HistoryDialog::finished);
}

HistoryDialog *HistoryDialog::open(QWidget *host, const QString &controllerName, QList<HistorySnapshot> snapshots)
{
    auto *dialog = new HistoryDialog(controllerName, std::move(snapshots));
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    // Return on the list restores the chosen snapshot.
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &HistoryDialog::finished, overlay, &ModalOverlay::close);
    if (!dialog->m_snapshots.isEmpty())
        dialog->m_list->setFocus();
    else
        dialog->buttons()->cancelButton()->setFocus();
    return dialog;
}

void HistoryDialog::requestRestore()
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_snapshots.at(row).configuration)
        return;
    // Copied before finished is emitted, as that starts closing the overlay. The item's text is
    // still read after it, so the dialog has to live on until this method returns.
    const Configuration configuration = *m_snapshots.at(row).configuration;
    // The history goes first, so that what opens next is on top alone.
    Q_EMIT finished();
    Q_EMIT restoreRequested(configuration, m_list->item(row)->text());
}

} // namespace qv
