#pragma once

#include <QDate>
#include <QLocale>
#include <QWidget>

class MButton;
class MLabel;

// A date shown as text with a calendar button that opens a date picker over
// the window (one picker per date edit; a second click raises it).
class MDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit MDateEdit(QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    // The years the picker offers.
    void setYearRange(int minimum, int maximum);
    // An empty format means the locale's long date format.
    void setFormat(const QString& format);
    void setFormat(QLocale::FormatType format);
    // Hides the calendar button and ignores picker results.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    MLabel* label() const { return m_label; }
    MButton* button() const { return m_button; }

public slots:
    void refresh();
    void onDateInputDialogAccepted(const QDate& date);

signals:
    void dateChanged(const QDate& date);

private slots:
    void popupDateInputDialog();

private:
    QDate m_date;
    int m_minYear = 1970;
    int m_maxYear = 2100;
    QString m_format;
    bool m_readOnly = false;
    MLabel* m_label;
    MButton* m_button;
};
