/*
 * Shows month numbers as names by overriding the text of a spin box.
 */
#include "qtaux_widgets_middle/date_time_duration/impl/MonthSpinBox.h"

#include "qtaux_gui/FontUtil.h"

#include <QLocale>

namespace date_time_duration_impl {

MonthSpinBox::MonthSpinBox(QWidget* parent)
    : MSpinBox(parent)
{
    FontUtil::stepFontSize(3, this);
    const QLocale locale;
    // The names are read once, so a box that exists keeps them when the default locale changes.
    for (int month = 1; month <= 12; ++month)
        m_monthNames.insert(month, locale.standaloneMonthName(month, QLocale::ShortFormat));
    setOrientation(Qt::Vertical);
    setReadOnly(false);
    setRange(1, 12);
    setWrapping(true);
}

QString MonthSpinBox::textFromValue(int value) const
{
    // A number outside 1 to 12 gives an empty string.
    return m_monthNames.value(value);
}

} // namespace date_time_duration_impl
