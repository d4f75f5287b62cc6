#pragma once

#include "app/update/update_phase_view.h"
#include "core/update/update_sequence.h"

#include <QColor>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace qv {

class AppState;
class SerialManager;

// The firmware update as the user sees it: shows the phases of its
// UpdateSequence, which checks for a newer version when the dialog is first
// shown and installs it on "Update". The watchdog reconnects the device
// afterwards.
class UpdateDialog : public QWidget {
    Q_OBJECT

public:
    using Phase = UpdateSequence::Phase;

    UpdateDialog(SerialManager &serialManager, AppState &appState, const QUrl &updateServerBaseUrl,
                 QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Shows the dialog modally over host, where a click outside does nothing,
    // and returns it; it deletes itself when closed.
    static UpdateDialog *open(QWidget *host, SerialManager &serialManager, AppState &appState,
                              const QUrl &updateServerBaseUrl);
    // The same dialog for a controller that already waits in its boot loader
    // on `bootPort`: it writes `image` there at once, from the `flashing`
    // phase on. `source` names the image in the update log.
    static UpdateDialog *openBootLoaderInstall(QWidget *host, SerialManager &serialManager, AppState &appState,
                                               const QString &bootPort, const QByteArray &image, const QString &source);

    // A label on the left and a value on the right.
    static QWidget *infoRow(const QString &label, const QString &value, const QColor &valueColor = Qt::white);

    // A close request from outside the dialog's buttons: refused while
    // checking or flashing.
    void requestBack();

    UpdateSequence &sequence() const { return *m_sequence; }
    Phase phase() const { return m_sequence->phase(); }
    // The sequence's message, esptool's latest line included; once esptool
    // writes, the view shows the status and its own progress line instead.
    QString message() const { return m_sequence->message().translated(); }
    QString logPath() const { return m_sequence->logPath(); }

    UpdatePhaseView *view() const { return m_view; }

Q_SIGNALS:
    // The phase or the message changed, and the dialog was redrawn.
    void changed();
    // "Close" or "Cancel", or an accepted back request; the overlay closes on it.
    void finished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the dialog modally over host, where a click outside does nothing.
    static void present(QWidget *host, UpdateDialog *dialog);
    void showWritten(int percent);
    void render();

    UpdateSequence *m_sequence;
    UpdatePhaseView *m_view;
    bool m_checkStarted = false;
    // How much of the firmware esptool has written, once it has said.
    std::optional<int> m_writtenPercent;
};

} // namespace qv
