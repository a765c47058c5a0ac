/*
 * Keeps one date in step with three spin boxes. Each box reports to its own handler, which
 * rebuilds m_date and emits changed. A new month or year first refits the day box through
 * fitDayRange, and that can call onDayChanged in the middle of the handler, so the order of steps
 * in these handlers matters.
 */
#include "qtaux_widgets_middle/date_time_duration/impl/DateInputWidget.h"

#include "qtaux_widgets_middle/date_time_duration/impl/MonthSpinBox.h"

#include "qtaux_gui/DpiInfo.h"

#include <QBoxLayout>
#include <QTimer>

DateInputWidget::DateInputWidget(QWidget* parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
    , m_daySpinBox(new MSpinBox(this))
    , m_monthSpinBox(new date_time_duration_impl::MonthSpinBox(this))
    , m_yearSpinBox(new MSpinBox(this))
{
    m_daySpinBox->setOrientation(Qt::Vertical);
    m_daySpinBox->setReadOnly(false);
    m_daySpinBox->setEditable(true);
    m_daySpinBox->setRange(1, m_date.daysInMonth());
    m_daySpinBox->setValue(m_date.day());
    m_daySpinBox->setWrapping(true);

    m_monthSpinBox->setEditable(true);
    m_monthSpinBox->setValue(m_date.month());

    m_yearSpinBox->setOrientation(Qt::Vertical);
    m_yearSpinBox->setReadOnly(false);
    m_yearSpinBox->setEditable(true);
    m_yearSpinBox->setRange(1970, 2100);
    m_yearSpinBox->setValue(m_date.year());
    m_yearSpinBox->setWrapping(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledX(6));
    layout->addWidget(m_daySpinBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_monthSpinBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_yearSpinBox, 0, Qt::AlignVCenter);

    // Connected after the boxes have their first values, so that filling them does not run the
    // handlers; m_date already holds today.
    connect(m_daySpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onDayChanged);
    connect(m_monthSpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onMonthChanged);
    connect(m_yearSpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onYearChanged);

    // Focus is set from the event loop, after the code that creates and places the widget has run.
    // With this as context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] { m_daySpinBox->setFocus(Qt::OtherFocusReason); });
}

MSpinBox* DateInputWidget::monthSpinBox() const
{
    return m_monthSpinBox;
}

void DateInputWidget::setYearRange(int minimum, int maximum)
{
    m_yearSpinBox->setRange(minimum, maximum);
}

// The day goes last because year and month decide its range: going from 10 February to 31 March,
// the day box would still end at 28 or 29 if it were set first.
void DateInputWidget::setDate(const QDate& date)
{
    m_yearSpinBox->setValue(date.year());
    m_monthSpinBox->setValue(date.month());
    m_daySpinBox->setValue(date.day());
}

void DateInputWidget::onDayChanged(int day)
{
    m_date = QDate(m_date.year(), m_date.month(), day);
    emit changed();
}

// The range is fitted while m_date still has the old month, so the date stays valid throughout.
// From 31 January 2023 to February, the day box drops to 28, onDayChanged stores 28 January, and
// the last step makes 28 February. That is why the day is read from m_date again, and why changed
// can be emitted twice.
void DateInputWidget::onMonthChanged(int month)
{
    const int day = m_date.day();
    fitDayRange(QDate(m_date.year(), month, 1).daysInMonth(), day);
    m_date = QDate(m_date.year(), month, m_date.day());
    emit changed();
}

void DateInputWidget::onYearChanged(int year)
{
    const int day = m_date.day();
    // Matters for 29 February: moving from 2024 to 2023 lowers the day to 28. Day 1 is used for
    // the lookup because it exists in any month.
    fitDayRange(QDate(year, m_date.month(), 1).daysInMonth(), day);
    m_date = QDate(year, m_date.month(), m_date.day());
    emit changed();
}

void DateInputWidget::fitDayRange(int daysInMonth, int day)
{
    m_daySpinBox->setMinimum(1);
    m_daySpinBox->setMaximum(daysInMonth);
    m_daySpinBox->setValue(qBound(1, day, daysInMonth));
}
