#pragma once

#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include <QMap>

namespace date_time_duration_impl {

// A wrapping spin box of the months 1 to 12 that shows their short names.
class MonthSpinBox : public MSpinBox
{
public:
    explicit MonthSpinBox(QWidget* parent = nullptr);

    QString textFromValue(int value) const override;

private:
    QMap<int, QString> m_monthNames;
};

} // namespace date_time_duration_impl
