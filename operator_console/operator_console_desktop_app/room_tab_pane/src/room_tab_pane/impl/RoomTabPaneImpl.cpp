/*
 * Hosts the content that matches the operator's permission to monitor chats and swaps it when a
 * permissions event arrives. The swap is a full rebuild through updateContentWidget(), which also
 * does the first fill, so a pointer obtained from contentWidget() must not be kept across it.
 */
#include "room_tab_pane/impl/RoomTabPaneImpl.h"

#include "room_tab_pane/impl/Actions.h"
#include "room_tab_pane/impl/RoomTabListWidget.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_gui/FontUtil.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabPaneImpl::RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent)
    : RoomTabPane(parent)
    , m_viewContext(viewContext)
    , m_layout(new QVBoxLayout(this))
{
    // Child widgets inherit this font, and RoomNameLabel reads font() once in its constructor to
    // derive its own, so the step comes before any content is built.
    FontUtil::stepFontSize(1, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    updateContentWidget();
    m_actions = new Actions(viewContext, this);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
            updateContentWidget();
    });
}

void RoomTabPaneImpl::updateContentWidget()
{
    if (m_contentWidget != nullptr) {
        m_layout->removeWidget(m_contentWidget);
        m_contentWidget->hide();
        m_contentWidget->deleteLater();
        m_contentWidget = nullptr;
    }
    // The plain list is first given the pane as parent; QScrollArea::setWidget() then takes it
    // over, so it is deleted together with the scroll area.
    if (m_viewContext->model()->myOperatorPermissions()->canMonitorChats())
        m_contentWidget = new RoomTabsSplitter(m_viewContext, this);
    else
        m_contentWidget =
            new RoomTabPaneScrollArea(new RoomTabListWidget(m_viewContext, RoomRelationType::Talker, this), this);
    m_layout->addWidget(m_contentWidget, 0);
}

} // namespace room_tab_pane_impl
