/*
 * Shows what a Scala file made from the current keys or from a preset would hold, and writes it on
 * request. The chosen source is the state that everything hangs on: setSource stores it and
 * refreshes the list, the key view and the notes, and save builds the text for it again. Preview
 * notes and written text both come from exportOf, so they follow the same conversion. A successful
 * save or Cancel emits finished, which closes the overlay around the dialog.
 */
#include "app/tuning/tuning_export_dialog.h"

#include "app/theme.h"
#include "app/tuning/scale_keys_view.h"
#include "app/tuning/tuning_targets.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/isolated_text.h"
#include "app/widgets/modal_overlay.h"
#include "core/state/app_state.h"
#include "core/tuning/scala_export.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace qv {

namespace {

// kKeysTarget is -1 and must be told apart before the cast to std::size_t, which would turn it
// into a huge index. Any other source indexes the presets, 0 to 11.
TwelveKeys keysOf(const AppState &appState, int source)
{
    return source == kKeysTarget ? appState.buttons() : presetKeys(appState.presets().at(std::size_t(source)));
}

ScalaExport exportOf(const AppState &appState, int source)
{
    // The keys themselves have no preset name, so the description gets an empty one for them.
    const QString preset = source == kKeysTarget ? QString() : appState.presets().at(std::size_t(source)).name;
    return writeScalaText(exportDescription(appState.deviceInfo().deviceName, preset), keysOf(appState, source));
}

} // namespace

TuningExportDialog::TuningExportDialog(AppState &appState, const QString &path, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_path(path)
    , m_source(kKeysTarget)
    , m_sourceList(new Dropdown(this))
    , m_keysView(new ScaleKeysView(this))
    , m_notes(new QLabel(this))
    , m_buttons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("tuningExportDialog"));
    setFixedWidth(maximumWidth);
    // The selector by object name keeps the background and the rounded corners off the child
    // widgets.
    setStyleSheet(QStringLiteral("#tuningExportDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    auto *title =
        new FittedLabel(tr("Export a Scala file"), theme::font(16, QFont::DemiBold), Qt::white, Qt::AlignCenter, this);
    auto *file = new FittedLabel(QFileInfo(path).fileName(), theme::font(12), theme::withOpacity(0xFFFFFFFF, 0.7),
                                 Qt::AlignCenter, this);

    //: Where the exported keys come from: the keys or one of the presets
    auto *from = new QLabel(tr("From"), this);
    from->setFont(theme::font(13));
    // HexArgb keeps the alpha in the colour's name; the plain name() would drop it and give opaque
    // white.
    from->setStyleSheet(QStringLiteral("color: %1;").arg(theme::withOpacity(0xFFFFFFFF, 0.7).name(QColor::HexArgb)));
    m_sourceList->setFontPixelSize(14);
    m_sourceList->setItems(tuningTargets(appState));
    m_sourceList->setAction([this](int source) { setSource(source); });
    auto *sourceRow = new QHBoxLayout;
    sourceRow->setContentsMargins(0, 0, 0, 0);
    sourceRow->setSpacing(8);
    sourceRow->addWidget(from);
    sourceRow->addWidget(m_sourceList, 1);

    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setFont(theme::font(12));
    m_notes->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgb(theme::accentAmber).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(file);
    layout->addLayout(sourceRow);
    layout->addWidget(m_keysView);
    layout->addWidget(m_notes);
    layout->addWidget(m_buttons);

    connect(m_buttons, &DialogButtonRow::saveClicked, this, &TuningExportDialog::save);
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &TuningExportDialog::finished);
    // Fills the preview for the first time. It comes after setItems, so that the list already has
    // the entry to select.
    setSource(kKeysTarget);
}

TuningExportDialog *TuningExportDialog::open(QWidget *host, AppState &appState, const QString &path)
{
    // Created without a parent, since the overlay takes the dialog as its content and finished
    // closes that overlay. The returned pointer must not be used after the closing.
    auto *dialog = new TuningExportDialog(appState, path);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &TuningExportDialog::finished, overlay, &ModalOverlay::close);
    return dialog;
}

void TuningExportDialog::setSource(int source)
{
    m_source = source;
    // Keeps the list in step when the source is set from code and not by a choice in the list.
    m_sourceList->setValue(source);
    m_keysView->setKeys(keysOf(m_appState, source));
    QStringList notes;
    for (const ShownText &note : exportOf(m_appState, source).notes)
        notes.append(note.translated());
    m_notes->setText(notes.join(u'\n'));
    // A hidden label takes no room in the layout. Choosing a source also replaces the message of a
    // failed save, as both share this label.
    m_notes->setVisible(!notes.isEmpty());
}

void TuningExportDialog::save()
{
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit, so a
    // failure before that leaves an existing file as it was.
    QSaveFile file(m_path);
    const QByteArray bytes = exportOf(m_appState, m_source).text.toUtf8();
    // The order matters: each step runs only if the one before succeeded. A short write counts as
    // a failure, and commit reports errors that show up only when the data is flushed or the file
    // renamed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        //: %1 is the file's path, %2 why it could not be written
        m_notes->setText(tr("Could not write %1: %2").arg(isolated(m_path), file.errorString()));
        m_notes->setVisible(true);
        return;
    }
    Q_EMIT finished();
}

} // namespace qv
