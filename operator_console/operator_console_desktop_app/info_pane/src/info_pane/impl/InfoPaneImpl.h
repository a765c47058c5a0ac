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
    QWidget* page(int index) const;
    VisitorListView* visitorListView() const { return m_visitorListView; }
    GeoLocationMapView* geoLocationMapView() const { return m_geoLocationMapView; }

signals:
    void currentChanged();

public slots:
    void showVisitorInVisitorList(qint64 visitorId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewContext* m_viewContext;
    QPointer<InfoPaneTabBar> m_tabBar;
    OperatorListView* m_operatorListView;
    VisitorListView* m_visitorListView;
    GeoLocationMapView* m_geoLocationMapView;
    EventListView* m_eventListView;
    int m_currentIndex = -1;
};

} // namespace info_pane_impl
