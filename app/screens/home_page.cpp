#include "app/screens/home_page.h"

#include "app/keyboard/tab_order.h"
#include "app/screens/page_arrow.h"
#include "app/screens/pitch_range_and_key_row.h"
#include "app/screens/preset_row.h"
#include "app/screens/preset_save_dialog.h"
#include "app/screens/value_edit_dialog.h"
#include "app/theme.h"
#include "app/tuning/scale_file_drop.h"
#include "app/tuning/tuning_export_dialog.h"
#include "app/tuning/tuning_import_dialog.h"
#include "app/widgets/action_error_banner.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"
#include "app/widgets/preset_button.h"
#include "app/widgets/step_slider.h"
#include "app/widgets/transpose_button.h"
#include "app/widgets/transpose_control.h"
#include "app/widgets/value_stepper.h"
#include "app/widgets/visual_geometry.h"
#include "core/state/app_state.h"

#include <QEvent>
#include <QFileDialog>

#include <cmath>

namespace qv {

HomePage::HomePage(AppState &appState, QWidget *dialogHost, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_dialogHost(dialogHost)
    , m_banner(new ActionErrorBanner(appState, this))
    , m_pitchRow(new PitchRangeAndKeyRow(appState, this))
    , m_leftArrow(new PageArrow(
          icons::Glyph::chevronLeft, [this] { m_appState.setPresetPage(0); }, this))
    , m_rightArrow(new PageArrow(
          icons::Glyph::chevronRight, [this] { m_appState.setPresetPage(1); }, this))
    , m_transpose(new TransposeControl(appState, this))
    , m_upperRow(new PresetRow(
          appState, 0, [this](int preset) { openPresetSaveDialog(preset); }, this))
    , m_lowerRow(new PresetRow(
          appState, 3, [this](int preset) { openPresetSaveDialog(preset); }, this))
    , m_keyboard(new PianoKeyboard(
          appState, [this](int button) { m_appState.toggleButton(button); },
          [this](int button) { openValueEditDialog(button); }, this))
    , m_importButton(new TransposeButton(theme::panelGrey, this))
    , m_exportButton(new TransposeButton(theme::panelGrey, this))
{
    retranslate();
    m_importButton->setAction([this] { chooseScaleFile(false); });
    m_exportButton->setAction([this] { chooseScaleFile(true); });
    new ScaleFileDrop(m_keyboard,
                      [this](const QString &path) { TuningImportDialog::open(m_dialogHost, m_appState, path); });
    setReadingTabOrder();
    connect(&m_appState, &AppState::changed, this, &HomePage::refresh);
    refresh();
}

void HomePage::retranslate()
{
    //: Reads a tuning file; .SCL is the Scala file type and stays as it is
    m_importButton->setLabel(tr("IMPORT .SCL"));
    //: Writes a tuning file; .SCL is the Scala file type and stays as it is
    m_exportButton->setLabel(tr("EXPORT .SCL"));
    //: "Keys" are the controller's twelve piano keys; a preset is a stored set of their values
    m_importButton->setToolTip(tr("Put a Scala tuning file (.scl) on the keys or into a preset"));
    //: "Keys" are the controller's twelve piano keys; a preset is a stored set of their values
    m_exportButton->setToolTip(tr("Write the keys or a preset as a Scala tuning file (.scl)"));
    // The buttons' widths share the row with the pitch range.
    placeParts();
}

void HomePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        placeParts();
}

void HomePage::setReadingTabOrder()
{
    // Row by row from the top left; the arrows go with the preset block's
    // sides, the keys from the lowest note up.
    QList<QWidget *> order = {m_pitchRow->slider(),
                              m_pitchRow->key1List(),
                              m_importButton,
                              m_exportButton,
                              m_leftArrow,
                              m_transpose->transposeCancelButton(),
                              m_transpose->transposeStepper()->decreaseButton(),
                              m_transpose->transposeStepper()->increaseButton(),
                              m_transpose->octaveStepper()->decreaseButton(),
                              m_transpose->octaveStepper()->increaseButton(),
                              m_transpose->scaleCancelButton()};
    for (const PresetRow *row : {m_upperRow, m_lowerRow}) {
        for (int position = 0; position < 3; ++position)
            order.append(row->button(position));
    }
    order.append(m_rightArrow);
    for (int button = 0; button < 12; ++button)
        order.append(m_keyboard->key(button));
    chainTabOrder(order);
}

void HomePage::refresh()
{
    const int page = m_appState.presetPage();
    m_upperRow->setFirstPreset(page * 6);
    m_lowerRow->setFirstPreset(page * 6);
    const bool arrowHadFocus = m_leftArrow->hasFocus() || m_rightArrow->hasFocus();
    m_leftArrow->setEnabled(page > 0);
    m_rightArrow->setEnabled(page < 1);
    // The arrow just used goes dim; the focus goes to the one that turns back.
    if (arrowHadFocus)
        (page > 0 ? m_leftArrow : m_rightArrow)->setFocus(Qt::OtherFocusReason);
}

void HomePage::openValueEditDialog(int buttonIndex)
{
    // The value at the moment of the click; later changes do not follow.
    const qint64 value = m_appState.buttons().at(buttonIndex).value;
    ValueEditDialog::open(m_dialogHost, m_appState, buttonIndex, value);
}

void HomePage::openPresetSaveDialog(int presetIndex)
{
    PresetSaveDialog::open(m_dialogHost, m_appState, presetIndex);
}

void HomePage::chooseScaleFile(bool forExport)
{
    // A window of its own beside the canvas, not scaled with the page.
    auto *dialog = new QFileDialog(m_dialogHost, forExport ? tr("Export a Scala file") : tr("Import a Scala file"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    //: The file filters: keep "(*.scl)" and "(*)" as they are
    dialog->setNameFilters({tr("Scala scales (*.scl)"), tr("All files (*)")});
    if (forExport) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("scl"));
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    connect(dialog, &QFileDialog::fileSelected, this, [this, forExport](const QString &path) {
        if (forExport)
            TuningExportDialog::open(m_dialogHost, m_appState, path);
        else
            TuningImportDialog::open(m_dialogHost, m_appState, path);
    });
    dialog->open();
}

void HomePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void HomePage::placeParts()
{
    const int left = marginX;
    const int contentWidth = width() - 2 * marginX;
    int y = marginTop;
    setVisualGeometry(m_banner, QRect(left, y, contentWidth, bannerHeight));
    y += bannerHeight;
    // The tuning file buttons end the row, each as wide as its label.
    int buttonsLeft = left + contentWidth;
    for (TransposeButton *button : {m_exportButton, m_importButton}) {
        const int width = button->sizeHint().width();
        buttonsLeft -= width;
        setVisualGeometry(button, QRect(buttonsLeft, y, width, PitchRangeAndKeyRow::rowHeight));
        buttonsLeft -= tuningButtonGap;
    }
    setVisualGeometry(m_pitchRow,
                      QRect(left, y, buttonsLeft - left - rowGap + tuningButtonGap, PitchRangeAndKeyRow::rowHeight));
    y += PitchRangeAndKeyRow::rowHeight + rowGap;

    // The rest is shared 5 : 6 by the preset block and the keyboard.
    const qreal rest = height() - marginBottom - y - keyboardGap;
    const qreal presetBlock = rest * 5.0 / 11.0;
    const int keyboardTop = int(std::lround(y + presetBlock + keyboardGap));
    setVisualGeometry(m_keyboard, QRect(left, keyboardTop, contentWidth, height() - marginBottom - keyboardTop));

    // Preset block: arrow, middle column, arrow. The column holds the
    // transpose control and the two rows, a third each after the gaps.
    const int blockHeight = int(std::lround(presetBlock));
    setVisualGeometry(m_leftArrow, QRect(left, y, PageArrow::boxWidth, blockHeight));
    setVisualGeometry(m_rightArrow,
                      QRect(left + contentWidth - PageArrow::boxWidth, y, PageArrow::boxWidth, blockHeight));
    const int columnLeft = left + PageArrow::boxWidth;
    const int columnWidth = contentWidth - 2 * PageArrow::boxWidth;
    const qreal third = (presetBlock - transposeGap - presetRowGap) / 3.0;
    const auto place = [&](QWidget *widget, qreal top) {
        const int t = int(std::lround(top));
        setVisualGeometry(widget, QRect(columnLeft, t, columnWidth, int(std::lround(top + third)) - t));
    };
    place(m_transpose, y);
    place(m_upperRow, y + third + transposeGap);
    place(m_lowerRow, y + 2 * third + transposeGap + presetRowGap);
}

} // namespace qv
