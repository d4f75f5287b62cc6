#include "app/tuning/scale_keys_view.h"

#include "app/widgets/piano_key.h"
#include "app/widgets/piano_keyboard.h"

namespace qv {

ScaleKeysView::ScaleKeysView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The keyboard's keys: C stays on the left in every language.
    setLayoutDirection(Qt::LeftToRight);
    setMinimumHeight(sizeHint().height());
    // White keys first, so that the black keys lie above them.
    for (const bool white : {true, false}) {
        for (int i = 0; i < 12; ++i) {
            if (PianoKeyboard::isWhiteKey(i) != white)
                continue;
            auto *key = new PianoKey(white, this);
            key->setFocusPolicy(Qt::NoFocus);
            key->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_keys.at(std::size_t(i)) = key;
        }
    }
}

void ScaleKeysView::setKeys(const TwelveKeys &keys)
{
    for (int i = 0; i < 12; ++i)
        m_keys.at(std::size_t(i))->setState(keys.at(std::size_t(i)).stat, keys.at(std::size_t(i)).value);
}

void ScaleKeysView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (int i = 0; i < 12; ++i)
        m_keys.at(std::size_t(i))->setGeometry(PianoKeyboard::keyRect(i, QSizeF(size())).toRect());
}

} // namespace qv
