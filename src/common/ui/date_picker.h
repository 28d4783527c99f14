#pragma once
// A date that is chosen, not typed: the day comes from the drop-down calendar
// (or from the program), and DateChosen is told once per completed choice,
// never while the user moves through the calendar.

#include <QDate>
#include <QDateEdit>

class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatePicker(const QDate& date, QWidget* parent = nullptr);

    // Opens the drop-down calendar, as a click on its arrow does.
    void ShowCalendar();

signals:
    void DateChosen(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells DateChosen when the date shown differs from the last one told.
    void Settle();
    bool CalendarOpen() const;

    QDate m_chosen;
};
