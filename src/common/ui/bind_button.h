#pragma once
// A button that stands for an action of the menus.

class QAbstractButton;
class QAction;

// Makes a button run an action and follow its availability.
void BindButton(QAbstractButton* button, QAction* action);
