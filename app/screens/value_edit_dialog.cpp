/*
 * Builds a modal keypad for one button's value, takes input from mouse and keyboard, and saves the
 * result through AppState. Clicks and typed keys end in the same three operations (digit, sign,
 * clear), which change only m_typed and m_negative and then redraw. An empty m_typed means that
 * nothing has been entered; both the display and the saved number then come from the starting
 * value. Saving is a coroutine: it waits for AppState and then emits finished(), which open() has
 * tied to closing the overlay.
 */
#include "app/screens/value_edit_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/icons.h"
#include "app/widgets/modal_overlay.h"
#include "core/state/app_state.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

// Index i is the key at row i / 3, column i % 3, and also its slot in m_keys, so the order here is
// the layout: "-" at index 9 starts the fourth row. A click acts on the label too, so all but the
// two signs must parse as a digit.
const std::array<QString, 12> keyLabels = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("+"),
};

// Three keys and two gaps take 3 × 68 + 2 × 8 = 220 pixels, exactly maximumWidth (260) less the
// layout's side margins of 20 each. Change these numbers together.
constexpr int keyWidth = 68;
constexpr int keyHeight = keyWidth / 2;
constexpr int keyGap = 8;

// The small clear button at the display's top right: a backspace symbol in
// dim white.
class ClearButton : public QAbstractButton {
public:
    explicit ClearButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(28, 24);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The highlight also marks keyboard focus, since Tab can reach this button; pressing
        // doubles its alpha from 18 to 36.
        if (underMouse() || isDown() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, isDown() ? 36 : 18));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        icons::paint(painter, icons::Glyph::backspace, QRectF(rect()).adjusted(4, 2, -4, -2), theme::dimText());
    }
};

// The digit a key types: 0 to 9 in the Latin digits or in any other
// script's decimal digits (Arabic-Indic and Persian keyboards type their own).
std::optional<int> typedDigit(const QKeyEvent &event)
{
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    // Other scripts' digits can come with a key code outside Key_0 to Key_9, so the typed
    // character decides: U+0663 gives 3.
    const QString text = event.text();
    if (text.size() == 1 && text.front().category() == QChar::Number_DecimalDigit)
        return text.front().digitValue();
    return std::nullopt;
}

} // namespace

ValueEditDialog::ValueEditDialog(AppState &appState, int buttonIndex, qint64 startingValue, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_buttonIndex(buttonIndex)
    , m_startingValue(startingValue)
    , m_negative(startingValue < 0)
    , m_display(new QLabel(this))
    , m_clear(new ClearButton(this))
    , m_buttons(nullptr)
{
    setObjectName(QStringLiteral("valueEditDialog"));
    setFixedWidth(maximumWidth);
    // Holds the focus at opening, so that typed keys reach the keypad.
    setFocusPolicy(Qt::ClickFocus);
    // The selector names this object, so the panel's background and radius do not spread to the
    // widgets inside it.
    setStyleSheet(QStringLiteral("#valueEditDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    m_display->setTextFormat(Qt::PlainText);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setFont(theme::font(22, QFont::Bold));
    m_display->setStyleSheet(QStringLiteral("color: white; background: rgba(0,0,0,0.22); border-radius: 8px;"));
    m_display->setFixedHeight(48);

    // The number and its keypad read left to right in every language, as on
    // a calculator; the clear button stays at the number's end.
    auto *displayArea = new QWidget(this);
    displayArea->setLayoutDirection(Qt::LeftToRight);
    auto *displayLayout = new QGridLayout(displayArea);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(m_display, 0, 0);
    displayLayout->addWidget(m_clear, 0, 0, Qt::AlignTop | Qt::AlignRight);
    // The label and the clear button share grid cell (0, 0); raised, the button is painted over
    // the label and gets the clicks.
    m_clear->raise();

    auto *keypadArea = new QWidget(this);
    keypadArea->setLayoutDirection(Qt::LeftToRight);
    auto *keypad = new QGridLayout(keypadArea);
    keypad->setContentsMargins(0, 0, 0, 0);
    keypad->setHorizontalSpacing(keyGap);
    keypad->setVerticalSpacing(keyGap);
    for (int i = 0; i < int(keyLabels.size()); ++i) {
        auto *button = new QPushButton(keyLabels[i], keypadArea);
        button->setFixedSize(keyWidth, keyHeight);
        button->setFont(theme::font(14, QFont::DemiBold));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        // A click leaves the focus on the dialog, where Enter saves.
        button->setFocusPolicy(Qt::TabFocus);
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 8px; }"
                           "QPushButton:hover { background: %2; }"
                           "QPushButton:pressed { background: %3; }")
                .arg(QColor::fromRgb(theme::keyDark).name(), QColor::fromRgb(theme::keyDark).lighter(135).name(),
                     QColor::fromRgb(theme::keyDark).lighter(170).name()));
        keypad->addWidget(button, i / 3, i % 3);
        m_keys[i] = button;
        const QString label = keyLabels[i];
        connect(button, &QPushButton::clicked, this, [this, label] {
            if (label == u"-" || label == u"+")
                toggleSign();
            else
                pressDigit(label.toInt());
        });
    }

    // Made after the keypad, so that Tab reaches the keys first.
    m_buttons = new DialogButtonRow(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(displayArea);
    layout->addWidget(keypadArea);
    layout->addWidget(m_buttons);

    connect(m_clear, &QAbstractButton::clicked, this, &ValueEditDialog::clear);
    // The lambda drops the returned task. The coroutine runs on without it, and save() itself
    // allows for the dialog being deleted meanwhile.
    connect(m_buttons, &DialogButtonRow::saveClicked, this, [this] { save(); });
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &ValueEditDialog::finished);
    redraw();
}

ValueEditDialog *ValueEditDialog::open(QWidget *host, AppState &appState, int buttonIndex, qint64 startingValue)
{
    auto *dialog = new ValueEditDialog(appState, buttonIndex, startingValue);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &ValueEditDialog::finished, overlay, &ModalOverlay::close);
    dialog->setFocus(Qt::OtherFocusReason);
    return dialog;
}

void ValueEditDialog::keyPressEvent(QKeyEvent *event)
{
    // Numeric-pad digits carry KeypadModifier and "+" needs Shift on many layouts, so these two
    // are ignored. With any other modifier, such as Ctrl, the event goes to the base class and
    // enters nothing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (modifiers != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (const std::optional<int> digit = typedDigit(*event))
        pressDigit(*digit);
    else if (key == Qt::Key_Minus || key == Qt::Key_Plus)
        toggleSign();
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        clear();
    else {
        // Enter and Escape go on to the overlay: "Save" is its default button.
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Appends a digit while the result stays at most 99; a lone "0" is replaced, so no leading zero
// builds up. Pressing 4, 2, 7 shows 4, then 42, then 0: 427 is over the limit, and the 7 is not
// kept. The first digit replaces the starting value but keeps the current sign, so 7 typed over -5
// gives -7.
void ValueEditDialog::pressDigit(int digit)
{
    const QString candidate = m_typed == u"0" ? QString::number(digit) : m_typed + QString::number(digit);
    if (candidate.toInt() <= 99) {
        m_typed = candidate;
    } else {
        // A third digit starts again from zero, positive.
        m_typed = QStringLiteral("0");
        m_negative = false;
    }
    redraw();
}

// Both sign keys flip, so "+" makes a positive number negative. Before the first digit the display
// stays the same, but the flip is remembered: from 5, "-" and then 7 gives -7.
void ValueEditDialog::toggleSign()
{
    m_negative = !m_negative;
    redraw();
}

// Sets "0" rather than an empty string: empty would bring the starting value back, while "0" makes
// "Save" send 0.
void ValueEditDialog::clear()
{
    m_typed = QStringLiteral("0");
    m_negative = false;
    redraw();
}

bool ValueEditDialog::displaysNegative() const
{
    return m_typed.isEmpty() ? m_startingValue < 0 : m_negative;
}

// Zero is shown without a sign even while m_negative is set; the sign appears once a digit other
// than 0 follows.
QString ValueEditDialog::displayValue() const
{
    QString magnitude = m_typed;
    if (magnitude.isEmpty()) {
        // The starting value's digits without its sign (no overflow at the 64-bit minimum).
        magnitude = QString::number(m_startingValue);
        if (magnitude.startsWith(QLatin1Char('-')))
            magnitude.remove(0, 1);
    }
    if (displaysNegative() && magnitude != u"0")
        return QLatin1Char('-') + magnitude;
    return magnitude;
}

qint64 ValueEditDialog::valueToSave() const
{
    // Nothing typed: the starting value itself, whatever the sign keys did.
    if (m_typed.isEmpty())
        return m_startingValue;
    const qint64 magnitude = m_typed.toLongLong();
    return m_negative ? -magnitude : magnitude;
}

QPushButton *ValueEditDialog::key(const QString &text) const
{
    for (int i = 0; i < int(keyLabels.size()); ++i) {
        if (keyLabels[i] == text)
            return m_keys[i];
    }
    return nullptr;
}

void ValueEditDialog::redraw()
{
    m_display->setText(displayValue());
}

QCoro::Task<void> ValueEditDialog::save()
{
    // A second press while the device is asked does not send the value again.
    if (m_saving)
        co_return;
    // Stays set, because the dialog finishes after its one save.
    m_saving = true;
    // The dialog may be deleted while the coroutine is suspended; the guarded pointer then reads
    // null and finished() is not emitted. After the co_await, no member may be used without this
    // check.
    QPointer<ValueEditDialog> self(this);
    co_await m_appState.setButtonValue(m_buttonIndex, valueToSave());
    if (self)
        Q_EMIT self->finished();
}

} // namespace qv
