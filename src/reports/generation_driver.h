#pragma once
// Runs a report generator a slice at a time from the event loop, so that the
// window showing its pages keeps answering (and shows page 1) while the
// rest is laid out. An error of the rows stops generation with the
// engine's message shown; the pages laid out so far stay.

#include <QObject>
#include <QTimer>

class TReportGenerator;

class TGenerationDriver : public QObject {
    Q_OBJECT
public:
    // The generator must outlive the driver, or the driver be stopped first.
    explicit TGenerationDriver(TReportGenerator& generator, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool Running() const { return m_timer.isActive(); }

signals:
    // Generation is over: complete, failed or stopped.
    void ended();

private:
    void slice();

    TReportGenerator& m_generator;
    QTimer m_timer;
};
