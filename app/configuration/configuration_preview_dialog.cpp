/*
 * Compares the controller's current settings with a wanted configuration, lists what would change
 * and what stays, and writes the configuration once it is confirmed. The constructor makes the
 * comparison a single time and builds the rows from it, so the list does not follow later changes
 * in AppState. open puts the dialog in a modal overlay and wires the overlay's back request to
 * cancel. confirm is a coroutine: it sets m_writing, awaits the restore, then swaps the button row
 * for a single Close button and shows the report. While m_writing is set, cancel does nothing.
 */
#include "app/configuration/configuration_preview_dialog.h"

#include "app/configuration/preview_restore.h"
#include "app/language/sentence_start.h"
#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/modal_overlay.h"
#include "core/configuration/configuration_comparison.h"
#include "core/configuration/shown_change.h"
#include "core/state/app_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// Plain text is forced because names from the device or a file end up here, and QLabel would
// otherwise render text that looks like HTML as markup. The label has no parent; the layout it is
// added to gives it one.
QLabel *label(const QString &text, const QColor &colour, int size = 13, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(size, weight));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return label;
}

} // namespace

ConfigurationPreviewDialog::ConfigurationPreviewDialog(AppState &appState, const QString &fileName, QString restoreName,
                                                       Configuration wanted, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_restoreName(std::move(restoreName))
    , m_wanted(std::move(wanted))
    , m_status(label(QString(), theme::dimText()))
    , m_buttons(new DialogButtonRow(this))
    , m_close(DialogButtonRow::outlinedButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("configurationPreviewDialog"));
    setFixedWidth(620);
    setStyleSheet(QStringLiteral("#configurationPreviewDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    // m_wanted is read, not the parameter, which was moved from in the initialiser list. The
    // controller's side goes first, so old values are its own and new ones the file's.
    const ConfigurationComparison comparison = compareConfigurations(configurationOf(appState), m_wanted);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    // Room for the scroll bar, on the left in a right-to-left layout.
    contentLayout->setContentsMargins(isRightToLeft() ? 8 : 0, 0, isRightToLeft() ? 0 : 8, 0);
    contentLayout->setSpacing(6);
    if (comparison.hasDifferences()) {
        // Made only here, where a layout takes it: with nothing different it would belong to no one.
        m_grid = new QGridLayout;
        m_grid->setHorizontalSpacing(10);
        m_grid->setVerticalSpacing(4);
        m_grid->setColumnStretch(0, 1);
        contentLayout->addWidget(label(tr("What changes"), Qt::white, 13, QFont::DemiBold));
        addDifferences(comparison.differences());
        contentLayout->addLayout(m_grid);
    } else {
        contentLayout->addWidget(
            label(tr("The controller already has every setting of this file; nothing would be written."), Qt::white));
    }

    QList<int> presetsStaying;
    // A preset stays if no differing setting carries its index. Indexes run from 0 to 11, and
    // kEditorFirstPreset turns one into the number shown.
    for (int i = 0; i < 12; ++i) {
        bool stays = true;
        for (const SettingComparison &setting : comparison.settings)
            stays = stays && !(setting.presetIndex == i && setting.differs());
        if (stays)
            presetsStaying.append(i + kEditorFirstPreset);
    }
    if (!presetsStaying.isEmpty())
        m_staying.append(presetList(presetsStaying));
    const DeviceInfo &info = appState.deviceInfo();
    for (const SettingComparison &setting : comparison.settings) {
        if (setting.differs() || setting.isPresetSetting())
            continue;
        if (setting.setting == Setting::harmonyKey) {
            //: The musical key (tonic) of the harmony, not a piano key; %1 is its name, such as D
            m_staying.append(tr("Harmony key: %1").arg(namedEntry(info.keyNames, setting.oldValue)));
        } else if (setting.setting == Setting::harmonyScale) {
            //: The musical scale of the harmony; %1 is its name
            m_staying.append(tr("Harmony scale: %1").arg(namedEntry(info.harmonyScales, setting.oldValue)));
        } else {
            m_staying.append(asSentenceStart(comparisonLine(setting, kEditorFirstPreset).translated()));
        }
    }
    contentLayout->addSpacing(8);
    contentLayout->addWidget(label(tr("Stays as it is"), Qt::white, 13, QFont::DemiBold));
    for (const QString &line : std::as_const(m_staying))
        contentLayout->addWidget(label(line, theme::dimText(), 12));
    contentLayout->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Measured after the rows are in, as the hint depends on them. Content 120 pixels high gets a
    // minimum of 120; content of 500 gets 330 and scrolls when there is no more room.
    scroll->setMinimumHeight(qMin(content->sizeHint().height(), 330));

    auto *title = label(tr("Open configuration"), Qt::white, 16, QFont::DemiBold);
    auto *file = label(fileName, theme::dimText());
    file->setWordWrap(true);
    m_status->setWordWrap(true);
    m_status->hide();

    m_buttons->saveButton()->setText(tr("Confirm"));
    // With nothing to write there is nothing to confirm, so the cancel button serves as Close.
    // m_close is a separate button that appears after a write.
    if (!comparison.hasDifferences()) {
        m_buttons->saveButton()->hide();
        m_buttons->cancelButton()->setText(tr("Close"));
    }
    m_close->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(file);
    layout->addWidget(label(origin(m_wanted), theme::secondaryText(), 12));
    layout->addSpacing(4);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_status);
    layout->addSpacing(4);
    layout->addWidget(m_buttons);
    layout->addWidget(m_close);

    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &ConfigurationPreviewDialog::cancel);
    connect(m_buttons, &DialogButtonRow::saveClicked, this, &ConfigurationPreviewDialog::confirm);
    connect(m_close, &QPushButton::clicked, this, &ConfigurationPreviewDialog::finished);
}

// "Presets 1, 2, 5 to 12" for the presets whose every setting stays.
QString ConfigurationPreviewDialog::presetList(const QList<int> &numbers)
{
    QStringList parts;
    // Each pass takes one run of consecutive numbers, from i to end, so the list must be
    // ascending. For 1, 2, 5, 6, 7 the first run has end - i = 1 and gives "1" and "2" as two
    // items; the second has end - i = 2 and gives "5 to 7". Joined, that is "1, 2, 5 to 7".
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        //: A run of preset numbers, such as "5 to 12"
        parts.append(end - i >= 2 ? tr("%1 to %2").arg(numbers[i]).arg(numbers[end]) : QString::number(numbers[i]));
        if (end - i == 1)
            parts.append(QString::number(numbers[end]));
        i = end + 1;
    }
    //: Between two items of a list of preset numbers
    const QString separator = tr(", ");
    //: The presets that stay as they are; %1 is a list of their numbers, such as "1, 2, 5 to 12"
    return tr("Presets %1", nullptr, int(numbers.size())).arg(parts.join(separator));
}

QString ConfigurationPreviewDialog::origin(const Configuration &configuration)
{
    const QString &model = configuration.deviceModel;
    const QString &version = configuration.deviceVersion;
    // Both texts go into one arg call, which fills the places in a single pass; with chained calls
    // a "%2" inside the model would be replaced by the version.
    if (!model.isEmpty() && !version.isEmpty()) {
        //: Where the file comes from; %1 is the controller's model, %2 its firmware version
        return tr("Saved from %1, firmware %2").arg(isolated(model), isolated(version));
    }
    if (!version.isEmpty()) {
        //: Where the file comes from; %1 is the controller's firmware version
        return tr("Saved from an unknown model, firmware %1").arg(isolated(version));
    }
    if (!model.isEmpty()) {
        //: Where the file comes from; %1 is the controller's model
        return tr("Saved from %1, firmware unknown").arg(isolated(model));
    }
    return tr("Saved from an unknown model, firmware unknown");
}

ConfigurationPreviewDialog *ConfigurationPreviewDialog::open(QWidget *host, AppState &appState, const QString &fileName,
                                                             QString restoreName, Configuration wanted)
{
    auto *dialog = new ConfigurationPreviewDialog(appState, fileName, std::move(restoreName), std::move(wanted));
    // A click beside it while the controller is being written must not
    // close it: its outcome would go unseen.
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::ignored);
    connect(overlay, &ModalOverlay::backRequested, dialog, &ConfigurationPreviewDialog::cancel);
    connect(dialog, &ConfigurationPreviewDialog::finished, overlay, &ModalOverlay::close);
    QPushButton *confirm = dialog->m_buttons->saveButton();
    // isVisibleTo tells whether the button would show along with the dialog, so the answer does
    // not depend on the overlay being on screen yet. The constructor hid Confirm if nothing
    // differs, and the focus then goes to the cancel button.
    QPushButton *first = confirm->isVisibleTo(dialog) ? confirm : dialog->m_buttons->cancelButton();
    overlay->setDefaultButton(first);
    first->setFocus();
    return dialog;
}

QString ConfigurationPreviewDialog::status() const
{
    // isHidden reflects the explicit hide in the constructor; isVisible would also be false while
    // the dialog itself is not on screen.
    return m_status->isHidden() ? QString() : m_status->text();
}

void ConfigurationPreviewDialog::addDifferences(const QList<SettingComparison> &settings)
{
    // The preset whose heading was added last, or -1 outside presets. A heading is added whenever
    // the index changes, so the settings of one preset have to arrive next to each other, or it
    // would be headed twice. The name shown is the controller's current one, even if the file
    // renames the preset.
    int shownPreset = -1;
    for (const SettingComparison &setting : settings) {
        if (setting.isPresetSetting() && setting.presetIndex != shownPreset) {
            shownPreset = setting.presetIndex;
            const QString current = m_appState.presets()[shownPreset].name;
            //: A preset's heading; %1 is its number, %2 its name on the controller now
            addHeading(tr("Preset %1 (%2)").arg(shownPreset + kEditorFirstPreset).arg(isolated(current)));
        } else if (!setting.isPresetSetting() && shownPreset >= 0) {
            // A gap after the last preset, so that the next row is not read as one of its own.
            m_grid->setRowMinimumHeight(m_grid->rowCount(), 8);
            m_grid->addWidget(new QWidget, m_grid->rowCount(), 0);
            shownPreset = -1;
        }
        for (const ShownChange &change : shownChanges(setting, m_appState.deviceInfo()))
            addRow(presetPrefix(setting).translated(), change);
    }
}

void ConfigurationPreviewDialog::addHeading(const QString &text)
{
    // Rows are appended at rowCount, so the grid fills from top to bottom. This row stays empty as
    // a gap of 6 pixels, and the heading goes into the one below, across the four columns that
    // addRow uses.
    const int row = m_grid->rowCount();
    if (row > 0)
        m_grid->setRowMinimumHeight(row, 6);
    m_grid->addWidget(label(text, Qt::white, 13, QFont::DemiBold), row + 1, 0, 1, 4);
}

void ConfigurationPreviewDialog::addRow(const QString &prefix, const ShownChange &change)
{
    constexpr int kValueWidth = 200;
    const int row = m_grid->rowCount();
    QLabel *name = label(change.setting.translated(), theme::dimText());
    // A prefix that is not empty marks a preset's row. It is not drawn, because the heading above
    // names the preset already; it goes into the m_differences text, which has to stand alone.
    name->setIndent(prefix.isEmpty() ? 0 : 14);
    QLabel *was = label(change.oldValue.translated(), theme::secondaryText());
    QLabel *becomes = label(change.newValue.translated(), QColor::fromRgb(theme::accentAmber), 13, QFont::DemiBold);
    // A short value keeps to one line; only a long one (a name) wraps.
    for (QLabel *value : {was, becomes}) {
        value->setWordWrap(true);
        value->setMaximumWidth(kValueWidth);
        // A wrapping label may ask for less width than its text needs on one line. Text 60 pixels
        // wide gets a minimum of 61 and stays whole; text of 350 gets 200 and wraps.
        value->setMinimumWidth(std::min(kValueWidth, value->fontMetrics().horizontalAdvance(value->text()) + 1));
    }
    m_grid->addWidget(name, row, 0);
    m_grid->addWidget(was, row, 1, Qt::AlignRight);
    // The arrow points from the old value to the new one, as the row reads.
    m_grid->addWidget(label(isRightToLeft() ? QStringLiteral("←") : QStringLiteral("→"), theme::secondaryText()), row,
                      2);
    m_grid->addWidget(becomes, row, 3);
    m_differences.append(
        QStringLiteral("%1%2: %3 → %4")
            .arg(prefix, change.setting.translated(), change.oldValue.translated(), change.newValue.translated()));
}

void ConfigurationPreviewDialog::cancel()
{
    // The button row is disabled during a write, but the overlay's back request still arrives
    // here.
    if (!m_writing)
        Q_EMIT finished();
}

QCoro::Task<void> ConfigurationPreviewDialog::confirm()
{
    if (m_writing)
        co_return;
    // Set before the coroutine first suspends, so a second confirmation finds it and starts no
    // second write.
    m_writing = true;
    m_buttons->setEnabled(false);
    m_status->setText(tr("Writing to the controller…"));
    m_status->show();

    // The dialog can be destroyed while the coroutine is suspended. self is a local of the
    // coroutine and turns null then, so no member may be touched after co_await until it has been
    // checked. The configuration and the name are passed by value, so the restore has its own
    // copies; AppState is passed by reference and must outlive it.
    QPointer self(this);
    const RestoreReport report = co_await restoreFromPreview(m_appState, m_wanted, m_restoreName);
    if (!self)
        co_return;
    // Cleared before writingEnded is emitted, so a listener sees isWriting() as false, and cancel
    // can close the dialog again.
    m_writing = false;
    m_status->setText(report.text.translated());
    m_status->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg((report.allTook ? theme::dimText() : QColor::fromRgb(theme::activeRed).lighter(150))
                     .name(QColor::HexArgb)));
    m_buttons->hide();
    m_close->show();
    m_close->setFocus();
    Q_EMIT writingEnded();
}

} // namespace qv
