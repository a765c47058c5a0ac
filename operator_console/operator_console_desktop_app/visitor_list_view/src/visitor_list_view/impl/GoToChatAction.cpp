/*
 * Keeps the "Go to Chat" action in step with the table's current visitor and carries it out.
 * Changes of the current cell or of the model's data lead to a new lookup of the visitor's room,
 * which sets the enabled state. Triggering looks the room up again, makes it current and brings up
 * the chats view.
 */
#include "visitor_list_view/impl/GoToChatAction.h"

#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModel.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Visitor.h"
#include "view_context/ViewContext.h"

#include <QAbstractItemView>

namespace visitor_list_view_impl {

GoToChatAction::GoToChatAction(ViewContext* viewContext, QAbstractItemView* view, QObject* parent)
    : QAction(VisitorListPhrases::goToChat(), parent)
    , m_viewContext(viewContext)
    , m_view(view)
{
    connect(this, &QAction::triggered, this, &GoToChatAction::onTriggered);
    // The view must have its model by now: both objects are read once here, and a model set later
    // would not be followed.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &GoToChatAction::updateEnabled);
    connect(view->model(), &QAbstractItemModel::dataChanged, this, &GoToChatAction::updateEnabled);
    updateEnabled();
}

Room* GoToChatAction::currentVisitorsRoom(bool* hasVisitor) const
{
    // The model passes the visitor as a void pointer. With no current cell the data is an invalid
    // QVariant, which converts to null.
    const auto* visitor =
        static_cast<const Visitor*>(m_view->currentIndex().data(VisitorTableModel::VisitorRole).value<void*>());
    *hasVisitor = visitor != nullptr;
    if (visitor == nullptr)
        return nullptr;
    return m_viewContext->model()->visitorToRoomRelations()->roomByVisitorId(visitor->visitorId());
}

void GoToChatAction::updateEnabled()
{
    bool hasVisitor = false;
    Room* room = currentVisitorsRoom(&hasVisitor);
    if (hasVisitor)
        setEnabled(room != nullptr);
}

void GoToChatAction::onTriggered()
{
    bool hasVisitor = false;
    Room* room = currentVisitorsRoom(&hasVisitor);
    // The room may have gone since the state was last updated; then nothing happens.
    if (room == nullptr)
        return;
    // Set before the view switches, so that the chats view comes up with this room already
    // current.
    m_viewContext->setCurrentRoomId(room->roomId());
    // The chats view is asked for even when it is shown already.
    if (m_viewContext->currentViewIndex().value() == CurrentViewIndex::Chats)
        emit m_viewContext->currentViewChanged(CurrentViewIndex::Chats);
    else
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
}

} // namespace visitor_list_view_impl
