/*
 * Shows one of four pages at a time and builds three of them only on demand. setCurrentIndex is
 * the one way to change the page: it stores the index, tells the tab bar, lets showCurrentPage
 * switch the widgets and emits currentChanged. ensurePage does the building, reached from there,
 * from a show event or from a getter that needs its page. Pages and tab bar are placed by hand,
 * without a layout, from pageGeometry.
 */
#include "info_pane/impl/InfoPaneImpl.h"

#include "info_pane/impl/GeoLocationMapViewModelImpl.h"
#include "info_pane/impl/InfoPaneTabBar.h"
#include "info_pane/impl/VisitorMonitoringAdjuster.h"

#include "event_list_view/EventListView.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "application_config_core/Profile.h"
#include "geo_location_map_view/GeoLocationMapView.h"
#include "model_core/Model.h"
#include "operator_list_view/OperatorListView.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_context/ViewContext.h"
#include "visitor_list_view/VisitorListView.h"

#include <QDebug>
#include <QEvent>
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

    // Keyed by the profile name alone, so the panes of one profile read and write the same stored
    // index.
    UiPrefs infoPanePrefs(const ViewContext* viewContext)
    {
        return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("InfoPane"));
    }

} // namespace info_pane_impl_cpp

InfoPaneImpl::InfoPaneImpl(ViewContext* viewContext, QWidget* parent)
    : InfoPane(parent)
    , m_viewContext(viewContext)
{
    using namespace info_pane_impl_cpp;
    setAutoFillBackground(true);
    // Made now, not with the first watched page: its one-second round starts
    // with the window, so a page shown later is noticed within that second.
    VisitorMonitoringAdjuster::getOrCreateInstance(viewContext->model());
    // Must come before setCurrentIndex below, which walks through page(): this pointer has no
    // initial value in the class.
    m_eventListView = EventListView::create(viewContext->profile(), viewContext->model(), this);
    connect(viewContext, &ViewContext::showVisitorInVisitorListRequested, this,
            &InfoPaneImpl::showVisitorInVisitorList);

    // The stored page is built when the pane is first shown, not here: the
    // main window hides its pane right after making it.
    m_buildsShownPage = false;
    const int index = infoPanePrefs(viewContext).loadInt(kCurrentIndexName, 0);
    setCurrentIndex(index);
    if (m_currentIndex == -1) {
        // A stored index outside the pages was logged above; the first page
        // is shown rather than all four on top of each other.
        setCurrentIndex(0);
    }
    m_buildsShownPage = true;
}

InfoPaneImpl::~InfoPaneImpl()
{
    // The pages are also children of the pane, but here they go while the pane and the map's view
    // model still exist. Qt takes a deleted child off its parent's list, so none is deleted twice;
    // pages never built are null and deleting them does nothing.
    delete m_eventListView;
    delete m_geoLocationMapView;
    delete m_visitorListView;
    delete m_operatorListView;
    delete m_tabBar;
}

QWidget* InfoPaneImpl::page(int index) const
{
    // The numbers must match the order of the buttons in InfoPaneTabBar, and they are stored in
    // the preferences, so renumbering would change which page a stored index opens.
    switch (index) {
    case 0: return m_operatorListView;
    case 1: return m_visitorListView;
    case 2: return m_geoLocationMapView;
    case 3: return m_eventListView;
    default: return nullptr;
    }
}

VisitorListView* InfoPaneImpl::visitorListView()
{
    ensurePage(1);
    return m_visitorListView;
}

GeoLocationMapView* InfoPaneImpl::geoLocationMapView()
{
    ensurePage(2);
    return m_geoLocationMapView;
}

QWidget* InfoPaneImpl::ensurePage(int index)
{
    if (QWidget* existing = page(index))
        return existing;
    QWidget* built = nullptr;
    switch (index) {
    case 0:
        built = m_operatorListView = OperatorListView::create(m_viewContext, this);
        break;
    case 1:
        built = m_visitorListView = VisitorListView::create(m_viewContext, this);
        // Reached only when the page is built, so each page is watched once; watch() logs an error
        // for a repeated widget.
        VisitorMonitoringAdjuster::getOrCreateInstance(m_viewContext->model())->watch(m_visitorListView);
        break;
    case 2: {
        // Owned by the pane, not by the map view, and so it outlives the view in the destructor.
        auto* viewModel = new GeoLocationMapViewModelImpl(m_viewContext, this);
        built = m_geoLocationMapView = GeoLocationMapView::create(m_viewContext->profile(), viewModel, this);
        VisitorMonitoringAdjuster::getOrCreateInstance(m_viewContext->model())->watch(m_geoLocationMapView);
        break;
    }
    default: return nullptr;
    }
    // resizeEvent reaches only pages that exist, so a page built later must take its place here.
    built->setGeometry(pageGeometry());
    // A page can be built for a getter while another is shown, as in showVisitorDetails; it then
    // stays hidden until its index is chosen.
    built->setVisible(index == m_currentIndex);
    return built;
}

void InfoPaneImpl::showCurrentPage()
{
    // Only a pane that is shown, or would be with its window, builds its page.
    if (m_buildsShownPage && isVisibleTo(window()))
        ensurePage(m_currentIndex);
    for (int i = 0; i < kPageCount; ++i) {
        if (QWidget* existing = page(i))
            existing->setVisible(i == m_currentIndex);
    }
}

void InfoPaneImpl::setCurrentIndex(int index)
{
    using namespace info_pane_impl_cpp;
    // Also ends the echo from the tab bar, whose currentIndexChanged calls this method again with
    // the index just set.
    if (index == m_currentIndex)
        return;
    if (index < 0 || index >= kPageCount) {
        qCritical() << "Invalid index:" << index;
        return;
    }
    // Set before the tab bar is told, or its signal would come back with an index that still looks
    // new.
    m_currentIndex = index;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    showCurrentPage();
    infoPanePrefs(m_viewContext).saveInt(kCurrentIndexName, index);
    emit currentChanged();
}

void InfoPaneImpl::setTabBarVisible(bool visible)
{
    if (!visible) {
        // The QPointer becomes null by itself, which is what isTabBarVisible tests; deleting a
        // null one does nothing.
        delete m_tabBar;
        return;
    }
    if (m_tabBar)
        return;
    m_tabBar = new InfoPaneTabBar(this);
    // Done before the connection, so that bringing a new bar from 0 to the pane's index sends
    // nothing back to the pane.
    m_tabBar->setCurrentIndex(m_currentIndex);
    connect(m_tabBar, &InfoPaneTabBar::currentIndexChanged, this, &InfoPaneImpl::setCurrentIndex);
}

void InfoPaneImpl::showVisitorDetails(qint64 visitorId)
{
    visitorListView()->showVisitorDetails(visitorId);
}

void InfoPaneImpl::showVisitorInVisitorList(qint64 visitorId)
{
    // In a hidden pane this changes the index without building the page; the getter on the next
    // line builds it, which makes the direct use of the pointer after it valid.
    setCurrentIndex(1);
    visitorListView()->setCurrentVisitor(visitorId);
    m_visitorListView->scrollToCurrentVisitor();
}

bool InfoPaneImpl::event(QEvent* event)
{
    // Shown on its own (its window may still be hidden) or with its window.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::Show)
        ensurePage(m_currentIndex);
    return InfoPane::event(event);
}

QRect InfoPaneImpl::pageGeometry() const
{
    // In a pane of 800 by 500 with a bar 30 high, the page gets (0, 30, 800, 470); without a bar
    // it gets the whole pane.
    const int top = m_tabBar ? m_tabBar->sizeHint().height() : 0;
    return QRect(0, top, width(), height() - top);
}

void InfoPaneImpl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_tabBar)
        m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
    for (int i = 0; i < kPageCount; ++i) {
        if (QWidget* existing = page(i))
            existing->setGeometry(pageGeometry());
    }
}

void InfoPaneImpl::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::TopEdge, &painter);
}

} // namespace info_pane_impl
