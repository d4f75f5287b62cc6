#pragma once

#include "app/update/update_log.h"
#include "app/widgets/update_phase_view.h"

#include <QColor>
#include <QCoroTask>
#include <QUrl>
#include <QWidget>

namespace qv {

class AppState;
class SerialManager;
class UpdateServerService;

// The firmware update as the user sees it, and the sequence behind it: when
// shown it asks the update server whether a newer version exists for the
// connected model; on "Update" it downloads and checks the image, takes the
// device from the application, restarts it into its boot loader and writes
// the image with esptool. The watchdog reconnects the device afterwards.
class UpdateDialog : public QWidget {
    Q_OBJECT

public:
    using Phase = UpdatePhaseView::Phase;

    UpdateDialog(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                 QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Shows the dialog modally over host, where a click outside does nothing,
    // and returns it; it deletes itself when closed.
    static UpdateDialog *open(QWidget *host, SerialManager &serialManager, AppState &appState,
                              const QUrl &updateServerBaseUrl);

    // The version check; started once, when the dialog is first shown.
    QCoro::Task<> check();
    // The install sequence behind "Update"; does nothing outside `confirm`.
    QCoro::Task<> install();
    // A label on the left and a value on the right.
    static QWidget *infoRow(const QString &label, const QString &value, const QColor &valueColor = Qt::white);

    // A close request from outside the dialog's buttons: refused while
    // checking or flashing.
    void requestBack();

    Phase phase() const { return m_phase; }
    const QString &message() const { return m_message; }
    double installedVersion() const { return m_installedVersion; }
    double availableVersion() const { return m_availableVersion; }
    QString logPath() const { return m_log.path(); }

    UpdatePhaseView *view() const { return m_view; }

Q_SIGNALS:
    // The phase or the message changed, and the dialog was redrawn.
    void changed();
    // "Close" or "Cancel", or an accepted back request; the overlay closes on it.
    void finished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPhase(Phase phase, const QString &message);
    void setMessage(const QString &message);
    void showEsptoolLine(const QString &line);
    void render();
    // The sequence has reached a phase it does not leave by itself.
    void endLog();

    SerialManager &m_serialManager;
    AppState &m_appState;
    UpdateServerService *m_service;
    UpdateLog m_log;

    Phase m_phase = Phase::checking;
    QString m_message;
    double m_installedVersion = 0;
    double m_availableVersion = 0;
    bool m_checkStarted = false;
    UpdatePhaseView *m_view;
};

} // namespace qv
