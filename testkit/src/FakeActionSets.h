#pragma once

#include "global_actions/GlobalActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "FakeCoreActions.h"
#include "SteerableNetwork.h"

#include "network_events/NetworkNeeds.h"

#include <QAction>
#include <QMenu>

// Action sets whose actions only carry their names as texts, and a view
// context over a SteerableNetwork, for tests of views that place the shared
// actions of a main window. Header only; users link view_context and
// global_actions.
namespace fake_action_sets {

// The name is read as Latin-1, one character per byte, so a UTF-8 literal with other characters
// would come out garbled. The parent owns the action.
inline QAction* namedAction(const char* name, QObject* parent)
{
    return new QAction(QString::fromLatin1(name), parent);
}

// The getters hand out the same object on each call, so a test can compare pointers or connect to
// triggered on the very action a view has placed. Nothing is connected to these actions here:
// triggering one just emits its signal.
class FakeMainWindowActions : public MainWindowActions
{
public:
    explicit FakeMainWindowActions(QObject* parent)
        : MainWindowActions(parent)
    {
    }
    QAction* closeAction() override { return m_close; }
    QAction* toggleMenuBarAction() override { return m_menuBar; }
    QAction* toggleSideBarAction() override { return m_sideBar; }
    QAction* toggleStatusBarAction() override { return m_statusBar; }
    QAction* toggleSplitModeAction() override { return m_splitMode; }
    QAction* showCannedResponsesAction() override { return m_cannedResponses; }
    QAction* showAccessRestrictionsAction() override { return m_blockedIps; }
    QAction* showFileTransferManagerAction() override { return m_fileTransfers; }
    QAction* optionsAction() override { return m_options; }
    QAction* aboutAction() override { return m_about; }
    QAction* showHideMainWindowAction() override { return m_showHide; }
    QAction* mainMenuAction() override { return m_mainMenu; }

    // These initialisers run after the base constructor, so the set is already a QObject that can
    // own its actions; they are deleted with it. The actions are not checkable, the toggles
    // included, so a trigger leaves isChecked() false unless a test calls setCheckable(true).
    QAction* m_close = namedAction("Close", this);
    QAction* m_menuBar = namedAction("Menu Bar", this);
    QAction* m_sideBar = namedAction("Sidebar", this);
    QAction* m_statusBar = namedAction("Status Bar", this);
    QAction* m_splitMode = namedAction("Split Mode", this);
    QAction* m_cannedResponses = namedAction("Canned responses", this);
    QAction* m_blockedIps = namedAction("Blocked IPs", this);
    QAction* m_fileTransfers = namedAction("Files transfer manager", this);
    QAction* m_options = namedAction("Options", this);
    QAction* m_about = namedAction("About", this);
    QAction* m_showHide = namedAction("Show Operator Console", this);
    QAction* m_mainMenu = namedAction("Main Menu", this);
};

class FakeGlobalActions : public GlobalActions
{
public:
    explicit FakeGlobalActions(QObject* parent)
        : GlobalActions(parent)
    {
    }
    QAction* exitAction() override { return m_exit; }
    QAction* profileManagerAction() override { return m_profileManager; }
    QAction* languageAction() override { return m_language; }
    QAction* simulateDivisionByZeroAction() override { return m_divisionByZero; }
    QAction* simulateAssertFailureAction() override { return m_assertFailure; }
    QAction* simulateFatalErrorAction() override { return m_fatalError; }
    QAction* logViewerAction() override { return m_logViewer; }
    QAction* onlineUserManualAction() override { return m_manual; }
    QAction* faqAction() override { return m_faq; }
    QAction* faqShortcutsAction() override { return m_faqShortcuts; }
    QAction* homePageAction() override { return m_homePage; }
    QAction* pricesAction() override { return m_prices; }
    // Unlike the getters, this makes a new, empty menu on each call. The given parent owns it;
    // with a null parent the caller has to delete it.
    QMenu* createLanguageMenu(QWidget* parent) override { return new QMenu(QStringLiteral("Language"), parent); }
    // The texts are fixed, so a language change leaves them as they are and tests can look actions
    // up by text.
    void retranslate() override { }

    QAction* m_exit = namedAction("Exit", this);
    QAction* m_profileManager = namedAction("Profile Manager", this);
    QAction* m_language = namedAction("Language", this);
    QAction* m_divisionByZero = namedAction("Simulate Division by Zero", this);
    QAction* m_assertFailure = namedAction("Simulate Assert Failure", this);
    QAction* m_fatalError = namedAction("Simulate Fatal Error", this);
    QAction* m_logViewer = namedAction("Open Log Viewer", this);
    QAction* m_manual = namedAction("Online User Manual", this);
    QAction* m_faq = namedAction("F.A.Q", this);
    QAction* m_faqShortcuts = namedAction("F.A.Q - Shortcuts", this);
    QAction* m_homePage = namedAction("Home Page", this);
    QAction* m_prices = namedAction("Prices", this);
};

// One action named "room <id>", in every menu it fills, and a leave action
// of its own that counts its triggers (a disabled one, like the real leave
// action of a monitored room, does nothing).
class FakeRoomActions : public RoomActions
{
public:
    // The set starts without a parent, so whoever receives it has to take care of its lifetime.
    FakeRoomActions(qint64 roomId)
        : RoomActions(nullptr)
        , m_roomId(roomId)
    {
    }
    qint64 roomId() const override { return m_roomId; }
    // Eight getters share m_action, so a trigger shows that some room action fired but not which
    // one. Only leaving has an action of its own.
    QAction* copyNicknameAction() override { return m_action; }
    QAction* copyLastMessageAction() override { return m_action; }
    QAction* leaveRoomAction() override { return m_leave; }
    QAction* sendFileToRoomAction() override { return m_action; }
    QAction* sendImageFromClipboardAction() override { return m_action; }
    QAction* showOperatorsInvitationListAction() override { return m_action; }
    QAction* snippingToolAction() override { return m_action; }
    QAction* toggleRoomImagePreviewAction() override { return m_action; }
    QAction* blockVisitorByIPAction() override { return m_action; }
    void fillContextMenu(QMenu* menu) override
    {
        // The menu does not take ownership of the action. The separator ends the room's block, so
        // filling one menu for rooms 7 and 8 gives "room 7", separator, "room 8", separator in its
        // actions().
        menu->addAction(m_action);
        menu->addSeparator();
    }
    // The operator's id is ignored: each call returns a new action without text, owned by the
    // given parent.
    QAction* createInviteOperatorToRoomAction(qint64, QObject* parent) override { return new QAction(parent); }

    int leaveTriggers() const { return m_leaveTriggers; }
    QAction* leaveAction() const { return m_leave; }

private:
    qint64 m_roomId;
    // Members are initialised in the order of their declaration, so m_roomId has to stay above the
    // two actions whose texts use it.
    QAction* m_action = new QAction(QStringLiteral("room %1").arg(m_roomId), this);
    int m_leaveTriggers = 0;
    QAction* m_leave = [this] {
        auto* action = new QAction(QStringLiteral("leave room %1").arg(m_roomId), this);
        // Set explicitly because a QAction without a tool tip derives one from its text: room 7
        // has the text "leave room 7" but the tool tip "Leave room 7", so a test can tell which of
        // the two a view shows.
        action->setToolTip(QStringLiteral("Leave room %1").arg(m_roomId));
        QObject::connect(action, &QAction::triggered, this, [this] { ++m_leaveTriggers; });
        return action;
    }();
};

// A view context of the profile over a SteerableNetwork, with fake core,
// window and global action sets registered and fake room action sets.
inline ViewContext* createViewContext(Profile* profile, QObject* parent = nullptr)
{
    auto* viewContext = new ViewContext(
        profile, [](NetworkNeeds* needs, QObject* networkParent) {
            auto* network = new SteerableNetwork(networkParent);
            // Ties the needs to the life of the network made for them, so both go away together.
            needs->setParent(network);
            return network;
        },
        parent);
    // The sets are children of the context and are deleted with it.
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    viewContext->setMainWindowActions(new FakeMainWindowActions(viewContext));
    viewContext->setGlobalActions(new FakeGlobalActions(viewContext));
    // The answer travels back through the out pointer, so the slot must run before the emit
    // returns. It does as long as the signal is emitted in the context's own thread, where the
    // connection is direct. Each request creates another set.
    QObject::connect(viewContext, &ViewContext::createRoomActionsRequested, viewContext,
                     [](qint64 roomId, RoomActions** out) { *out = new FakeRoomActions(roomId); });
    return viewContext;
}

// The cast holds because the factory in createViewContext returns a SteerableNetwork; on a context
// with another kind of network it would be undefined behaviour.
inline SteerableNetwork* networkOf(ViewContext* viewContext)
{
    return static_cast<SteerableNetwork*>(viewContext->network());
}

// Valid as long as no other kind of core set has been registered in place of the one from
// createViewContext.
inline FakeCoreActions* coreActionsOf(ViewContext* viewContext)
{
    return static_cast<FakeCoreActions*>(viewContext->coreActions());
}

inline FakeMainWindowActions* windowActionsOf(ViewContext* viewContext)
{
    return static_cast<FakeMainWindowActions*>(viewContext->mainWindowActions());
}

inline FakeGlobalActions* globalActionsOf(ViewContext* viewContext)
{
    return static_cast<FakeGlobalActions*>(viewContext->globalActions());
}

} // namespace fake_action_sets
