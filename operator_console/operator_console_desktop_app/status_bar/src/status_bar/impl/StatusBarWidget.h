#pragma once

#include <QWidget>

class StatusBar;
class ViewContext;

namespace status_bar_impl {

// The row of labels inside the status bar, with a thin line between every
// two visible ones.
class StatusBarWidget : public QWidget
{
public:
    StatusBarWidget(ViewContext* viewContext, StatusBar* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
};

} // namespace status_bar_impl
