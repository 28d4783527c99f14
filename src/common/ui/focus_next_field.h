#pragma once
// Keyboard movement through the fields of an editor: Enter and Down go
// forward, Up goes back, the way the users of these forms are used to typing
// from one field to the next without Tab.

#include <QList>

class QWidget;

// 'sender' is the control that received the key (a field of the list or a
// control inside one, such as the line edit of an editable combo box).
// Enter/Return and Down move the focus to the next field of 'fields' that is
// enabled and visible, wrapping from the last to the first; Up moves to the
// previous such field and stops at the first. Any other key does nothing.
// Returns true when the focus went to another field, so that the caller can
// consume the key.
bool FocusNextField(QWidget* sender, int key, const QList<QWidget*>& fields);
