/*
 * Builds the application's root widget and what it stands on. appMain() prepares the process-wide
 * parts first, namely theme, window control, accessibility and keyboard filters, and then makes
 * the root and lets it fill the container. The root creates the serial manager, the state that
 * refers to it, and the screens that borrow both; its destructor takes them down in the opposite
 * order.
 */
#include "app/main.h"

#include "app/keyboard/focus_ring.h"
#include "app/keyboard/keyboard_activation.h"
#include "app/native/window_control.h"
#include "app/screens/main_shell.h"
#include "app/screens/screen_stack.h"
#include "app/theme.h"
#include "app/widgets/accessibility_exclusion.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "core/update/kept_image.h"

#include <QApplication>
#include <QVBoxLayout>

namespace qv {

// Members are initialised in the order of their declaration: the state needs the manager, and the
// shell needs both as well as the stored URL, since the parameter has been moved from by then.
QVEditorApp::QVEditorApp(std::unique_ptr<SerialPortBackend> portBackend, QUrl updateServerBaseUrl, QWidget *parent)
    : QWidget(parent)
    , m_updateServerBaseUrl(std::move(updateServerBaseUrl))
    , m_serialManager(portBackend ? std::make_unique<SerialManager>(std::move(portBackend))
                                  : std::make_unique<SerialManager>())
    , m_appState(std::make_unique<AppState>(*m_serialManager))
    , m_screens(new ScreenStack(this))
    , m_shell(new MainShell(*m_serialManager, *m_appState, *m_screens, this, m_updateServerBaseUrl))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_screens);
    m_screens->push(m_shell);

    // The image kept for a controller whose write stopped partway is let go
    // once the controller runs its version; a link is announced once made.
    connect(m_serialManager.get(), &SerialManager::changed, this, [this] {
        // changed also arrives without a link, and the device's model and version are compared
        // only while one is up.
        if (m_serialManager->isConnected())
            KeptImage::discardIfRunning(m_appState->deviceInfo().deviceModel, m_appState->deviceInfo().deviceVersion);
    });
}

// Screens and dialogs go first: they borrow the state and the manager.
QVEditorApp::~QVEditorApp()
{
    // Left to the QWidget destructor, the children would go after the members of this class, and
    // so outlive the state and manager they refer to. Deleting the direct children takes their
    // descendants along.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QVEditorApp *appMain(QWidget *container, AppOptions options)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("QV Editor"));
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        theme::apply(*application);
    WindowControl::attach(options.windowControl);
    excludeFromAccessibility();
    FocusRing::install();
    KeyboardActivation::install();

    // The options give up their port backend here, as it has a single owner; container becomes the
    // parent and so owns the root.
    auto *root = new QVEditorApp(std::move(options.portBackend), std::move(options.updateServerBaseUrl), container);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    return root;
}

} // namespace qv
