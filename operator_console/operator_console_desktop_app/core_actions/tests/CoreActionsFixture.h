#pragma once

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

// Records the commands and the forced logouts.
class RecordingNetwork : public SteerableNetwork
{
public:
    using SteerableNetwork::SteerableNetwork;

    bool sendCommandToServer(const NetworkCommand& command) override
    {
        m_commands.append(command.name());
        return true;
    }
    void forceLogout() override
    {
        ++m_forceLogoutCalls;
        setNetworkState(NetworkState::SteadyOffline);
    }

    QStringList commands() const { return m_commands; }
    int forceLogoutCalls() const { return m_forceLogoutCalls; }

private:
    QStringList m_commands;
    int m_forceLogoutCalls = 0;
};

// The main window class is built on top of this component; any top-level
// QMainWindow stands in for it (the context only keeps the pointer).
class Window
{
public:
    explicit Window(Profile* profile)
        : m_mainWindow(std::make_unique<QMainWindow>())
    {
        m_viewContext = new ViewContext(profile, [](NetworkNeeds* needs, QObject* networkParent) {
            auto* network = new RecordingNetwork(networkParent);
            needs->setParent(network);
            return network;
        }, m_mainWindow.get());
        m_viewContext->setMainWindow(reinterpret_cast<MainWindow*>(m_mainWindow.get()));
    }

    QMainWindow* mainWindow() const { return m_mainWindow.get(); }
    ViewContext* viewContext() const { return m_viewContext; }
    RecordingNetwork* network() const { return static_cast<RecordingNetwork*>(m_viewContext->network()); }

private:
    std::unique_ptr<QMainWindow> m_mainWindow;
    ViewContext* m_viewContext;
};

inline Profile* defaultProfile()
{
    return Config::instance()->profiles().first();
}

} // namespace core_actions_test
