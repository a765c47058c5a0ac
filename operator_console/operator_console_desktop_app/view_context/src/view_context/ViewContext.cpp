/*
 * Builds the objects behind one window in dependency order, then follows the model's room and
 * message events so that the shared view state does not keep pointing at things that are gone. The
 * setters of that state drop unchanged values and store before they emit, so receivers already
 * read the new state. A created room changes the current room through the event loop, a deleted
 * one at once. On destruction, unsent texts move to a successor's model or to a store kept with
 * the profile.
 */
#include "view_context/ViewContext.h"

#include "view_context/CanMyOperatorEditOwnTextMessagesPermissionChecker.h"
#include "view_context/RoomActions.h"
#include "view_context/RoomToImagePreviewRelations.h"
#include "view_context/impl/ControllerNeedsImpl.h"
#include "view_context/impl/NetworkNeedsImpl.h"

#include "application_config_core/Profile.h"
#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "network_events/Network.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDebug>
#include <QTimer>

// Supplies the real network and delegates; the next constructor adds the real controller in the
// same way, so all the building is done in the third.
ViewContext::ViewContext(Profile* profile, QObject* parent)
    : ViewContext(
        profile, [](NetworkNeeds* needs, QObject* networkParent) {
            return Network::create(needs, networkParent);
        },
        parent)
{
}

ViewContext::ViewContext(Profile* profile, const NetworkFactory& networkFactory, QObject* parent)
    : ViewContext(
        profile, networkFactory, [](ControllerNeeds* needs, QObject* controllerParent) {
            return Controller::create(needs, controllerParent);
        },
        parent)
{
}

ViewContext::ViewContext(Profile* profile, const NetworkFactory& networkFactory,
                         const ControllerFactory& controllerFactory, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
    OC_ASSERT(profile != nullptr);
    // Registered so that the signals carrying these types also work over queued connections.
    qRegisterMetaType<CurrentViewIndex>();
    qRegisterMetaType<CurrentTextMessageEdit>();

    m_model = new Model(this);
    auto* networkNeeds = new view_context_impl::NetworkNeedsImpl(profile, this);
    m_network = networkFactory(networkNeeds, this);
    OC_ASSERT(m_network != nullptr);
    // The controller's needs take the model and the network, so both must exist by now; the event
    // handler below takes the controller as well.
    auto* controllerNeeds = new view_context_impl::ControllerNeedsImpl(profile, m_model, m_network, this);
    m_controller = controllerFactory(controllerNeeds, this);
    OC_ASSERT(m_controller != nullptr);
    m_chatServerEventHandler = new ChatServerEventHandler(m_model, m_controller, m_network, this);
    // Its constructor reads model() from this context, so m_model must be set first. It also
    // connects before the context does, and direct slots run in connection order, so a new room
    // has its preview flag before onModelEvent() handles it.
    m_roomToImagePreviewRelations = new RoomToImagePreviewRelations(this, this);
    connect(m_model, &Model::modelEvent, this, &ViewContext::onModelEvent, Qt::DirectConnection);
}

// The hand-over has to happen in this body: the model is a child object, which the QObject base
// deletes only afterwards.
ViewContext::~ViewContext()
{
    // The window's panes are gone by now and have left their drafts here.
    handUnsentTextsToSuccessor();
    // The action sets are children and go with the other children.
    m_roomActions.clear();
}

MainWindow* ViewContext::mainWindow() const
{
    OC_ASSERT(m_mainWindow != nullptr);
    return m_mainWindow;
}

QWidget* ViewContext::mainWindowWidget() const
{
    OC_ASSERT(m_mainWindowWidget != nullptr);
    return m_mainWindowWidget;
}

GlobalActions* ViewContext::globalActions() const
{
    OC_ASSERT(m_globalActions != nullptr);
    return m_globalActions;
}

CoreActions* ViewContext::coreActions() const
{
    OC_ASSERT(m_coreActions != nullptr);
    return m_coreActions;
}

MainWindowActions* ViewContext::mainWindowActions() const
{
    OC_ASSERT(m_mainWindowActions != nullptr);
    return m_mainWindowActions;
}

void ViewContext::setMainWindow(MainWindow* mainWindow)
{
    // Registration happens once, so a pointer that a view has already fetched is not swapped
    // later. The four setters below keep the same rule.
    OC_ASSERT(m_mainWindow == nullptr);
    OC_ASSERT(mainWindow != nullptr);
    m_mainWindow = mainWindow;
}

void ViewContext::setMainWindowWidget(QWidget* mainWindowWidget)
{
    OC_ASSERT(m_mainWindowWidget == nullptr);
    OC_ASSERT(mainWindowWidget != nullptr);
    m_mainWindowWidget = mainWindowWidget;
}

void ViewContext::setGlobalActions(GlobalActions* globalActions)
{
    OC_ASSERT(m_globalActions == nullptr);
    OC_ASSERT(globalActions != nullptr);
    m_globalActions = globalActions;
}

void ViewContext::setCoreActions(CoreActions* coreActions)
{
    OC_ASSERT(m_coreActions == nullptr);
    OC_ASSERT(coreActions != nullptr);
    m_coreActions = coreActions;
}

void ViewContext::setMainWindowActions(MainWindowActions* mainWindowActions)
{
    OC_ASSERT(m_mainWindowActions == nullptr);
    OC_ASSERT(mainWindowActions != nullptr);
    m_mainWindowActions = mainWindowActions;
}

Room* ViewContext::currentRoom() const
{
    // Looked up on each call instead of cached, so a deleted room gives null and not a dangling
    // pointer.
    return m_model->roomPool()->roomByRoomId(m_currentRoomId);
}

bool ViewContext::isCurrentRoom(Room* room) const
{
    return room != nullptr && room->roomId() == m_currentRoomId;
}

void ViewContext::setCurrentRoomId(qint64 roomId)
{
    // Also ends the loop when a receiver of currentRoomChanged sets the same room again.
    if (roomId == m_currentRoomId)
        return;
    const qint64 previousRoomId = m_currentRoomId;
    m_currentRoomId = roomId;
    emit currentRoomChanged(roomId, previousRoomId);
}

void ViewContext::setCurrentView(CurrentViewIndex currentViewIndex)
{
    if (currentViewIndex.value() == m_currentViewIndex.value())
        return;
    m_currentViewIndex = currentViewIndex;
    emit currentViewChanged(currentViewIndex);
}

void ViewContext::setCurrentTextMessageEdit(CurrentTextMessageEdit edit)
{
    if (edit == m_currentTextMessageEdit)
        return;
    // Null skips the permission check, so an edit can still be ended after a logout or once its
    // room is gone.
    if (!edit.isNull()) {
        const auto permission =
            CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(this, edit.roomId(), edit.textMessageId());
        // The reason is dropped here; a caller that wants to show it must ask the checker itself.
        if (!permission.isAllowed())
            return;
    }
    const CurrentTextMessageEdit previous = m_currentTextMessageEdit;
    m_currentTextMessageEdit = edit;
    emit currentTextMessageEditChanged(edit, previous);
}

RoomActions* ViewContext::roomActions(qint64 roomId)
{
    auto found = m_roomActions.constFind(roomId);
    if (found != m_roomActions.constEnd())
        return found.value();
    RoomActions* made = nullptr;
    // The receiver must be connected directly: made is read right after the emit, and a queued
    // slot would write to a local variable that no longer exists.
    emit createRoomActionsRequested(roomId, &made);
    OC_ASSERT(made != nullptr);
    // The set arrives without an owner, so the context becomes its only one and
    // handleRoomDeleted() may delete it.
    OC_ASSERT(made->parent() == nullptr);
    made->setParent(this);
    m_roomActions.insert(roomId, made);
    return made;
}

void ViewContext::leaveAllRooms()
{
    const QList<Room*> talkerRooms = m_model->roomPool()->roomsByRelationType(RoomRelationType::Talker);
    QList<qint64> roomIds;
    for (const Room* room : talkerRooms)
        roomIds.append(room->roomId());
    // By id: leaving a room may delete it from the pool at once.
    for (qint64 roomId : roomIds)
        m_controller->leaveRoom(roomId);
}

void ViewContext::setSuccessor(ViewContext* successor)
{
    OC_ASSERT(successor != this);
    // Held in a QPointer, so a successor that is destroyed first reads as null and the hand-over
    // turns to the profile's store, if one was set.
    m_successor = successor;
}

UnsentTextMessages* ViewContext::unsentTextsWaitingWith(const Profile* profile)
{
    // Direct children are enough, because the store is made with the profile itself as parent.
    return profile->findChild<UnsentTextMessages*>(QString(), Qt::FindDirectChildrenOnly);
}

void ViewContext::keepUnsentTextsWithProfile()
{
    auto* waiting = unsentTextsWaitingWith(m_profile);
    // A store that is already there is used again, so texts left by an earlier window are not
    // stranded in a second one.
    if (waiting == nullptr)
        waiting = new UnsentTextMessages(m_profile);
    // The model takes in what waits now; the same store is then remembered as the place for the
    // texts that remain at destruction.
    m_model->takeOverUnsentTexts(waiting);
    m_leftBehindTexts = waiting;
}

// The successor comes before the profile's store. With neither alive, the texts go down with the
// model.
void ViewContext::handUnsentTextsToSuccessor()
{
    // The Events page goes with the window: the lines that quote a text
    // whole come back on the next one's.
    if (!m_successor.isNull())
        m_successor->model()->takeOverUnsentTexts(m_model->unsentTextMessages());
    else if (!m_leftBehindTexts.isNull())
        m_leftBehindTexts->takeAllFrom(m_model->unsentTextMessages());
}

QString ViewContext::toString() const
{
    return QStringLiteral("ViewContext[profile=%1, currentRoomId=%2, currentViewIndex=%3]")
        .arg(m_profile->profileName())
        .arg(m_currentRoomId)
        .arg(m_currentViewIndex.name());
}

void ViewContext::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomCreatedModelEvent:
        handleRoomCreated(static_cast<const RoomCreatedModelEvent&>(event));
        break;
    case ModelEventType::RoomDeletedModelEvent:
        handleRoomDeleted(static_cast<const RoomDeletedModelEvent&>(event).roomId());
        break;
    // The event is not inspected: after any deletion the edited message is simply looked up again.
    case ModelEventType::TextMessageDeletedModelEvent:
        updateCurrentTextMessageEdit();
        break;
    default:
        break;
    }
}

void ViewContext::handleRoomCreated(const RoomCreatedModelEvent& event)
{
    RoomPool* roomPool = m_model->roomPool();
    Room* createdRoom = roomPool->roomByRoomId(event.roomId());
    if (createdRoom == nullptr) {
        qCritical() << "createdRoom == nullptr";
        return;
    }
    const qint64 createdRoomId = createdRoom->roomId();
    Room* proactiveRoom = roomPool->roomByRoomId(Room::kProactiveRoomId);
    // The comparison with createdRoom keeps the placeholder's own creation event from deleting the
    // room that was just made.
    if (proactiveRoom != nullptr && proactiveRoom != createdRoom && proactiveRoom->isProactivePending()) {
        // The server made the room of the pending invitation: it replaces the placeholder.
        roomPool->deleteRoom(Room::kProactiveRoomId);
        // Deleting the placeholder can move the current room to the first one in the pool; the
        // later call then settles on the new room.
        setCurrentRoomIdLater(createdRoomId);
    } else if (createdRoom->isProactive()) {
        setCurrentRoomIdLater(createdRoomId);
    } else {
        // An ordinary new room does not pull the operator away, since updateCurrentRoom() changes
        // nothing while the current room still exists.
        QTimer::singleShot(0, this, [this]() { updateCurrentRoom(); });
    }
}

void ViewContext::handleRoomDeleted(qint64 roomId)
{
    // Taken out of the map before the delete, so roomActions() cannot hand out a dying set. A room
    // whose actions were never requested gives null, and deleting null does nothing.
    RoomActions* roomActions = m_roomActions.take(roomId);
    delete roomActions;
    updateCurrentRoom();
    updateCurrentTextMessageEdit();
}

void ViewContext::setCurrentRoomIdLater(qint64 roomId)
{
    // Runs once control is back in the event loop, after the direct receivers of the model event
    // are done. With this as context object, the call is dropped if the ViewContext goes first.
    QTimer::singleShot(0, this, [this, roomId]() { setCurrentRoomId(roomId); });
}

void ViewContext::updateCurrentRoom()
{
    const QList<Room*>& rooms = m_model->roomPool()->rooms();
    if (rooms.isEmpty()) {
        setCurrentRoomId(-1);
        return;
    }
    // If the pool holds rooms 5 and 8 in that order and the current room 3 was deleted, 5 becomes
    // current; if 8 is current, it stays.
    if (m_currentRoomId == -1 || m_model->roomPool()->roomByRoomId(m_currentRoomId) == nullptr)
        setCurrentRoomId(rooms.first()->roomId());
}

void ViewContext::updateCurrentTextMessageEdit()
{
    if (m_currentTextMessageEdit.isNull())
        return;
    const Room* room = m_model->roomPool()->roomByRoomId(m_currentTextMessageEdit.roomId());
    // The room is tested first, because without it there is no message pool to ask.
    if (room == nullptr
        || room->textMessagePool()->textMessageByTextMessageId(m_currentTextMessageEdit.textMessageId()).isNull())
        setCurrentTextMessageEdit(CurrentTextMessageEdit());
}
