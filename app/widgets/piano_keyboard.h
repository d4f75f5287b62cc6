#pragma once

#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>

namespace qv {

class AppState;
class PianoKey;

// The twelve buttons as one octave of a piano keyboard: seven white keys
// side by side and five black keys on top of them (a click where a black key
// covers a white one goes to the black key). Key i is button i.
class PianoKeyboard : public QWidget {
    Q_OBJECT

public:
    using KeyAction = std::function<void(int buttonIndex)>;

    PianoKeyboard(AppState &appState, KeyAction clickAction, KeyAction secondaryClickAction, QWidget *parent = nullptr);

    PianoKey *key(int buttonIndex) const { return m_keys.at(buttonIndex); }

    // Where key buttonIndex lies in a keyboard of the given size (the keyboard's
    // geometry, the insets included).
    static QRectF keyRect(int buttonIndex, const QSizeF &size);
    static bool isWhiteKey(int buttonIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    AppState &m_appState;
    std::array<PianoKey *, 12> m_keys{};
};

} // namespace qv
