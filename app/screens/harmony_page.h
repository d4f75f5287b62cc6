#pragma once

#include "app/widgets/dropdown.h"

#include <QWidget>

#include <array>

class QLabel;

namespace qv {

class AppState;
class ModeButton;
class ToggleButton;

// The four-voice harmony: the mode switch, the key and scale, and per voice
// its on/off state, note and output channel. Keeps nothing of its own: it is
// redrawn from AppState at every change and every control calls one of
// AppState's harmony setters.
class HarmonyPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int voiceCount = 4;

    explicit HarmonyPage(AppState &appState, QWidget *parent = nullptr);

    ModeButton *modeButton() const { return m_modeButton; }
    Dropdown *keyList() const { return m_keyList; }
    Dropdown *scaleList() const { return m_scaleList; }
    ToggleButton *voiceToggle(int voice) const { return m_voices.at(voice).toggle; }
    Dropdown *noteList(int voice) const { return m_voices.at(voice).noteList; }
    Dropdown *channelList(int voice) const { return m_voices.at(voice).channelList; }

protected:
    void changeEvent(QEvent *event) override;

private:
    struct VoiceControls {
        QLabel *label = nullptr;
        ToggleButton *toggle = nullptr;
        Dropdown *noteList = nullptr;
        Dropdown *channelList = nullptr;
    };

    QWidget *makeVoiceColumn(int voice);
    void retranslate();
    void redraw();

    AppState &m_appState;
    ModeButton *m_modeButton;
    Dropdown *m_keyList;
    Dropdown *m_scaleList;
    QLabel *m_keyLabel;
    QLabel *m_scaleLabel;
    QList<DropdownItem> m_channelItems;
    std::array<VoiceControls, voiceCount> m_voices;
};

} // namespace qv
