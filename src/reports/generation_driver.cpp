#include "reports/generation_driver.h"

#include "common/interaction.h"
#include "reports/report_generator.h"

#include <stdexcept>

TGenerationDriver::TGenerationDriver(TReportGenerator& generator, QObject* parent)
    : QObject(parent), m_generator(generator)
{
    // A zero timer runs a slice whenever the event queue is empty: the
    // window repaints and takes the user's input between two slices.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TGenerationDriver::slice);
}

void TGenerationDriver::Start()
{
    if (m_generator.Finished()) {
        emit ended();
        return;
    }
    m_timer.start();
}

void TGenerationDriver::Stop()
{
    if (!m_timer.isActive()) return;
    m_timer.stop();
    emit ended();
}

void TGenerationDriver::slice()
{
    bool more = false;
    try {
        more = m_generator.GenerateSlice();
    } catch (const std::exception& e) {
        Stop();
        MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Erreur"), TMsgIcon::Error);
        return;
    }
    if (!more) Stop();
}
