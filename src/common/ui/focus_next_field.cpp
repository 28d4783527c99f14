#include "common/ui/focus_next_field.h"

#include <QWidget>

namespace {

// Enabled and visible with every parent up to its window. The window itself
// is left out, so that the answer is the same before the window is shown
// (isVisible() would be false for every field then).
bool canTakeFocus(const QWidget* field)
{
    if (!field) return false;
    const QWidget* window = field->window();
    return field->isEnabledTo(nullptr) && (field == window || field->isVisibleTo(window));
}

qsizetype indexOfSender(const QWidget* sender, const QList<QWidget*>& fields)
{
    if (!sender) return -1;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i] == sender) return i;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i] && fields[i]->isAncestorOf(sender)) return i;
    return -1;
}

}  // namespace

bool FocusNextField(QWidget* sender, int key, const QList<QWidget*>& fields)
{
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    const bool backward = key == Qt::Key_Up;
    if (!forward && !backward) return false;

    const qsizetype from = indexOfSender(sender, fields);
    if (from < 0) return false;
    const qsizetype n = fields.size();

    QWidget* target = nullptr;
    if (forward) {
        for (qsizetype step = 1; step < n && !target; ++step) {
            QWidget* candidate = fields[(from + step) % n];
            if (canTakeFocus(candidate)) target = candidate;
        }
    } else {
        for (qsizetype i = from - 1; i >= 0 && !target; --i)
            if (canTakeFocus(fields[i])) target = fields[i];
    }
    if (!target || target == fields[from]) return false;

    // The Tab reasons make a line edit select its whole text, as it does
    // when the user tabs into it, so that typing replaces the old value.
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
