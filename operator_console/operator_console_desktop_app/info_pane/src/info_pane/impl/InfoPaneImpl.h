#pragma once

#include "info_pane/InfoPane.h"

#include <QPointer>

class EventListView;
class GeoLocationMapView;
class OperatorListView;
class VisitorListView;

namespace info_pane_impl {

class InfoPaneTabBar;

// The info pane: four pages in one place, the shown one chosen by index (kept
// per profile and shared by the profile's panes), and a tab bar on request.
// The Team, Visitors and Location pages are built when first shown or asked
// for, so a pane that stays hidden costs little; the Events page is built at
// once, since it records the events from its start.
class InfoPaneImpl : public InfoPane
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 4;

    InfoPaneImpl(ViewContext* viewContext, QWidget* parent);
    ~InfoPaneImpl() override;

    void setTabBarVisible(bool visible) override;
    void setCurrentIndex(int index) override;
    void showVisitorDetails(qint64 visitorId) override;
    bool isTabBarVisible() const override { return !m_tabBar.isNull(); }
    int currentIndex() const override { return m_currentIndex; }

    InfoPaneTabBar* tabBar() const { return m_tabBar; }
    // The page if it has been built, else null.
    QWidget* page(int index) const;
    // Built on this call if need be.
    VisitorListView* visitorListView();
    GeoLocationMapView* geoLocationMapView();

signals:
    void currentChanged();

public slots:
    void showVisitorInVisitorList(qint64 visitorId);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* ensurePage(int index);
    void showCurrentPage();
    QRect pageGeometry() const;

    ViewContext* m_viewContext;
    QPointer<InfoPaneTabBar> m_tabBar;
    OperatorListView* m_operatorListView = nullptr;
    VisitorListView* m_visitorListView = nullptr;
    GeoLocationMapView* m_geoLocationMapView = nullptr;
    EventListView* m_eventListView;
    int m_currentIndex = -1;
    bool m_buildsShownPage = true;
};

} // namespace info_pane_impl
