#pragma once
// Acting on a modal dialog from a test: the dialog runs its own event loop,
// so the test hands over what to do with it before opening it:
//
//     WhenModal<TFArticle>([&](TFArticle* w) { ...; w->BOk->click(); });
//     EditArticle(...);
//
// Every call expects a dialog. When no visible modal window of type T comes
// within the wait, the test fails saying which dialog it waited for and what
// was up instead, and the modal windows then up are closed, so that the code
// under test returns and the test ends on that failure instead of hanging
// until the CTest timeout. A wait still pending when the test ends (the code
// opened no dialog at all) fails the test then.

#include <QWidget>

#include <chrono>
#include <functional>

constexpr std::chrono::milliseconds kModalWait{5000};

// The untyped part of WhenModal: `matches` tells the expected window from
// others, `act` runs once on it.
void StartModalWait(const char* expected, std::function<bool(QWidget*)> matches,
                    std::function<void(QWidget*)> act, std::chrono::milliseconds wait);

// Fails the running test once for every wait still pending and drops them, so
// that none acts in a later test; the test main calls it as each test ends.
void FinishModalWaits();

template <typename T>
void WhenModal(std::function<void(T*)> act, std::chrono::milliseconds wait = kModalWait)
{
    StartModalWait(
        T::staticMetaObject.className(), [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
        [act](QWidget* w) { act(qobject_cast<T*>(w)); }, wait);
}
