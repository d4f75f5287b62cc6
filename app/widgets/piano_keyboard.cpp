#include "app/widgets/piano_keyboard.h"

#include "app/widgets/piano_key.h"
#include "core/state/app_state.h"

#include <QResizeEvent>

namespace qv {

namespace {

constexpr qreal whiteInset = 1.5;
constexpr qreal blackInset = 2;
constexpr qreal blackWidth = 0.6;  // of a white key's width
constexpr qreal blackHeight = 0.6; // of the keyboard's height

// Column of each white key and the boundary number of each black key, by
// button index; -1 where the key is of the other colour.
constexpr std::array<int, 12> whiteColumn = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
constexpr std::array<int, 12> blackBoundary = {-1, 1, -1, 2, -1, -1, 4, -1, 5, -1, 6, -1};

} // namespace

PianoKeyboard::PianoKeyboard(AppState &appState, KeyAction clickAction, KeyAction secondaryClickAction, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
{
    // An instrument: C stays on the left and B on the right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // White keys first, so that the black keys lie above them.
    for (const bool white : {true, false}) {
        for (int i = 0; i < 12; ++i) {
            if (isWhiteKey(i) != white)
                continue;
            auto *key = new PianoKey(white, this);
            connect(key, &QAbstractButton::clicked, this, [clickAction, i] {
                if (clickAction)
                    clickAction(i);
            });
            connect(key, &SecondaryClickButton::secondaryClicked, this, [secondaryClickAction, i] {
                if (secondaryClickAction)
                    secondaryClickAction(i);
            });
            m_keys[i] = key;
        }
    }
    connect(&m_appState, &AppState::changed, this, &PianoKeyboard::refresh);
    refresh();
}

bool PianoKeyboard::isWhiteKey(int buttonIndex)
{
    return whiteColumn.at(buttonIndex) >= 0;
}

QRectF PianoKeyboard::keyRect(int buttonIndex, const QSizeF &size)
{
    const qreal k = size.width() / 7;
    if (isWhiteKey(buttonIndex)) {
        const int j = whiteColumn.at(buttonIndex);
        return QRectF(j * k, 0, k, size.height()).adjusted(whiteInset, whiteInset, -whiteInset, -whiteInset);
    }
    const int d = blackBoundary.at(buttonIndex);
    return QRectF(d * k - 0.3 * k, 0, blackWidth * k, blackHeight * size.height())
        .adjusted(blackInset, 0, -blackInset, 0);
}

void PianoKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (int i = 0; i < 12; ++i)
        m_keys[i]->setGeometry(keyRect(i, QSizeF(size())).toRect());
}

void PianoKeyboard::refresh()
{
    const auto &buttons = m_appState.buttons();
    for (int i = 0; i < 12; ++i)
        m_keys[i]->setState(buttons[i].stat, buttons[i].value);
}

} // namespace qv
