#pragma once

#include "core/connection/connection_watchdog.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

namespace qv::testbed {

// A long run of the whole serial path: the watchdog keeps a simulated
// controller connected while it sends reports and answers edits, and the
// controller is unplugged and plugged back at random moments.
class SoakRun : public QObject {
    Q_OBJECT

public:
    SoakRun(int durationSeconds, quint32 seed, QObject *parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    void sendReport();
    void startEdit();
    QCoro::Task<void> runEdit(int preset);
    void scheduleUnplug();
    void unplugAndReplug();
    void noteManagerChange();
    void printFigures(const char *when);
    void finish();

    const int m_durationSeconds;
    QRandomGenerator m_random;
    SerialTestBed m_bed;
    sim::SimulatedDevice m_device;
    SerialManager m_manager;
    AppState m_appState;
    ConnectionWatchdog m_watchdog;
    SimulatedPort *m_port = nullptr;

    QTimer m_reportTimer;
    QTimer m_editTimer;
    QTimer m_unplugTimer;
    QTimer m_progressTimer;
    QElapsedTimer m_clock;

    bool m_editPending = false;
    bool m_wasConnected = false;
    int m_editsSent = 0;
    int m_editsConfirmed = 0;
    int m_editsRefused = 0;
    int m_reportsSent = 0;
    int m_unplugs = 0;
    int m_connects = 0;
    long m_startRssKb = 0;
};

} // namespace qv::testbed
