/*
 * Switches between two children, the top splitter and the info pane, which both exist from
 * construction on. A change of the view context's current view and a model event both lead to
 * showView(), which sets the visibility and, for the info pane, the page. No layout is involved:
 * resizeEvent() sizes both children by hand, the hidden one too.
 */
#include "central_widget/impl/CentralWidgetImpl.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "top_splitter/TopSplitter.h"
#include "view_context/ViewContext.h"
#include "info_pane/InfoPane.h"

#include <QResizeEvent>

namespace central_widget_impl {

CentralWidgetImpl::CentralWidgetImpl(ViewContext* viewContext, QWidget* parent)
    : CentralWidget(parent)
    , m_viewContext(viewContext)
    , m_topSplitter(TopSplitter::create(viewContext, this))
    , m_infoPane(InfoPane::create(viewContext, this))
{
    connect(m_viewContext, &ViewContext::currentViewChanged, this, &CentralWidgetImpl::showView);
    connect(m_viewContext->model(), &Model::modelEvent, this, &CentralWidgetImpl::onModelEvent);
    showView(CurrentViewIndex::Chats);
}

void CentralWidgetImpl::showVisitorDetails(qint64 visitorId)
{
    m_infoPane->showVisitorDetails(visitorId);
}

void CentralWidgetImpl::showView(CurrentViewIndex index)
{
    QWidget* target = index == CurrentViewIndex::Chats ? static_cast<QWidget*>(m_topSplitter) : m_infoPane;
    // Direct children only, so widgets nested deeper keep the visibility their own parents gave
    // them.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(child == target);
    // The info pane has no page for the chats, so its indexes run one behind the views: Team, with
    // value 1, opens page 0.
    if (index != CurrentViewIndex::Chats)
        m_infoPane->setCurrentIndex(index.value() - 1);
}

void CentralWidgetImpl::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() == ModelEventType::RoomCreatedModelEvent)
        showView(CurrentViewIndex::Chats);
}

void CentralWidgetImpl::resizeEvent(QResizeEvent* event)
{
    CentralWidget::resizeEvent(event);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(0, 0, width(), height());
}

} // namespace central_widget_impl
