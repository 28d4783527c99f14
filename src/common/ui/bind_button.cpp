/*
 * A click triggers the action, and each change of the action copies its enabled state onto the
 * button.
 */
#include "common/ui/bind_button.h"

#include <QAbstractButton>
#include <QAction>

void BindButton(QAbstractButton* b, QAction* action)
{
    QObject::connect(b, &QAbstractButton::clicked, action, &QAction::trigger);
    b->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::changed, b, [b, action] { b->setEnabled(action->isEnabled()); });
}
