/*
 * Provides the two menu actions that save the controller's settings to a JSON file and open such a
 * file for preview. A triggered action runs a file chooser, and the chosen path goes on to saveTo
 * or open, which can also be called directly. Both check for a controller again, since it may
 * leave while the chooser is up. Failures end in a message dialog over the host widget, and a file
 * that reads well ends in the preview dialog. m_folder carries the last folder from one chooser to
 * the next.
 */
#include "app/configuration/configuration_actions.h"

#include "app/configuration/configuration_file_name.h"
#include "app/configuration/configuration_preview_dialog.h"
#include "app/language/sentence_start.h"
#include "app/widgets/message_dialog.h"
#include "app/widgets/modal_overlay.h"
#include "core/configuration/configuration_file.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv {

namespace {

// The shortcuts work wherever the focus is in the window, but not past a
// dialog that is open over it.
bool isDialogOpen(const QWidget *host)
{
    // Looks at direct children of host alone, so an overlay has to be parented to host itself to
    // count. One that exists but is not shown blocks nothing.
    const QList<ModalOverlay *> overlays = host->findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly);
    return std::any_of(overlays.cbegin(), overlays.cend(), [](const ModalOverlay *o) { return o->isVisible(); });
}

} // namespace

ConfigurationActions::ConfigurationActions(SerialManager &serialManager, AppState &appState, QWidget *dialogHost,
                                           QObject *parent)
    : QObject(parent)
    , m_serialManager(serialManager)
    , m_appState(appState)
    , m_dialogHost(dialogHost)
    , m_save(new QAction(this))
    , m_open(new QAction(this))
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    m_save->setShortcut(QKeySequence::Save);
    m_open->setShortcut(QKeySequence::Open);
    for (QAction *action : {m_save, m_open})
        action->setShortcutVisibleInContextMenu(true);
    connect(m_save, &QAction::triggered, this, &ConfigurationActions::chooseFileToSave);
    connect(m_open, &QAction::triggered, this, &ConfigurationActions::chooseFileToOpen);
    connect(&m_serialManager, &SerialManager::changed, this, &ConfigurationActions::refresh);
    connect(&m_appState, &AppState::changed, this, &ConfigurationActions::refresh);
    // The actions stay in the menu while the language may change; only the
    // application hears of it.
    QCoreApplication::instance()->installEventFilter(this);
    // The connections above report later changes only, so the first texts and the first enabled
    // state are set here.
    retranslate();
    refresh();
}

bool ConfigurationActions::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application is handed the events of other objects too, so the check on
    // watched keeps one language switch from setting the texts again for each widget. The event is
    // passed on either way.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

QString ConfigurationActions::fileFilter()
{
    // The patterns are the file dialog's, not words.
    return QStringLiteral("%1 (*.json);;%2 (*)").arg(tr("QV configurations"), tr("All files"));
}

void ConfigurationActions::retranslate()
{
    m_save->setText(tr("Save configuration…"));
    m_open->setText(tr("Open configuration…"));
}

bool ConfigurationActions::hasController() const
{
    return m_serialManager.isConnected() && m_appState.isConnected();
}

void ConfigurationActions::refresh()
{
    const bool enabled = hasController();
    m_save->setEnabled(enabled);
    m_open->setEnabled(enabled);
}

void ConfigurationActions::chooseFileToSave()
{
    // The static chooser below runs its own event loop, so this check holds only until it opens;
    // saveTo asks for the controller again afterwards.
    if (!hasController() || isDialogOpen(m_dialogHost))
        return;
    const QString suggested = QDir(m_folder).filePath(
        suggestedConfigurationFileName(m_appState.deviceInfo().deviceName, QDate::currentDate()));
    const QString path =
        QFileDialog::getSaveFileName(m_dialogHost->window(), tr("Save configuration"), suggested, fileFilter());
    takeBackTheKeyboard();
    if (!path.isEmpty())
        saveTo(path);
}

void ConfigurationActions::chooseFileToOpen()
{
    if (!hasController() || isDialogOpen(m_dialogHost))
        return;
    const QString path =
        QFileDialog::getOpenFileName(m_dialogHost->window(), tr("Open configuration"), m_folder, fileFilter());
    takeBackTheKeyboard();
    if (!path.isEmpty())
        open(path);
}

void ConfigurationActions::takeBackTheKeyboard()
{
    // Not every window manager hands the keyboard back to the window when the
    // chooser closes; the dialog that follows needs it.
    m_dialogHost->window()->activateWindow();
}

void ConfigurationActions::saveTo(const QString &path)
{
    // Remembered before anything can fail, so the next chooser starts here even after a save that
    // did not work.
    m_folder = QFileInfo(path).absolutePath();
    if (!hasController()) {
        MessageDialog::open(m_dialogHost, tr("The configuration was not saved"),
                            {tr("The controller went away before it could be saved.")});
        return;
    }
    // The state is read now, not when the chooser opened, so changes made in between are in the
    // file. The failure text gets its full stop here and must come without one.
    if (const Result<void> written = writeConfigurationFile(path, configurationOf(m_appState)); !written)
        MessageDialog::open(
            m_dialogHost, tr("The configuration was not saved"),
            {QDir::toNativeSeparators(path), asSentenceStart(written.failure().text.translated()) + u'.'});
}

void ConfigurationActions::open(const QString &path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!hasController()) {
        MessageDialog::open(m_dialogHost, tr("No controller to compare with"),
                            {shownPath, tr("Connect a controller to open a configuration for it.")});
        return;
    }
    // Set after the controller check but before the reading: a file that turns out to be
    // unreadable still moves the folder, an attempt without a controller does not.
    m_folder = QFileInfo(path).absolutePath();
    Result<Configuration> read = readConfigurationFile(path);
    if (!read) {
        MessageDialog::open(m_dialogHost, tr("This file cannot be opened"),
                            {shownPath, asSentenceStart(read.failure().text.translated()) + u'.',
                             tr("Nothing was sent to the controller.")});
        return;
    }
    // The full path is for display, the bare file name is what the undo menu shows. read is not
    // const, so that the configuration can be moved out of it.
    ConfigurationPreviewDialog::open(m_dialogHost, m_appState, shownPath, QFileInfo(path).fileName(),
                                     std::move(read.value()));
}

} // namespace qv
