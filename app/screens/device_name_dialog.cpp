/*
 * Builds the small rename form and shows it on a modal overlay. open() creates the dialog, hands
 * it to a ModalOverlay over the host and ties the two together through finished(). Save, and Enter
 * by way of the default button, pass the text to AppState before that signal; Cancel raises it
 * directly, and the overlay closes in either case.
 */
#include "app/screens/device_name_dialog.h"

#include "app/theme.h"
#include "app/widgets/dialog_button_row.h"
#include "app/widgets/modal_overlay.h"
#include "core/state/app_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

// The name is copied into the field once; a change in AppState while the dialog is open does not
// reach it.
DeviceNameDialog::DeviceNameDialog(AppState &appState, const QString &currentName, QWidget *parent)
    : QFrame(parent)
    , m_appState(appState)
    , m_nameField(new QLineEdit(currentName, this))
    , m_buttons(new DialogButtonRow(this))
{
    // The "#deviceNameDialog" selector below matches this object name, so the two must change
    // together; without a match the background and the rounded corners are lost. The selector also
    // keeps that rule off the child widgets.
    setObjectName(QStringLiteral("deviceNameDialog"));
    setFixedWidth(260);
    setStyleSheet(QStringLiteral("#deviceNameDialog { background: %1; border-radius: 12px; }")
                      .arg(QColor::fromRgb(theme::panelGrey).name()));

    auto *title = new QLabel(tr("Rename Device"), this);
    title->setFont(theme::font(14, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: white;"));

    m_nameField->setFont(theme::font(14));
    m_nameField->setAlignment(Qt::AlignCenter);
    m_nameField->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgba(0,0,0,0.25); border: none;"
                                              " border-bottom: 1px solid rgba(255,255,255,0.54); padding: 6px 4px; }"
                                              "QLineEdit:focus { border-bottom: 2px solid %1; }")
                                   .arg(QColor::fromRgb(theme::seedColour).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(m_nameField);
    layout->addWidget(m_buttons);

    connect(m_buttons, &DialogButtonRow::saveClicked, this, &DeviceNameDialog::save);
    connect(m_buttons, &DialogButtonRow::cancelClicked, this, &DeviceNameDialog::finished);
}

DeviceNameDialog *DeviceNameDialog::open(QWidget *host, AppState &appState, const QString &currentName)
{
    auto *dialog = new DeviceNameDialog(appState, currentName);
    auto *overlay = new ModalOverlay(host, dialog, ModalOverlay::OutsideClick::cancels);
    // Enter in the name field saves.
    overlay->setDefaultButton(dialog->buttons()->saveButton());
    connect(dialog, &DeviceNameDialog::finished, overlay, &ModalOverlay::close);
    // Typing goes to the name at once, without a click into the field first.
    dialog->m_nameField->setFocus();
    return dialog;
}

void DeviceNameDialog::save()
{
    // Trimming and ignoring a blank name are AppState's business.
    m_appState.setDeviceName(m_nameField->text());
    // Sent whatever the setter made of the text, so a blank name closes the dialog too. It comes
    // last because the dialog goes away with the overlay that this closes.
    Q_EMIT finished();
}

} // namespace qv
