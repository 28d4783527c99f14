#pragma once
// Acting on a modal dialog from a test: the dialog runs its own event loop,
// so the test hands over what to do with it before opening it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs act on the next modal window of type T once it is shown; gives up
// after about two seconds (the test then sees the dialog's default result
// only if the dialog closes some other way, so callers check what act saw).
template <typename T>
void WhenModal(std::function<void(T*)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) act(w);
        else if (triesLeft > 0) WhenModal<T>(act, triesLeft - 1);
    });
}
