#pragma once

#include "network/LoggedNetworkAccessManager.h"
#include "network_core/NetworkDiagnostics.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include "SteerableNetwork.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "network_events/NetworkNeeds.h"

#include <QAction>

#include <memory>

// Shared helpers of the intro page tests: a window's context over a network
// whose state the test sets, with the core actions of a fake window.
namespace intro_page_test {

// Only what the intro page reads of the diagnostics.
class FakeDiagnostics : public NetworkDiagnostics
{
public:
    using NetworkDiagnostics::NetworkDiagnostics;
    QString toText() override { return {}; }
    QList<NetworkState> networkStateHistory() override { return {}; }
    void setNetworkState(const NetworkState&) override {}
    QList<HttpChannelState> httpChannelStateHistory() override { return {}; }
    void setHttpChannelState(const HttpChannelState&) override {}
    int networkStateRemainingSeconds() override { return remainingSeconds; }
    int httpChannelStateRemainingSeconds() override { return -1; }
    QString selectedChatWebId() override { return {}; }
    QStringList goodChatWebIds() override { return {}; }
    QStringList badChatWebIds() override { return {}; }
    int secondsUntilDispatchPoll() override { return -1; }
    QStringList inProgressNetworkReplies() override { return {}; }
    int secondsUntilBadChatWebsCheck() override { return -1; }
    int secondsUntilSelectChatWeb() override { return -1; }

    int remainingSeconds = 60;
};

// A steered network with a real access manager (its error records) and the
// remaining seconds of its state set by the test.
class TestNetwork : public SteerableNetwork
{
public:
    explicit TestNetwork(QObject* parent)
        : SteerableNetwork(parent)
        , m_manager(new LoggedNetworkAccessManager(this))
        , m_diagnostics(new FakeDiagnostics(this))
    {
    }
    LoggedNetworkAccessManager* networkAccessManager() override { return m_manager; }
    NetworkDiagnostics* networkDiagnostics() override { return m_diagnostics; }
    FakeDiagnostics* fakeDiagnostics() const { return m_diagnostics; }

private:
    LoggedNetworkAccessManager* m_manager;
    FakeDiagnostics* m_diagnostics;
};

// The window's core actions: plain actions that count their triggers.
class FakeCoreActions : public CoreActions
{
public:
    explicit FakeCoreActions(QObject* parent)
        : CoreActions(parent)
    {
        for (QAction*& action : m_actions)
            action = new QAction(this);
        m_actions[6]->setText(QStringLiteral("Login"));
    }
    QAction* setPresenceStatusToOnlineAction() override { return m_actions[0]; }
    QAction* setPresenceStatusToAwayAction() override { return m_actions[1]; }
    QAction* sendErrorReportAction() override { return m_actions[2]; }
    QAction* checkForNewVersionAction() override { return m_actions[3]; }
    QAction* toggleDarkModeAction() override { return m_actions[4]; }
    QAction* networkDiagnosticsAction() override { return m_actions[5]; }
    QAction* loginLogoutAction() override { return m_actions[6]; }
    QAction* forceLogoutAction() override { return m_actions[7]; }

private:
    QAction* m_actions[8];
};

struct Window
{
    Window()
    {
        context.reset(new ViewContext(Config::instance()->profiles().first(),
                                      [](NetworkNeeds* needs, QObject* parent) {
                                          auto* network = new TestNetwork(parent);
                                          needs->setParent(network);
                                          return network;
                                      },
                                      nullptr));
        coreActions = new FakeCoreActions(context.get());
        context->setCoreActions(coreActions);
    }

    TestNetwork* network() const { return static_cast<TestNetwork*>(context->network()); }

    TemporarySettingsStore store;
    std::unique_ptr<ViewContext> context;
    FakeCoreActions* coreActions = nullptr;
};

} // namespace intro_page_test
