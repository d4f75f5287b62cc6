#pragma once

#include "simulator/simulated_device.h"
#include "tests/support/serial_test_bed/serial_test_bed.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace qv::testbed {

// The editor as a program of its own against a simulated controller: the
// controller sends reports while connected and is unplugged and plugged back
// every few seconds, and the editor's resident memory is sampled meanwhile.
// The editor starts as a new user's would, with a home folder of its own.
class EditorSoakRun : public QObject {
    Q_OBJECT

public:
    EditorSoakRun(QString editorProgram, int durationSeconds, int connectedSeconds, int sampleSeconds,
                  int reportsPerSecond, QObject *parent = nullptr);

    void start();
    // Zero when the run went through and the editor was still running at its end.
    int exitCode() const { return m_exitCode; }

Q_SIGNALS:
    void finished();

private:
    void readEditorOutput();
    void noteConnected();
    void unplugAndReplug();
    void sendReport();
    void sample();
    void finish();
    void printSummary();

    const QString m_editorProgram;
    const int m_durationSeconds;
    const int m_connectedSeconds;
    const int m_sampleSeconds;
    SerialTestBed m_bed;
    sim::SimulatedDevice m_device;
    SimulatedPort *m_port = nullptr;
    QTemporaryDir m_home;
    QProcess m_editor;
    QByteArray m_editorOutput;

    QTimer m_reportTimer;
    QTimer m_unplugTimer;
    QTimer m_sampleTimer;
    QElapsedTimer m_clock;

    struct Sample {
        qint64 seconds;
        long residentKb;
        int connects;
    };
    std::vector<Sample> m_samples;
    int m_connects = 0;
    int m_unplugs = 0;
    int m_reportIndex = 0;
    int m_exitCode = 0;
    bool m_finished = false;
};

} // namespace qv::testbed
