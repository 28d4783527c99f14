/*
 * Builds a dialog's layout: the pages above a row of buttons, where a stretch pushes the
 * right-hand buttons to the far edge.
 */
#include "common/ui/dialog_layout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

QVBoxLayout* LayOutDialog(QDialog* dialog, QWidget* pages, const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : left) buttons->addWidget(w);
    buttons->addStretch(1);
    for (QWidget* w : right) buttons->addWidget(w);
    // Passing the dialog installs this layout on it.
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    return layout;
}
