#pragma once

#include <QDate>
#include <QWidget>

class DateInputWidget;
class MButton;

// The date picker shown in a tool widget: day, month and year spin boxes
// with "Apply" and "Cancel". Apply hands the date out and both buttons
// close the picker.
class DateInputDialog : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputDialog(QWidget* parent = nullptr);

    void setYearRange(int minimum, int maximum);
    void setDate(const QDate& date);
    QDate date() const;

    DateInputWidget* dateInputWidget() const { return m_dateInputWidget; }
    MButton* applyButton() const { return m_applyButton; }
    MButton* cancelButton() const { return m_cancelButton; }

signals:
    void accepted(const QDate& date);

private:
    DateInputWidget* m_dateInputWidget;
    MButton* m_applyButton;
    MButton* m_cancelButton;
};
