/*
 * Shows the harmony settings held in AppState and sends each choice back there. The constructor
 * builds the controls, then retranslate() sets the texts and the channel items and ends in
 * redraw(), which fills everything from the current state. A click or a list choice only calls a
 * setter; what the page shows follows when AppState emits changed(). A language change takes the
 * same way through retranslate() and redraw().
 */
#include "app/screens/harmony_page.h"

#include "app/keyboard/tab_order.h"
#include "app/theme.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/mode_button.h"
#include "app/widgets/toggle_button.h"
#include "core/state/app_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>
#include <optional>

namespace qv {

namespace {

constexpr int kRowHeight = 50;
constexpr int kListHeight = 50;
constexpr int kVoiceListWidth = 130;
constexpr int kKeyListWidth = 130;
constexpr int kScaleListWidth = 200;
constexpr int kGroupGap = 40;
constexpr int kLabelGap = 14;
constexpr int kVoiceGap = 18;
constexpr int kChannelCount = 16;

QLabel *makeLabel()
{
    auto *label = new QLabel;
    // Keeps Qt from reading a translated text as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(16, QFont::Medium));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(theme::dimText().name(QColor::HexArgb)));
    return label;
}

Dropdown *makeList(int width)
{
    auto *list = new Dropdown;
    list->setFixedSize(width, kListHeight);
    return list;
}

// The model keeps 64-bit numbers; the lists carry int values. A number that
// does not fit matches no item rather than a truncated one.
std::optional<int> asItemValue(qint64 number)
{
    // The comparison is made in 64 bits, before the cast. 2147483647 still passes, while
    // 2147483648 gives no value instead of wrapping to a negative int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// An item's value is its position in names, the same number the key and scale indexes hold and
// their setters receive. Choosing the second name sends 1, and two equal names stay apart.
QList<DropdownItem> positionItems(const QStringList &names)
{
    QList<DropdownItem> items;
    items.reserve(names.size());
    for (int i = 0; i < names.size(); ++i)
        items.append({names[i], i});
    return items;
}

QList<DropdownItem> noteItems(const QList<qint64> &options)
{
    // The dash comes first with the value -1, which redraw() also uses for a voice that has no
    // note entry. Options 60 and 64 give the values -1, 60 and 64; an empty list leaves the dash
    // alone.
    QList<DropdownItem> items{{QStringLiteral("-"), -1}};
    for (const qint64 option : options) {
        // An option that cannot be carried exactly is not offered.
        if (const auto value = asItemValue(option))
            items.append({QString::number(*value), *value});
    }
    return items;
}

} // namespace

HarmonyPage::HarmonyPage(AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_modeButton(new ModeButton)
    , m_keyList(makeList(kKeyListWidth))
    , m_scaleList(makeList(kScaleListWidth))
    , m_keyLabel(makeLabel())
    , m_scaleLabel(makeLabel())
{
    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->addWidget(m_modeButton);
    topRow->addSpacing(kGroupGap);
    topRow->addWidget(m_keyLabel);
    topRow->addSpacing(kLabelGap);
    topRow->addWidget(m_keyList);
    topRow->addSpacing(kGroupGap);
    topRow->addWidget(m_scaleLabel);
    topRow->addSpacing(kLabelGap);
    topRow->addWidget(m_scaleList);
    topRow->addStretch(1);

    auto *voiceRow = new QHBoxLayout;
    voiceRow->setSpacing(0);
    // Each call also fills its entry in m_voices, so this loop has to run before the tab order and
    // retranslate() use those pointers. The equal stretch shares the width evenly among the
    // columns.
    for (int voice = 0; voice < voiceCount; ++voice)
        voiceRow->addWidget(makeVoiceColumn(voice), 1);

    // The widgets were made without a parent; they become children of this page when their rows
    // join the layout installed here.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 28, 30, 20);
    layout->setSpacing(0);
    layout->addLayout(topRow);
    layout->addSpacing(kGroupGap);
    layout->addLayout(voiceRow);
    layout->addStretch(1);
    m_modeButton->setFixedHeight(kRowHeight);

    // Reading order: the top row, then the voices' rows left to right.
    QList<QWidget *> order = {m_modeButton, m_keyList, m_scaleList};
    for (const VoiceControls &voice : m_voices)
        order.append(voice.toggle);
    // One loop per kind of control makes the focus cross the voices before it moves down a row; a
    // single loop would walk down each column instead.
    for (const VoiceControls &voice : m_voices)
        order.append(voice.noteList);
    for (const VoiceControls &voice : m_voices)
        order.append(voice.channelList);
    chainTabOrder(order);

    connect(m_modeButton, &QAbstractButton::clicked, this,
            [this] { m_appState.setHarmonyMode(!m_appState.harmonyMode()); });
    connect(&m_appState, &AppState::changed, this, &HarmonyPage::redraw);
    // Also does the first redraw, so the page is filled before AppState reports any change.
    retranslate();
}

void HarmonyPage::retranslate()
{
    //: The musical key (tonic) of the harmony, not a piano key
    m_keyLabel->setText(tr("Key"));
    //: The harmony scale, a set of notes
    m_scaleLabel->setText(tr("Scale"));
    // Voices count from 0 in the code and from 1 on screen: voice 0 reads "Harmony 1".
    for (int voice = 0; voice < voiceCount; ++voice)
        //: One of the four harmony voices; %1 is its number
        m_voices.at(voice).label->setText(tr("Harmony %1").arg(voice + 1));
    // Rebuilt from empty, or a second language change would add another sixteen items. The values
    // stay 1 to 16 in any language, so the selected channel still matches.
    m_channelItems.clear();
    for (int channel = 1; channel <= kChannelCount; ++channel)
        //: A MIDI output channel; %1 is its number
        m_channelItems.append({tr("Ch %1").arg(channel), channel});
    // The channel lists and the ON and OFF texts get the new language only through this call.
    redraw();
}

void HarmonyPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QWidget *HarmonyPage::makeVoiceColumn(int voice)
{
    // A reference into the array, so the pointers set here are the ones the accessors, the tab
    // order and redraw() read.
    VoiceControls &controls = m_voices.at(voice);
    controls.toggle = new ToggleButton;
    controls.noteList = makeList(kVoiceListWidth);
    controls.channelList = makeList(kVoiceListWidth);
    controls.label = makeLabel();

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(controls.label);
    layout->addSpacing(kVoiceGap);
    layout->addWidget(controls.toggle);
    layout->addSpacing(kVoiceGap);
    layout->addWidget(controls.noteList);
    layout->addSpacing(kVoiceGap);
    layout->addWidget(controls.channelList);

    // Read at the tap, so that a state the device reported meanwhile counts.
    connect(controls.toggle, &QAbstractButton::clicked, this,
            [this, voice] { m_appState.setHarmonyStat(voice, m_appState.harmonyStats().value(voice) != 1); });
    return column;
}

void HarmonyPage::redraw()
{
    const AppState &state = m_appState;
    const DeviceInfo &info = state.deviceInfo();
    const bool connected = state.isConnected();
    // Lists open only while connected; the buttons work offline on the local state.
    const auto action = [connected](std::function<void(int)> act) {
        // An empty function leaves the list without an action. The connection state is read once
        // per redraw, so the lists follow a connect or disconnect at the next changed().
        return connected ? std::move(act) : std::function<void(int)>();
    };

    m_modeButton->setOn(state.harmonyMode());

    m_keyList->setItems(positionItems(info.keyNames));
    m_keyList->setValue(asItemValue(info.harmonyKeyIndex));
    m_keyList->setAction(action([this](int key) { m_appState.setHarmonyKey(key); }));

    m_scaleList->setItems(positionItems(info.harmonyScales));
    m_scaleList->setValue(asItemValue(info.harmonyScaleIndex));
    m_scaleList->setAction(action([this](int scale) { m_appState.setHarmonyScale(scale); }));

    // Built once, since the voices share the same note options.
    const QList<DropdownItem> notes = noteItems(info.harmonyNoteOptions);
    //: A harmony voice that sounds
    const QString onText = tr("ON");
    //: A harmony voice that is silent
    const QString offText = tr("OFF");
    for (int voice = 0; voice < voiceCount; ++voice) {
        const VoiceControls &controls = m_voices.at(voice);
        // Only 1 counts as on. A voice missing from the stats reads as 0 and shows OFF, and the
        // toggle's click handler tests the value the same way.
        const bool on = state.harmonyStats().value(voice) == 1;
        controls.toggle->setText(on ? onText : offText);
        controls.toggle->setOn(on);

        controls.noteList->setItems(notes);
        controls.noteList->setValue(asItemValue(state.harmonyNoteIndexes().value(voice, -1)));
        // The voice is captured by value because the list calls this long after the loop has
        // ended.
        controls.noteList->setAction(action([this, voice](int note) { m_appState.setHarmonyNote(voice, note); }));

        controls.channelList->setItems(m_channelItems);
        // A voice without a channel entry shows channel 1; a fallback of 0 would match no item, as
        // the values start at 1.
        controls.channelList->setValue(asItemValue(state.harmonyChannels().value(voice, 1)));
        controls.channelList->setAction(
            action([this, voice](int channel) { m_appState.setHarmonyChannel(voice, channel); }));
    }
}

} // namespace qv
