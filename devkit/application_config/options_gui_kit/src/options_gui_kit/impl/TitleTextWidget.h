#pragma once

#include <QWidget>

namespace options_widget_impl {

// A section title between the tabs of the tab list.
class TitleTextWidget : public QWidget
{
public:
    TitleTextWidget(const QString& text, QWidget* parent);
};

} // namespace options_widget_impl
