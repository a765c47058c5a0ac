#pragma once

#include <QWidget>

class QStackedLayout;
class ViewContext;
class VisitorNavigationsView;

namespace side_bar_impl {

class RoomDetails;
class SideBarScrollArea;
class TopWidgetTabBar;

// The side bar's upper part: the tab bar above the details page and the
// navigation history page.
class TopWidget : public QWidget
{
public:
    TopWidget(ViewContext* viewContext, QWidget* parent);

    void updateCurrentPage();

    TopWidgetTabBar* tabBar() const { return m_tabBar; }
    QStackedLayout* stackedLayout() const { return m_stackedLayout; }
    SideBarScrollArea* scrollArea() const { return m_scrollArea; }
    RoomDetails* roomDetails() const;
    VisitorNavigationsView* navigationsView() const { return m_navigationsView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
    TopWidgetTabBar* m_tabBar;
    QStackedLayout* m_stackedLayout;
    SideBarScrollArea* m_scrollArea;
    VisitorNavigationsView* m_navigationsView;
};

} // namespace side_bar_impl
