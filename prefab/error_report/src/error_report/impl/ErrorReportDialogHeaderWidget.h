#pragma once

#include <QLabel>

namespace error_report_impl {

// The error report dialog's heading: "Help us improve for You" over a red
// note that the information stays confidential.
class HeaderWidget : public QLabel
{
public:
    explicit HeaderWidget(QWidget* parent);
};

} // namespace error_report_impl
