#include "info_pane/impl/InfoPaneImpl.h"

#include "info_pane/impl/GeoLocationMapViewModelImpl.h"
#include "info_pane/impl/InfoPaneTabBar.h"
#include "info_pane/impl/VisitorMonitoringAdjuster.h"

#include "EventListView.h"
#include "MPalette.h"
#include "PaintUtil.h"
#include "application_config_core/Profile.h"
#include "geo_location_map_view/GeoLocationMapView.h"
#include "operator_list_view/OperatorListView.h"
#include "ui_prefs/UiPrefs.h"
#include "view_context/ViewContext.h"
#include "visitor_list_view/VisitorListView.h"

#include <QDebug>
#include <QPainter>

using namespace info_pane_impl;

InfoPane::InfoPane(QWidget* parent)
    : QWidget(parent)
{
}

InfoPane* InfoPane::create(ViewContext* viewContext, QWidget* parent)
{
    return new InfoPaneImpl(viewContext, parent);
}

namespace info_pane_impl {

namespace info_pane_impl_cpp {

const QString kCurrentIndexName = QStringLiteral("CurrentIndex");

UiPrefs infoPanePrefs(const ViewContext* viewContext)
{
    return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("InfoPane"));
}

} // namespace info_pane_impl_cpp

using namespace info_pane_impl_cpp;

InfoPaneImpl::InfoPaneImpl(ViewContext* viewContext, QWidget* parent)
    : InfoPane(parent)
    , m_viewContext(viewContext)
{
    setAutoFillBackground(true);
    m_operatorListView = OperatorListView::create(viewContext, this);
    m_visitorListView = VisitorListView::create(viewContext, this);
    auto* viewModel = new GeoLocationMapViewModelImpl(viewContext, this);
    m_geoLocationMapView = GeoLocationMapView::create(viewContext->profile(), viewModel, this);
    VisitorMonitoringAdjuster* adjuster = VisitorMonitoringAdjuster::getOrCreateInstance(viewContext->model());
    adjuster->watch(m_visitorListView);
    adjuster->watch(m_geoLocationMapView);
    m_eventListView = EventListView::create(viewContext->profile(), viewContext->model(), this);
    connect(viewContext, &ViewContext::showVisitorInVisitorListRequested, this,
            &InfoPaneImpl::showVisitorInVisitorList);

    const int index = infoPanePrefs(viewContext).loadInt(kCurrentIndexName, 0);
    setCurrentIndex(index);
    if (m_currentIndex == -1) {
        // A stored index outside the pages was logged above; the first page
        // is shown rather than all four on top of each other.
        setCurrentIndex(0);
    }
}

InfoPaneImpl::~InfoPaneImpl()
{
    delete m_eventListView;
    delete m_geoLocationMapView;
    delete m_visitorListView;
    delete m_operatorListView;
    delete m_tabBar;
}

QWidget* InfoPaneImpl::page(int index) const
{
    switch (index) {
    case 0: return m_operatorListView;
    case 1: return m_visitorListView;
    case 2: return m_geoLocationMapView;
    case 3: return m_eventListView;
    default: return nullptr;
    }
}

void InfoPaneImpl::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    if (index < 0 || index >= kPageCount) {
        qCritical() << "Invalid index:" << index;
        return;
    }
    m_currentIndex = index;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    for (int i = 0; i < kPageCount; ++i)
        page(i)->setVisible(i == index);
    infoPanePrefs(m_viewContext).saveInt(kCurrentIndexName, index);
    emit currentChanged();
}

void InfoPaneImpl::setTabBarVisible(bool visible)
{
    if (!visible) {
        delete m_tabBar;
        return;
    }
    if (m_tabBar)
        return;
    m_tabBar = new InfoPaneTabBar(this);
    m_tabBar->setCurrentIndex(m_currentIndex);
    connect(m_tabBar, &InfoPaneTabBar::currentIndexChanged, this, &InfoPaneImpl::setCurrentIndex);
}

void InfoPaneImpl::showVisitorDetails(qint64 visitorId)
{
    m_visitorListView->showVisitorDetails(visitorId);
}

void InfoPaneImpl::showVisitorInVisitorList(qint64 visitorId)
{
    setCurrentIndex(1);
    m_visitorListView->setCurrentVisitor(visitorId);
    m_visitorListView->scrollToCurrentVisitor();
}

void InfoPaneImpl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    int top = 0;
    if (m_tabBar) {
        top = m_tabBar->sizeHint().height();
        m_tabBar->setGeometry(0, 0, width(), top);
    }
    for (int i = 0; i < kPageCount; ++i)
        page(i)->setGeometry(0, top, width(), height() - top);
}

void InfoPaneImpl::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::TopEdge, &painter);
}

} // namespace info_pane_impl
