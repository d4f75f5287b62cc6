#pragma once

#include "core/serial/serial_port_info.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace qv {

class AppState;
class SerialManager;

// The connect screen's offer for a controller that waits in its boot loader
// while no update runs (its firmware does not start): what happened, and a
// button that installs the image kept from the last download, or an image
// file of the user's, through the update dialog.
class BootLoaderPanel : public QWidget {
    Q_OBJECT

public:
    BootLoaderPanel(SerialManager &serialManager, AppState &appState, QWidget *parent = nullptr);

    // Looks among the listed ports for a controller in its boot loader and
    // shows itself while there is one.
    void refresh(const QList<SerialPortInfo> &ports);
    bool isWaiting() const { return m_waitingBootLoader.has_value(); }

    QLabel *text() const { return m_text; }
    QPushButton *installButton() const { return m_installButton; }

Q_SIGNALS:
    // Why an install could not start, for the screen to show.
    void failed(const QString &text);
    // An install began; the error shown before it is stale.
    void installStarted();
    // The install put the controller back on its firmware.
    void installed();
    // The install ended otherwise: the ports are worth listing again.
    void installEnded();

protected:
    void changeEvent(QEvent *event) override;

private:
    void installOnBootLoader();
    void chooseImageFile();
    void install(const QByteArray &image, const QString &source);
    // Shows itself or not, and sets its texts in the language of the moment.
    void redraw();

    SerialManager &m_serialManager;
    AppState &m_appState;
    std::optional<QString> m_waitingBootLoader;
    // The model and the version ("V1.3") of the image kept from the last
    // download, when one checks out.
    struct KeptImageLabel {
        QString model;
        QString version;
    };
    std::optional<KeptImageLabel> m_kept;
    QLabel *m_text;
    QPushButton *m_installButton;
};

} // namespace qv
