#pragma once

#include "DefaultProfile.h"
#include "RecordingNetwork.h"
#include "SteerableNetwork.h"

#include "config/Config.h"
#include "network_events/NetworkCommand.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

// A main window with its ViewContext over a network the test steers, as the
// main window builds them, for the core actions and the login dialog.
namespace core_actions_test {

// Keeps the commands, and counts the forced logouts.
class RecordingNetwork : public CommandRecordingNetwork<SteerableNetwork>
{
public:
    using CommandRecordingNetwork::CommandRecordingNetwork;

    void forceLogout() override
    {
        ++m_forceLogoutCalls;
        setNetworkState(NetworkState::SteadyOffline);
    }
    int forceLogoutCalls() const { return m_forceLogoutCalls; }

private:
    int m_forceLogoutCalls = 0;
};

class Window
{
public:
    enum NetworkKind
    {
        SteeredNetwork,
        RealNetwork
    };

    explicit Window(Profile* profile, NetworkKind networkKind = SteeredNetwork)
        : m_mainWindow(std::make_unique<QMainWindow>())
    {
        if (networkKind == RealNetwork) {
            m_viewContext = new ViewContext(profile, m_mainWindow.get());
        } else {
            m_viewContext = new ViewContext(
                profile, [](NetworkNeeds* needs, QObject* networkParent) {
                    auto* network = new RecordingNetwork(networkParent);
                    needs->setParent(network);
                    return network;
                },
                m_mainWindow.get());
        }
        // The actions know the window only as a widget; an empty one will do.
        m_viewContext->setMainWindowWidget(m_mainWindow.get());
    }

    QMainWindow* mainWindow() const { return m_mainWindow.get(); }
    ViewContext* viewContext() const { return m_viewContext; }
    // Only for the steered network.
    RecordingNetwork* network() const { return static_cast<RecordingNetwork*>(m_viewContext->network()); }

private:
    std::unique_ptr<QMainWindow> m_mainWindow;
    ViewContext* m_viewContext;
};

} // namespace core_actions_test
