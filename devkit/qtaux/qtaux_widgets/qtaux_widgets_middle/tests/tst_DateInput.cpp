/*
 * Tests date entry at three levels: the spin boxes of DateInputWidget, the picker dialog around
 * them, and MDateEdit, which shows a date and opens the picker. A value flows from the edit into
 * the dialog when its button is clicked, and comes back only on Apply. The widget keeps day, month
 * and year a valid date by clamping the day. Expected texts come from QLocale where the display
 * depends on the locale.
 */
#include "qtaux_widgets_middle/date_time_duration/MDateEdit.h"
#include "qtaux_widgets_middle/date_time_duration/impl/DateInputDialog.h"
#include "qtaux_widgets_middle/date_time_duration/impl/DateInputWidget.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "OcTest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace tst_date_input_cpp {

// Sends the keys straight to the line edit inside the box, so no focus or visible window is
// needed. Each event carries its digit as text because QLineEdit inserts the text, not the key
// code. The closing Return commits the input.
void typeInto(MSpinBox* box, const QString& digits)
{
    QLineEdit* text = box->findChild<QLineEdit*>();
    for (const QChar digit : digits) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(text, &event);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(text, &enter);
}

QString shownText(MSpinBox* box)
{
    return box->findChild<QLineEdit*>()->text();
}

} // namespace tst_date_input_cpp

class TestDateInput : public QObject
{
    Q_OBJECT

private slots:
    void monthChangeClampsDay();
    void yearChangeClampsLeapDay();
    void wrappingStaysInField();
    void typedMonthShowsName();
    void yearTakesFourDigits();
    void dateEditText();
    void readOnlyDateEdit();
    void pickerOpensOncePerEdit();
    void pickerStartDate_data();
    void pickerStartDate();
};

void TestDateInput::monthChangeClampsDay()
{
    DateInputWidget widget;
    widget.setDate(QDate(2025, 1, 31));
    QCOMPARE(widget.date(), QDate(2025, 1, 31));
    QSignalSpy spy(&widget, &DateInputWidget::changed);
    widget.monthSpinBox()->stepUp();
    // 31 January moves to 28 February, since 2025 is no leap year. The single step sends changed
    // twice, as both month and day move, so receivers have to expect more than one signal.
    QCOMPARE(widget.date(), QDate(2025, 2, 28));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(widget.daySpinBox()->range(), std::make_pair(1, 28));
}

void TestDateInput::yearChangeClampsLeapDay()
{
    DateInputWidget widget;
    widget.setDate(QDate(2024, 2, 29));
    widget.yearSpinBox()->stepUp();
    QCOMPARE(widget.date(), QDate(2025, 2, 28));
    QCOMPARE(widget.daySpinBox()->range(), std::make_pair(1, 28));
    widget.yearSpinBox()->stepDown();
    // The clamped day is not remembered: going back to 2024 widens the day range to 29 again, but
    // the day stays 28.
    QCOMPARE(widget.date(), QDate(2024, 2, 28));
    QCOMPARE(widget.daySpinBox()->range(), std::make_pair(1, 29));
}

void TestDateInput::wrappingStaysInField()
{
    DateInputWidget widget;
    widget.setDate(QDate(2023, 12, 31));
    widget.monthSpinBox()->stepUp();
    // Stepping past December goes to January of the same year, and stepping past day 31 goes to
    // day 1 of the same month. Neither carries over into the next field.
    QCOMPARE(widget.date(), QDate(2023, 1, 31));
    widget.daySpinBox()->stepUp();
    QCOMPARE(widget.date(), QDate(2023, 1, 1));
}

void TestDateInput::typedMonthShowsName()
{
    using namespace tst_date_input_cpp;
    DateInputWidget widget;
    widget.setDate(QDate(2023, 5, 10));
    typeInto(widget.monthSpinBox(), QStringLiteral("3"));
    QCOMPARE(widget.date(), QDate(2023, 3, 10));
    // A number is typed, but the box shows the short month name after the commit. The name depends
    // on the locale, so it is computed here too.
    QCOMPARE(shownText(widget.monthSpinBox()), QLocale().standaloneMonthName(3, QLocale::ShortFormat));
    typeInto(widget.monthSpinBox(), QStringLiteral("13"));
    // 13 is beyond the last month and ends up as 12.
    QCOMPARE(widget.date().month(), 12);
}

void TestDateInput::yearTakesFourDigits()
{
    DateInputWidget widget;
    widget.setDate(QDate(2023, 5, 10));
    QLineEdit* text = widget.yearSpinBox()->findChild<QLineEdit*>();
    // Five digits are typed without Return, so the check sees the raw text: the fifth is refused
    // and 1999 stays, not 19999.
    for (const char* digit : {"1", "9", "9", "9", "9"}) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_0 + QString::fromLatin1(digit).toInt(), Qt::NoModifier,
                        QString::fromLatin1(digit));
        QApplication::sendEvent(text, &event);
    }
    QCOMPARE(text->text(), QStringLiteral("1999"));
}

void TestDateInput::dateEditText()
{
    MDateEdit edit;
    // A new edit has an empty label. The text for an undefined date appears once refresh() runs.
    QCOMPARE(edit.label()->text(), QString());
    QSignalSpy spy(&edit, &MDateEdit::dateChanged);
    edit.refresh();
    QCOMPARE(edit.label()->text(), QStringLiteral("Undefined"));
    edit.setDate(QDate(2020, 6, 1));
    QCOMPARE(edit.label()->text(), QLocale().toString(QDate(2020, 6, 1), QLocale::LongFormat));
    edit.setDate(QDate(2020, 6, 1));
    // Two calls with the same date give one signal, because the second changes nothing.
    QCOMPARE(spy.size(), 1);
    // A new format is applied to the label at once, without setting the date again.
    edit.setFormat(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(edit.label()->text(), QStringLiteral("2020-06-01"));
}

void TestDateInput::readOnlyDateEdit()
{
    QWidget window;
    auto* edit = new MDateEdit(&window);
    window.show();
    edit->setDate(QDate(2020, 6, 1));
    edit->setReadOnly(true);
    QVERIFY(edit->button()->isHidden());
    // Calls the slot directly, as if a picker had delivered a date. Hiding the button isn't
    // enough, as a result arriving while the edit is read-only must be ignored too.
    edit->onDateInputDialogAccepted(QDate(2021, 1, 1));
    QCOMPARE(edit->date(), QDate(2020, 6, 1));
    edit->setReadOnly(false);
    QVERIFY(!edit->button()->isHidden());
    edit->onDateInputDialogAccepted(QDate(2021, 1, 1));
    QCOMPARE(edit->date(), QDate(2021, 1, 1));
}

void TestDateInput::pickerOpensOncePerEdit()
{
    QWidget window;
    window.resize(600, 400);
    auto* edit = new MDateEdit(&window);
    window.show();
    edit->setDate(QDate(2019, 3, 4));
    // Emits the signal itself, so the test needs no mouse event and no exposed window.
    emit edit->button()->clicked();
    QCOMPARE(window.findChildren<DateInputDialog*>().size(), 1);
    emit edit->button()->clicked();
    // A second click while the picker is open must not add another dialog.
    QCOMPARE(window.findChildren<DateInputDialog*>().size(), 1);
    DateInputDialog* dialog = window.findChild<DateInputDialog*>();
    QCOMPARE(dialog->date(), QDate(2019, 3, 4));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Date Picker"));
    dialog->dateInputWidget()->yearSpinBox()->stepUp();
    // Created after the year step in the dialog, so the one signal counted comes from Apply.
    QSignalSpy spy(edit, &MDateEdit::dateChanged);
    emit dialog->applyButton()->clicked();
    QCOMPARE(edit->date(), QDate(2020, 3, 4));
    QCOMPARE(spy.size(), 1);
    // The dialog and the ToolWidget go away some time after the click, so both are polled for.
    QTRY_VERIFY(window.findChildren<DateInputDialog*>().isEmpty());
    QTRY_VERIFY(window.findChildren<ToolWidget*>().isEmpty());
}

void TestDateInput::pickerStartDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("past date") << QDate(2001, 2, 3) << QDate(2001, 2, 3);
    QTest::newRow("undefined") << QDate() << QDate(1990, 1, 1);
    // Counted from today, so this row stays in the future whenever the test runs.
    QTest::newRow("future") << QDate::currentDate().addDays(40) << QDate(1990, 1, 1);
}

void TestDateInput::pickerStartDate()
{
    QFETCH(QDate, date);
    QWidget window;
    window.resize(600, 400);
    auto* edit = new MDateEdit(&window);
    window.show();
    edit->setDate(date);
    emit edit->button()->clicked();
    DateInputDialog* dialog = window.findChild<DateInputDialog*>();
    QVERIFY(dialog);
    // An undefined or future date is not offered as a start; the picker opens at 1 January 1990
    // instead.
    QTEST(dialog->date(), "expected");
    // Cancel delivers nothing and closes the picker.
    emit dialog->cancelButton()->clicked();
    QTRY_VERIFY(window.findChildren<DateInputDialog*>().isEmpty());
    // The fallback date lives in the dialog alone. After Cancel the edit still has its own date,
    // even an undefined or future one.
    QCOMPARE(edit->date(), date);
}

OC_TEST_MAIN(TestDateInput)

#include "tst_DateInput.moc"
