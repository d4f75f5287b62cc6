#pragma once

#include "tests/support/serial_test_bed/serial_test_bed.h"
#include "tests/support/serial_test_bed/simulated_controller.h"
#include "tests/support/update_servers/https_fixture.h"
#include "tests/support/update_servers/mariadb_fixture.h"

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace qv {
class QVEditorApp;
class UpdateDialog;
} // namespace qv

// Everything a firmware update meets, on this machine: the update database
// and HTTPS server with a test image, the simulated controller on the
// serial test bed, the stand-in esptool, and the editor pointed at them. It
// then clicks through the update like a user, slowly enough to watch.
class UpdateRehearsal : public QObject {
    Q_OBJECT

public:
    // Without esptool, the update must stop before it touches the controller.
    enum class Esptool { standIn, none };

    UpdateRehearsal(QString installedVersion, QString availableVersion, Esptool esptool, QObject *parent = nullptr);

    // Empty on success, else what could not be set up.
    QString start(QWidget *window);

private:
    void say(const QString &text);
    void onControllerConnected();
    void followDialog(qv::UpdateDialog *dialog);

    const QString m_installedVersion;
    const QString m_availableVersion;
    const Esptool m_esptool;
    MariaDbFixture m_database;
    HttpsFixture m_https;
    QTemporaryDir m_tree;
    std::unique_ptr<qv::testbed::SerialTestBed> m_bed;
    std::unique_ptr<qv::testbed::SimulatedController> m_controller;
    qv::QVEditorApp *m_app = nullptr;
    bool m_updated = false;
};
