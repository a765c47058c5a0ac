/*
 * Wraps a DateInputWidget with a title and two buttons, and leaves the date itself to that widget.
 * Nothing is reported while the user edits: Apply emits accepted with the date at that moment, and
 * Cancel just ends the dialog. The dialog deletes itself after either button, so its creator must
 * not keep a plain pointer to it beyond that.
 */
#include "qtaux_widgets_middle/date_time_duration/impl/DateInputDialog.h"

#include "qtaux_widgets_middle/date_time_duration/impl/DateInputWidget.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_gui/DpiInfo.h"

#include <QBoxLayout>

namespace date_input_dialog_cpp {

QString datePickerTitle()
{
    // Built once at the first call and shared by later ones; the text is asked for at each call.
    static const Tr tr({
        {Tr::German, "Datumsauswahl"},
        {Tr::English, "Date Picker"},
        {Tr::Spanish, "Selector de fecha"},
        {Tr::French, "Sélecteur de date"},
        {Tr::Hungarian, "Dátumválasztó"},
        {Tr::Romanian, "Selector de dată"},
        {Tr::Russian, "Выбор даты"},
        {Tr::Turkish, "Tarih Seçici"},
        {Tr::Ukrainian, "Вибір дати"},
        {Tr::Chinese, "日期选择器"},
    });
    return tr.text();
}

} // namespace date_input_dialog_cpp

DateInputDialog::DateInputDialog(QWidget* parent)
    : QWidget(parent)
    , m_dateInputWidget(new DateInputWidget(this))
    , m_applyButton(new MButton(CommonPhrases::apply(), this))
    , m_cancelButton(new MButton(CommonPhrases::cancel(), this))
{
    m_dateInputWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(date_input_dialog_cpp::datePickerTitle());

    // Connected before deleteLater, as slots run in the order of connection. The deletion itself
    // waits for the event loop, so receivers of accepted still find a live dialog.
    connect(m_applyButton, &MButton::clicked, this, [this] { emit accepted(m_dateInputWidget->date()); });
    connect(m_applyButton, &MButton::clicked, this, &QObject::deleteLater);
    connect(m_cancelButton, &MButton::clicked, this, &QObject::deleteLater);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(dpi.scaledY(8));
    // This stretch and the one after the row share the spare height, keeping the spin boxes in the
    // middle and the buttons at the bottom.
    layout->addStretch();
    auto* widgetRow = new QHBoxLayout();
    widgetRow->setContentsMargins(0, 0, 0, 0);
    widgetRow->setSpacing(0);
    widgetRow->addWidget(m_dateInputWidget);
    layout->addLayout(widgetRow);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(dpi.scaledX(12));
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_cancelButton);
    layout->addLayout(buttonRow);
}

void DateInputDialog::setYearRange(int minimum, int maximum)
{
    m_dateInputWidget->setYearRange(minimum, maximum);
}

// Call setYearRange first, as MDateEdit does, so that the year box has its range before it
// receives a year.
void DateInputDialog::setDate(const QDate& date)
{
    m_dateInputWidget->setDate(date);
}

QDate DateInputDialog::date() const
{
    return m_dateInputWidget->date();
}
