#include "reports/generation_driver.h"

#include "common/interaction.h"
#include "reports/report_generator.h"

#include <QElapsedTimer>

#include <stdexcept>

namespace {
constexpr qint64 kTurnMs = 30;
}  // namespace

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
    // Pages are laid out for a short while at each turn: long enough that
    // the turns of the event loop cost little, short enough that the window
    // answers at once.
    bool more = false;
    QElapsedTimer turn;
    turn.start();
    try {
        do more = m_generator.GenerateSlice(1);
        while (more && turn.elapsed() < kTurnMs);
    } catch (const std::exception& e) {
        Stop();
        MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Erreur"), TMsgIcon::Error);
        return;
    }
    if (!more) Stop();
}
