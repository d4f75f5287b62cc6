/*
 * Lets the user rename a preset and save it from a small modal panel. The name is shown either as
 * painted text or as an editor row, above a grid painted from the live button state. The line edit
 * holds the dialog's one copy of the name: the text view paints it and save() reads it, so
 * switching views copies nothing. Saving is a coroutine that ends in finished(), the same signal
 * that Cancel raises.
 */
#include "app/screens/preset_save_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/fitted_text.h"
#include "app/widgets/icons.h"
#include "app/widgets/modal_overlay.h"
#include "core/state/app_state.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace qv {

namespace {

constexpr int columns = 6;
constexpr qreal cellGap = 4;
constexpr int nameHeight = 40;

// The name as plain text, drawn literally and scaled down to fit; a click
// starts editing. F2 does too, as it renames elsewhere.
class NameText : public QAbstractButton {
public:
    // Keeps a pointer to the field and reads its text at each paint, so whoever changes the text
    // must call update() here.
    NameText(QLineEdit *field, QWidget *parent)
        : QAbstractButton(parent)
        , m_field(field)
    {
        setFixedHeight(nameHeight);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::IBeamCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only a bare F2 counts; with a modifier it goes to the base class like other keys.
        // Auto-repeats are accepted but ignored, so holding F2 clicks once.
        if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
            event->accept();
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 14));
            painter.drawRoundedRect(QRectF(rect()), 8, 8);
        }
        painter.setPen(Qt::white);
        drawFittedText(painter, QRectF(rect()).adjusted(8, 0, -8, 0), m_field->text(),
                       theme::font(20, QFont::DemiBold));
    }

private:
    QLineEdit *m_field;
};

// The check mark that ends editing: a seed-coloured round button.
class CheckMark : public QAbstractButton {
public:
    explicit CheckMark(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(nameHeight - 4, nameHeight - 4);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = QColor::fromRgb(theme::seedColour);
        // Pressed is tested first, as a button held down is usually under the mouse too. The
        // lighter fill also marks keyboard focus, since nothing else here draws it.
        if (isDown())
            fill = fill.darker(115);
        else if (underMouse() || hasFocus())
            fill = fill.lighter(110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        icons::paint(painter, icons::Glyph::check, QRectF(rect()).adjusted(8, 8, -8, -8),
                     QColor::fromRgb(theme::pageBackground));
    }
};

// The twelve values that the preset will store, on red (on) or grey (off)
// square cells, six to a row. It reads AppState each time it is drawn.
class ValueGrid : public QWidget {
public:
    ValueGrid(AppState &appState, QWidget *parent)
        : QWidget(parent)
        , m_appState(appState)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The last cell, index 11, sets the height. At width 300 an edge is (300 - 20) / 6 =
        // 46.67, so the second row ends at 97.33 and the result is 98.
        return int(std::ceil(PresetSaveDialog::cellRect(11, width).bottom()));
    }
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto &buttons = m_appState.buttons();
        for (int i = 0; i < 12; ++i) {
            const QRectF cell = PresetSaveDialog::cellRect(i, width());
            painter.setPen(Qt::NoPen);
            // Only a stat of exactly 1 is painted as on.
            painter.setBrush(QColor::fromRgb(buttons[i].stat == 1 ? theme::activeRed : theme::inactiveGrey));
            painter.drawRoundedRect(cell, 6, 6);
            painter.setPen(Qt::white);
            drawFittedText(painter, cell.adjusted(3, 0, -3, 0), QString::number(buttons[i].value),
                           theme::font(10, QFont::DemiBold));
        }
    }

private:
    AppState &m_appState;
};

} // namespace

// Initialisers run in the order the class declares its members. m_editRow must stay declared
// before m_checkMark, which takes it as its parent.
PresetSaveDialog::PresetSaveDialog(AppState &appState, int presetIndex, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_presetIndex(presetIndex)
    , m_nameField(new QLineEdit(this))
    , m_nameText(nullptr)
    , m_editRow(new QWidget(this))
    , m_checkMark(new CheckMark(m_editRow))
    , m_grid(new ValueGrid(appState, this))
    , m_buttons(nullptr)
{
    // The style sheet selects by this name, which keeps the background and rounded corners off the
    // child widgets.
    setObjectName(QStringLiteral("presetSaveDialog"));
    setFixedWidth(maximumWidth);
    setStyleSheet(QStringLiteral("#presetSaveDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    // An index outside the preset list leaves the name empty instead of reading past the end.
    if (presetIndex >= 0 && presetIndex < int(appState.presets().size()))
        m_nameField->setText(appState.presets()[presetIndex].name);
    m_nameField->setCursorPosition(0);
    m_nameField->setParent(m_editRow);
    m_nameField->setFont(theme::font(20, QFont::DemiBold));
    m_nameField->setAlignment(Qt::AlignCenter);
    m_nameField->setFixedHeight(nameHeight);
    m_nameField->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: rgba(0,0,0,0.25); border: none; border-radius: 8px;"
                       " border-bottom: 2px solid %1; padding: 2px 6px; }")
            .arg(QColor::fromRgb(theme::seedColour).name()));

    auto *editLayout = new QHBoxLayout(m_editRow);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->setSpacing(8);
    editLayout->addWidget(m_nameField, 1);
    editLayout->addWidget(m_checkMark, 0, Qt::AlignVCenter);

    m_nameText = new NameText(m_nameField, this);
    // Made after the name, so that Tab reaches the name first.
    m_buttons = new DialogButtonRow(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(m_nameText);
    layout->addWidget(m_editRow);
    layout->addWidget(m_grid);
    layout->addWidget(m_buttons);
    // Matches m_editing, which starts false. setEditing(false) could not do this, as it returns
    // early when the state is unchanged.
    m_editRow->hide();

    connect(m_nameText, &QAbstractButton::clicked, this, [this] { setEditing(true); });
    connect(m_nameField, &QLineEdit::returnPressed, this, [this] { setEditing(false); });
    connect(m_checkMark, &QAbstractButton::clicked, this, [this] { setEditing(false); });
    // A QCoro task starts at once and runs on after its Task object is dropped, so the result need
    // not be kept.
    connect(m_buttons, &DialogButtonRow::saveClicked, this, [this] { save(); });
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &PresetSaveDialog::finished);
}

// The dialog goes away after it closes, so a caller that keeps the returned pointer for longer
// needs a QPointer.
PresetSaveDialog *PresetSaveDialog::open(QWidget *host, AppState &appState, int presetIndex)
{
    auto *dialog = new PresetSaveDialog(appState, presetIndex);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    connect(dialog, &PresetSaveDialog::finished, overlay, &ModalOverlay::close);
    return dialog;
}

QRectF PresetSaveDialog::cellRect(int buttonIndex, qreal gridWidth)
{
    // Six edges and five gaps fill the width exactly. At width 300, index 8 falls in row 1, column
    // 2, at x 101.33 and y 50.67.
    const qreal edge = (gridWidth - (columns - 1) * cellGap) / columns;
    const int row = buttonIndex / columns;
    const int column = buttonIndex % columns;
    return {column * (edge + cellGap), row * (edge + cellGap), edge, edge};
}

void PresetSaveDialog::setEditing(bool editing)
{
    // Lets save() call this without moving the focus when no edit is open.
    if (editing == m_editing)
        return;
    m_editing = editing;
    // Committing only switches the view back; nothing is stored or sent.
    m_nameText->setVisible(!editing);
    m_editRow->setVisible(editing);
    if (editing) {
        m_nameField->setFocus(Qt::OtherFocusReason);
        // With the old name selected, typing replaces it.
        m_nameField->selectAll();
    } else {
        // The field may hold a new text by now, and this widget is not told of it.
        m_nameText->update();
        // The focus stays on the name, and never falls to a control behind the dialog.
        m_nameText->setFocus(Qt::OtherFocusReason);
    }
}

QCoro::Task<void> PresetSaveDialog::save()
{
    // The flag is never cleared: a dialog saves once, and further clicks on Save while it waits do
    // nothing.
    if (m_saving)
        co_return;
    m_saving = true;
    setEditing(false);
    // The dialog may be deleted while the coroutine is suspended. This pointer lives in the
    // coroutine's frame and then turns null, so after the co_await no member may be touched
    // without testing it first.
    QPointer<PresetSaveDialog> self(this);
    // The name is read before the wait begins and passed as typed, even when empty. Typing during
    // the wait does not change this save.
    co_await m_appState.savePreset(m_presetIndex, m_nameField->text());
    if (self)
        Q_EMIT self->finished();
}

} // namespace qv
