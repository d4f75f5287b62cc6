/*
 * Previews a scale file on the twelve keys and sends the result to the buttons or to a preset. The
 * constructor receives the scale already read, or the failure to read it, and place turns it with
 * the tonic into m_keys or into a refusal. Each change of tonic runs place again, while the target
 * matters only once send runs. The send is a coroutine that may outlast the dialog; when it is
 * through, finished closes the overlay.
 */
#include "app/tuning/tuning_import_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/dropdown.h"
#include "app/widgets/fitted_label.h"
#include "app/widgets/modal_overlay.h"
#include "app/tuning/scale_keys_view.h"
#include "app/tuning/tuning_targets.h"
#include "core/state/app_state.h"
#include "core/tuning/key_names.h"
#include "core/tuning/tuning_edits.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(theme::font(13));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::withOpacity(0xFFFFFFFF, 0.7).name(QColor::HexArgb)));
    return label;
}

// Each item's value is the key's index, 0 to 11, which the list passes on to setTonic.
QList<DropdownItem> tonics()
{
    QList<DropdownItem> items;
    for (int key = 0; key < 12; ++key)
        items.append({keyName(key), key});
    return items;
}

} // namespace

TuningImportDialog::TuningImportDialog(AppState &appState, const QString &path, Result<ScalaScale> scale,
                                       QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_fileName(QFileInfo(path).fileName())
    , m_scale(std::move(scale))
    , m_target(kKeysTarget)
    , m_title(new FittedLabel(QString(), theme::font(16, QFont::DemiBold), Qt::white, Qt::AlignCenter, this))
    , m_tonicList(new Dropdown(this))
    , m_targetList(new Dropdown(this))
    , m_keysView(new ScaleKeysView(this))
    , m_refusal(new QLabel(this))
    , m_buttons(new DialogButtonRow(this))
{
    setObjectName(QStringLiteral("tuningImportDialog"));
    setFixedWidth(maximumWidth);
    setStyleSheet(QStringLiteral("#tuningImportDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    // The title falls back to the file's name when the scale was refused or has an empty
    // description. It reads m_scale because the parameter has been moved from by now.
    m_title->setText(m_scale && !m_scale->description.isEmpty() ? m_scale->description : m_fileName);
    auto *file = new FittedLabel(m_fileName, theme::font(12), theme::withOpacity(0xFFFFFFFF, 0.7), Qt::AlignCenter, this);

    m_tonicList->setFontPixelSize(14);
    m_tonicList->setItems(tonics());
    // A file that is refused has no keys to place from another tonic.
    if (m_scale)
        m_tonicList->setAction([this](int tonic) { setTonic(tonic); });
    m_targetList->setFontPixelSize(14);
    m_targetList->setItems(tuningTargets(appState));
    m_targetList->setAction([this](int target) { setTarget(target); });
    m_targetList->setValue(m_target);

    auto *choices = new QGridLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setHorizontalSpacing(8);
    choices->setVerticalSpacing(6);
    //: The piano key that the scale's first degree (its 1/1) is placed on
    choices->addWidget(fieldLabel(tr("Tonic (1/1)"), this), 0, 0);
    choices->addWidget(m_tonicList, 0, 1);
    //: Where the scale's keys go: the keys or one of the presets
    choices->addWidget(fieldLabel(tr("Into"), this), 1, 0);
    choices->addWidget(m_targetList, 1, 1);
    choices->setColumnStretch(1, 1);

    m_refusal->setWordWrap(true);
    m_refusal->setFont(theme::font(13, QFont::DemiBold));
    // lighter(140) multiplies the HSV value by 1.4. For this red that is 210 × 1.4 = 294, above
    // the limit of 255, so Qt takes the excess off the saturation and the text turns paler as well
    // as brighter.
    m_refusal->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgb(theme::activeRed).lighter(140).name()));
    m_refusal->setTextFormat(Qt::PlainText);
    //: Sends the scale's keys to the controller
    m_buttons->saveButton()->setText(tr("Send"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(file);
    layout->addLayout(choices);
    layout->addWidget(m_keysView);
    layout->addWidget(m_refusal);
    layout->addWidget(m_buttons);

    // The lambda drops the returned task. A QCoro task starts at once and runs on without its
    // handle, so the sending is not cut short.
    connect(m_buttons, &DialogButtonRow::saveClicked, this, [this] { send(); });
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &TuningImportDialog::finished);
    // Runs place for the first time, which sets the visibility and the texts of the widgets built
    // above; it therefore comes last.
    setTonic(0);
}

TuningImportDialog *TuningImportDialog::open(QWidget *host, AppState &appState, const QString &path)
{
    // A failed read travels inside the Result, so the dialog opens in that case too and shows the
    // reason.
    auto *dialog = new TuningImportDialog(appState, path, readScalaFile(path));
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &TuningImportDialog::finished, overlay, &ModalOverlay::close);
    return dialog;
}

void TuningImportDialog::setTonic(int tonic)
{
    m_tonic = tonic;
    m_tonicList->setValue(tonic);
    place();
}

// The keys do not depend on where they go, so nothing is placed anew here.
void TuningImportDialog::setTarget(int target)
{
    m_target = target;
    m_targetList->setValue(target);
}

void TuningImportDialog::place()
{
    // A failure to read and a failure to place end up in the same Result, so the lines below treat
    // both as one refusal. With a readable scale the outcome can differ from one tonic to the
    // next, which is why every state is set both ways.
    const Result<TwelveKeys> keys = m_scale ? placeOnKeys(*m_scale, m_tonic) : Result<TwelveKeys>(m_scale.failure());
    // Emptied on a refusal, so that send cannot use the keys of an earlier tonic.
    m_keys = keys ? std::optional<TwelveKeys>(*keys) : std::nullopt;
    m_keysView->setVisible(bool(keys));
    m_refusal->setVisible(!keys);
    m_refusal->setText(keys ? QString() : keys.failure().text.translated());
    // A refused file has nothing to send: the dialog only closes.
    m_buttons->saveButton()->setEnabled(bool(keys));
    m_buttons->saveButton()->setVisible(bool(keys));
    m_buttons->cancelButton()->setText(keys ? tr("Cancel") : tr("Close"));
    if (keys)
        m_keysView->setKeys(*keys);
}

QCoro::Task<void> TuningImportDialog::send()
{
    // Stops a second send while the first is still waiting, and a send with no keys placed.
    if (m_sending || !m_keys)
        co_return;
    // Set before the first co_await, because the event loop runs during the wait and could deliver
    // another click.
    m_sending = true;
    m_buttons->saveButton()->setEnabled(false);
    // The dialog can be cancelled and deleted during the wait; the QPointer then becomes null, and
    // no member may be touched after that.
    QPointer<TuningImportDialog> self(this);
    const ActionName import{ActionName::Kind::import, m_fileName};
    // Only the way to the buttons is awaited. For a preset the coroutine goes straight on, and
    // finished is emitted within the same call.
    if (m_target == kKeysTarget)
        co_await sendToButtons(m_appState, *m_keys, import);
    else
        sendToPreset(m_appState, m_target, *m_keys, import);
    if (self)
        Q_EMIT self->finished();
}

} // namespace qv
