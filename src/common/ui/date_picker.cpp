#include "common/ui/date_picker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

TDatePicker::TDatePicker(const QDate& date, QWidget* parent) : QDateEdit(date, parent), m_chosen(date)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // The calendar moves the date as the user walks through it: only its closing settles the choice.
    calendarWidget()->window()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, &TDatePicker::Settle);
}

void TDatePicker::ShowCalendar()
{
    // The editor opens its calendar only on a press of its arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

bool TDatePicker::CalendarOpen() const
{
    const QCalendarWidget* calendar = calendarWidget();
    return calendar && calendar->window() != window() && calendar->window()->isVisible();
}

void TDatePicker::Settle()
{
    if (CalendarOpen() || date() == m_chosen) return;
    m_chosen = date();
    emit DateChosen(m_chosen);
}

void TDatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_F4 || key == Qt::Key_Space || key == Qt::Key_Select ||
                       ((key == Qt::Key_Down || key == Qt::Key_Up) && (event->modifiers() & Qt::AltModifier));
    if (opens) {
        ShowCalendar();
        event->accept();
        return;
    }
    // Typing, stepping and deleting would change the date: the keys go to the window instead.
    event->ignore();
}

void TDatePicker::wheelEvent(QWheelEvent* event) { event->ignore(); }

bool TDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // After the calendar has finished closing (it may put the first date back).
    if (event->type() == QEvent::Hide) QMetaObject::invokeMethod(this, &TDatePicker::Settle, Qt::QueuedConnection);
    return QDateEdit::eventFilter(watched, event);
}
