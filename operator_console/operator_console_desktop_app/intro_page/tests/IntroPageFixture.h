#pragma once

#include "view_context/ViewContext.h"

#include "FakeCoreActions.h"
#include "TemporarySettingsStore.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "network_events/NetworkNeeds.h"

#include <QAction>

#include <memory>

// Shared helpers of the intro page tests: a window's context over a network
// whose state the test sets, with the core actions of a fake window.
namespace intro_page_test {

// A steered network with an access manager and quiet diagnostics.
using TestNetwork = ViewTestNetwork;

struct Window
{
    Window()
    {
        context.reset(new ViewContext(
            Config::instance()->profiles().first(),
            [](NetworkNeeds* needs, QObject* parent) {
                auto* network = new TestNetwork(parent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        coreActions = new FakeCoreActions(context.get());
        coreActions->loginLogoutAction()->setText(QStringLiteral("Login"));
        context->setCoreActions(coreActions);
    }

    TestNetwork* network() const { return static_cast<TestNetwork*>(context->network()); }

    TemporarySettingsStore store;
    std::unique_ptr<ViewContext> context;
    FakeCoreActions* coreActions = nullptr;
};

} // namespace intro_page_test
