#pragma once

#include "view_context/CurrentTextMessageEdit.h"
#include "view_context/CurrentViewIndex.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class ChatServerEventHandler;
class Controller;
class ControllerNeeds;
class CoreActions;
class GlobalActions;
class MainWindow;
class MainWindowActions;
class Model;
class ModelEvent;
class Network;
class NetworkNeeds;
class Profile;
class QWidget;
class Room;
class RoomActions;
class RoomCreatedModelEvent;
class RoomToImagePreviewRelations;
class UnsentTextMessages;

// The per-profile root of one main window. It makes and owns the login's
// model, network, controller and chat-server event handler, holds the action
// sets that the application and the main window register with it, and keeps
// the view state that all views of the window share: the current room, the
// current view and the own message being edited. Its signals are the request
// bus between the window's views. GUI thread only.
class ViewContext : public QObject
{
    Q_OBJECT

public:
    // Makes the network of a profile from its needs object; tests hand in
    // one of their own.
    using NetworkFactory = std::function<Network*(NetworkNeeds* needs, QObject* parent)>;
    // Makes the controller from its needs object; tests hand in one that
    // records the requests.
    using ControllerFactory = std::function<Controller*(ControllerNeeds* needs, QObject* parent)>;

    ViewContext(Profile* profile, QObject* parent);
    ViewContext(Profile* profile, const NetworkFactory& networkFactory, QObject* parent);
    ViewContext(Profile* profile, const NetworkFactory& networkFactory, const ControllerFactory& controllerFactory,
                QObject* parent);
    ~ViewContext() override;

    Profile* profile() const { return m_profile; }
    Model* model() const { return m_model; }
    Network* network() const { return m_network; }
    Controller* controller() const { return m_controller; }
    ChatServerEventHandler* chatServerEventHandler() const { return m_chatServerEventHandler; }

    // Each may be asked only after it was set.
    MainWindow* mainWindow() const;
    // The same window as a plain widget, for the components below the main
    // window that parent their dialogs to it or add window-wide shortcuts
    // without knowing its class.
    QWidget* mainWindowWidget() const;
    GlobalActions* globalActions() const;
    CoreActions* coreActions() const;
    MainWindowActions* mainWindowActions() const;

    // Set once each, never with null.
    void setMainWindow(MainWindow* mainWindow);
    void setMainWindowWidget(QWidget* mainWindowWidget);
    void setGlobalActions(GlobalActions* globalActions);
    void setCoreActions(CoreActions* coreActions);
    void setMainWindowActions(MainWindowActions* mainWindowActions);

    // -1 when no room is current.
    qint64 currentRoomId() const { return m_currentRoomId; }
    // The model's room of the current id, or null.
    Room* currentRoom() const;
    bool isCurrentRoom(Room* room) const;
    void setCurrentRoomId(qint64 roomId);

    CurrentViewIndex currentViewIndex() const { return m_currentViewIndex; }
    void setCurrentView(CurrentViewIndex currentViewIndex);

    const CurrentTextMessageEdit& currentTextMessageEdit() const { return m_currentTextMessageEdit; }
    // A new edit that the own-message rule refuses is ignored; null is always taken.
    void setCurrentTextMessageEdit(CurrentTextMessageEdit edit);

    RoomToImagePreviewRelations* roomToImagePreviewRelations() const { return m_roomToImagePreviewRelations; }

    // The room's action set, made through createRoomActionsRequested on the
    // first request for the id and owned by the context from then on.
    RoomActions* roomActions(qint64 roomId);

    // Asks the controller to leave every room in which the operator talks.
    void leaveAllRooms();

    // The context of the window that takes this one's place for the same
    // profile (the window opened again). When this context goes, the texts
    // its model still keeps unsent (messages that did not reach the chat
    // server, the drafts of its editors) go to that one's model, to come back
    // in the new window's editors, and so do the Events page's lines that
    // quote an unsent text whole (a successor that goes too hands them on to
    // its own).
    void setSuccessor(ViewContext* successor);
    // From now on, when this context goes without a successor (its window
    // closed, its profile switched off), those texts wait with the profile
    // for its next context that asks for them; takes those that wait now.
    void keepUnsentTextsWithProfile();
    // The texts that wait with the profile, if any wait.
    static UnsentTextMessages* unsentTextsWaitingWith(const Profile* profile);

    QString toString() const;

signals:
    // The receiver writes a new, parentless action set of the room into *out.
    void createRoomActionsRequested(qint64 roomId, RoomActions** out);
    void currentViewChanged(CurrentViewIndex currentViewIndex);
    void showVisitorInVisitorListRequested(qint64 visitorId);
    void createCannedResponseRequested(QString title, QString text);
    void updateCannedResponseRequested(QString cannedResponseId);
    void sendFilesToRoomRequested(qint64 roomId, QStringList filesList);
    void sendImageToRoomRequested(qint64 roomId, QImage image);
    void chooseAndInviteOperatorToRoom(qint64 roomId);
    void currentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void roomToImagePreviewRelationsChanged(qint64 roomId);
    // The new edit first, the previous one second.
    void currentTextMessageEditChanged(CurrentTextMessageEdit currentTextMessageEdit,
                                       CurrentTextMessageEdit oldCurrentTextMessageEdit);

private:
    void onModelEvent(const ModelEvent& event);
    void handleRoomCreated(const RoomCreatedModelEvent& event);
    void handleRoomDeleted(qint64 roomId);
    void setCurrentRoomIdLater(qint64 roomId);
    void updateCurrentRoom();
    void updateCurrentTextMessageEdit();
    void handUnsentTextsToSuccessor();

    Profile* m_profile;
    Model* m_model = nullptr;
    Network* m_network = nullptr;
    Controller* m_controller = nullptr;
    ChatServerEventHandler* m_chatServerEventHandler = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QWidget* m_mainWindowWidget = nullptr;
    GlobalActions* m_globalActions = nullptr;
    CoreActions* m_coreActions = nullptr;
    MainWindowActions* m_mainWindowActions = nullptr;
    qint64 m_currentRoomId = -1;
    CurrentViewIndex m_currentViewIndex = CurrentViewIndex::Chats;
    CurrentTextMessageEdit m_currentTextMessageEdit;
    RoomToImagePreviewRelations* m_roomToImagePreviewRelations = nullptr;
    QMap<qint64, RoomActions*> m_roomActions;
    QPointer<ViewContext> m_successor;
    QPointer<UnsentTextMessages> m_leftBehindTexts;
};
