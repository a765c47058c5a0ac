#pragma once

#include <QDate>
#include <QWidget>

class MSpinBox;

namespace date_time_duration_impl {
class MonthSpinBox;
}

// Three spin boxes for day, month (by name) and year that always make a
// valid date: the day's range follows the month and the year.
class DateInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputWidget(QWidget* parent = nullptr);

    void setYearRange(int minimum, int maximum);
    void setDate(const QDate& date);
    QDate date() const { return m_date; }

    MSpinBox* daySpinBox() const { return m_daySpinBox; }
    MSpinBox* monthSpinBox() const;
    MSpinBox* yearSpinBox() const { return m_yearSpinBox; }

signals:
    void changed();

private slots:
    void onDayChanged(int day);
    void onMonthChanged(int month);
    void onYearChanged(int year);

private:
    void fitDayRange(int daysInMonth, int day);

    QDate m_date;
    MSpinBox* m_daySpinBox;
    date_time_duration_impl::MonthSpinBox* m_monthSpinBox;
    MSpinBox* m_yearSpinBox;
};
