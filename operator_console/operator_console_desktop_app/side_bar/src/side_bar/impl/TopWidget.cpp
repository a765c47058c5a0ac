/*
 * Combines the tab bar with a stack of two pages, the scrolled room details and the visitor's
 * navigations. The tab bar owns the choice: each tabChanged signal makes updateCurrentPage() read
 * the state of both tabs, raise the matching page and show or hide the bar. The navigations view
 * is given its visitor at that moment.
 */
#include "side_bar/impl/TopWidget.h"

#include "side_bar/impl/RoomDetails.h"
#include "side_bar/impl/SideBarScrollArea.h"
#include "side_bar/impl/TopWidgetTabBar.h"

#include "visitor_navigations_view/VisitorNavigationsView.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Visitor.h"
#include "view_context/ViewContext.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace side_bar_impl {

TopWidget::TopWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_tabBar(new TopWidgetTabBar(viewContext, this))
    , m_stackedLayout(new QStackedLayout)
    , m_scrollArea(new SideBarScrollArea(this))
    , m_navigationsView(VisitorNavigationsView::createListView(viewContext->model(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    m_stackedLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedLayout->setSpacing(0);
    // The stacked layout was created without a parent and gets its owner here.
    layout->addLayout(m_stackedLayout, 0);
    // The scroll area takes ownership of the details, and roomDetails() casts its widget back
    // without a check, so no other type may be set here.
    m_scrollArea->setWidget(new RoomDetails(viewContext, m_scrollArea));
    m_stackedLayout->addWidget(m_scrollArea);
    m_stackedLayout->addWidget(m_navigationsView);
    connect(m_tabBar, &TopWidgetTabBar::tabChanged, this, &TopWidget::updateCurrentPage);
    // The tab bar already emitted tabChanged in its own constructor, before the connection above
    // existed, so the first page has to be chosen by hand.
    updateCurrentPage();
}

RoomDetails* TopWidget::roomDetails() const
{
    return static_cast<RoomDetails*>(m_scrollArea->widget());
}

void TopWidget::updateCurrentPage()
{
    const bool details = m_tabBar->isVisitorDetailsTabActive();
    const bool navigations = m_tabBar->isNavigationsTabActive();
    // The buttons exclude each other, so equal values normally mean that neither tab is active, as
    // without a current room. The bar is then hidden and the details page raised.
    if (details == navigations) {
        m_tabBar->setVisible(details);
        if (!details)
            m_stackedLayout->setCurrentWidget(m_scrollArea);
        return;
    }
    if (details) {
        m_stackedLayout->setCurrentWidget(m_scrollArea);
    } else {
        m_stackedLayout->setCurrentWidget(m_navigationsView);
        // This also runs when the room changes while the navigations tab stays chosen, which moves
        // the view to the new room's visitor. If the room or its visitor is missing, the view is
        // not given another one.
        if (Room* room = m_viewContext->currentRoom()) {
            if (Visitor* visitor = m_viewContext->model()->visitorToRoomRelations()->visitorByRoomId(room->roomId()))
                m_navigationsView->setVisitor(visitor->visitorId());
        }
    }
    m_tabBar->setVisible(true);
}

void TopWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), Qt::BottomEdge, &painter);
}

} // namespace side_bar_impl
