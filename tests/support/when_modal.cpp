/*
 * Keeps a list of pending waits, and each wait has its own 10 ms timer parented to the
 * application. Each tick runs the wait's action on the active modal window when that window is
 * visible and of the expected type. If the deadline passes first, the tick reports a failure and
 * closes the modal windows. A wait leaves the list before its action runs, so it acts at most
 * once. FinishModalWaits fails and drops every wait still pending.
 */
#include "support/when_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TModalWait {
    QByteArray expected;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
    std::chrono::milliseconds wait;
    QDeadlineTimer deadline;
    QTimer* timer = nullptr;
};

// Holds the only owning references, because each timer's slot captures a weak one, so a wait that
// is dropped and released is never checked again.
std::vector<std::shared_ptr<TModalWait>> g_pending;

void drop(const std::shared_ptr<TModalWait>& wait)
{
    g_pending.erase(std::remove(g_pending.begin(), g_pending.end(), wait), g_pending.end());
    wait->timer->stop();
    // Uses deleteLater rather than delete, because drop can run inside this same timer's timeout
    // slot.
    wait->timer->deleteLater();
}

QByteArray describe(const QWidget* w)
{
    return w ? QByteArray("a ").append(w->metaObject()->className()) : QByteArray("none");
}

// Closes the modal windows up, innermost first, so that whatever waits on
// them returns; a window that refuses to close is hidden, which ends a dialog's
// event loop all the same.
void closeModals()
{
    // Handles at most 16 windows, so the loop ends even if a modal window stays active.
    for (int i = 0; i < 16; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        // If reject or close left the window active, hiding it still ends its event loop.
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
}

void check(const std::shared_ptr<TModalWait>& wait)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && wait->matches(modal)) {
        // Dropped before acting: what act does may run an event loop, in
        // which this wait must not fire again.
        drop(wait);
        wait->act(modal);
        return;
    }
    // Before the deadline, a missing or unexpected window just waits for the next tick.
    if (!wait->deadline.hasExpired()) return;
    drop(wait);
    ADD_FAILURE() << "WhenModal: no modal " << wait->expected.constData() << " appeared within "
                  << wait->wait.count() << " ms; modal window up: " << describe(modal).constData()
                  << (modal ? ", closed so that the test can end" : "");
    closeModals();
}

}  // namespace

void StartModalWait(const char* expected, std::function<bool(QWidget*)> matches,
                    std::function<void(QWidget*)> act, std::chrono::milliseconds wait)
{
    auto pending = std::make_shared<TModalWait>();
    pending->expected = expected;
    pending->matches = std::move(matches);
    pending->act = std::move(act);
    pending->wait = wait;
    pending->deadline = QDeadlineTimer(wait);
    pending->timer = new QTimer(qApp);
    QObject::connect(pending->timer, &QTimer::timeout, [weak = std::weak_ptr<TModalWait>(pending)] {
        if (auto wait = weak.lock()) check(wait);
    });
    g_pending.push_back(pending);
    pending->timer->start(10);
}

void FinishModalWaits()
{
    // Loops over a copy because drop erases from g_pending.
    const auto pending = g_pending;
    for (const auto& wait : pending) {
        drop(wait);
        ADD_FAILURE() << "WhenModal: no modal " << wait->expected.constData()
                      << " appeared before the end of the test (no dialog was opened)";
    }
}
