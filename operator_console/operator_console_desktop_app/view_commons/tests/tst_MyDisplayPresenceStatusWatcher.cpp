/*
 * Tests how network state and own presence combine into the displayed presence, and how its
 * changes are announced. Each test gets a fresh ViewContext whose network is a SteerableNetwork,
 * so a test sets states by hand and reads the result from the watcher of that context. The later
 * tests cover the status value itself, with its names and fallbacks, and the choice of language
 * for its texts. Expected values are written as plain numbers in several places, so renumbering
 * the statuses or network states breaks them.
 */
#include "view_commons/MyDisplayPresenceStatusWatcher.h"
#include "view_commons/ViewCommonsPhrases.h"

#include "view_context/ViewContext.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "SteerableNetwork.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "qtaux_core/internationalization/Tr.h"
#include "model_core/Model.h"
#include "network_events/NetworkNeeds.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_my_display_presence_status_watcher {

// Builds a context without a parent, so the caller owns it. The factory hangs the needs object
// under the new network, which ties its lifetime to that network.
ViewContext* createContext()
{
    return new ViewContext(
        Config::instance()->profiles().first(), [](NetworkNeeds* needs, QObject* parent) {
            auto* network = new SteerableNetwork(parent);
            needs->setParent(network);
            return network;
        },
        nullptr);
}

// The cast is unchecked and holds just for contexts from createContext(), whose factory makes a
// SteerableNetwork.
SteerableNetwork* networkOf(ViewContext* context)
{
    return static_cast<SteerableNetwork*>(context->network());
}

} // namespace tst_my_display_presence_status_watcher

class TestMyDisplayPresenceStatusWatcher : public QObject
{
    Q_OBJECT

private:
    // Declared before the context, so it is there before a context is made and goes after the last
    // one is destroyed.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;

    // Reads the old status out of each recorded signal. The list therefore runs one step behind:
    // the status after the last signal is not in it and has to be checked through status().
    static QList<int> oldStatuses(const QSignalSpy& spy)
    {
        QList<int> result;
        for (const QList<QVariant>& arguments : spy)
            result << arguments.at(0).value<MyDisplayPresenceStatus>().value();
        return result;
    }

private slots:
    // Runs before each test function and each data row, so no presence or watcher carries over
    // from one row to the next.
    void init() { m_context.reset(tst_my_display_presence_status_watcher::createContext()); }
    void cleanup() { m_context.reset(); }

    // The own presence counts only while logged in, network state 5: presences 1, 2 and 3 give 5,
    // 4 and 6. Reconnecting with presence 3 still gives 3. A login whose own presence is offline
    // shows 4, the same as authenticating.
    void composesNetworkStateAndOwnPresence_data()
    {
        QTest::addColumn<int>("networkState");
        QTest::addColumn<int>("ownPresence");
        QTest::addColumn<int>("expected");
        QTest::newRow("steady offline") << 0 << 1 << 0;
        QTest::newRow("temporary failure") << 1 << 1 << 0;
        QTest::newRow("getting chat web config") << 2 << 1 << 2;
        QTest::newRow("connecting") << 3 << 1 << 2;
        QTest::newRow("authenticating") << 4 << 1 << 4;
        QTest::newRow("logged in, online") << 5 << 1 << 5;
        QTest::newRow("logged in, offline") << 5 << 2 << 4;
        QTest::newRow("logged in, away") << 5 << 3 << 6;
        QTest::newRow("reconnecting") << 6 << 3 << 3;
    }

    void composesNetworkStateAndOwnPresence()
    {
        using namespace tst_my_display_presence_status_watcher;
        QFETCH(int, networkState);
        QFETCH(int, ownPresence);
        QFETCH(int, expected);
        m_context->model()->setMyPresenceStatus(OperatorPresenceStatus(ownPresence));
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(m_context.get());
        // Checks the combination twice: by passing the state to compose(), which leaves the stored
        // status alone, then by changing the network and reading what the watcher stored.
        QCOMPARE(watcher->compose(NetworkState(networkState)).value(), expected);
        networkOf(m_context.get())->setNetworkState(NetworkState(networkState));
        QCOMPARE(watcher->status().value(), expected);
    }

    void anUnknownNetworkStateShowsOffline()
    {
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(m_context.get());
        // Must exist before the call, as it has to catch the message logged during it. State 9
        // lies outside the states 0 to 6 used in the table above.
        MessageCapture capture;
        QCOMPARE(watcher->compose(NetworkState(9)), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Offline));
        QVERIFY(capture.contains(QtCriticalMsg, "Unhandled case:"));
    }

    // Nine steps give seven signals, because a step that leaves the displayed status unchanged is
    // silent. Connecting keeps the 2 of the step before, and logging in keeps 4 until the own
    // presence turns online. The statuses run 0, 2, 4, 5, 6, 5, 3, 0, and the signals carry all
    // but the last.
    void aLoginIsAnnouncedStepByStep()
    {
        using namespace tst_my_display_presence_status_watcher;
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(m_context.get());
        QCOMPARE(watcher->status(), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Offline));
        QSignalSpy spy(watcher, &MyDisplayPresenceStatusWatcher::changed);
        SteerableNetwork* network = networkOf(m_context.get());
        Model* model = m_context->model();

        network->setNetworkState(NetworkState::GettingChatWebConfig);
        network->setNetworkState(NetworkState::Connecting);
        network->setNetworkState(NetworkState::Authenticating);
        network->setNetworkState(NetworkState::LoggedIn);
        model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        model->setMyPresenceStatus(OperatorPresenceStatus::Away);
        model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        network->setNetworkState(NetworkState::Reconnecting);
        network->setNetworkState(NetworkState::TemporaryFailureOffline);
        QCOMPARE(oldStatuses(spy), QList<int>({0, 2, 4, 5, 6, 5, 3}));
        QCOMPARE(watcher->status(), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Offline));
    }

    // A second call must find the first watcher, which is a child of the context; another context
    // gets its own.
    void oneWatcherPerContext()
    {
        using namespace tst_my_display_presence_status_watcher;
        MyDisplayPresenceStatusWatcher* first = MyDisplayPresenceStatusWatcher::instance(m_context.get());
        QCOMPARE(MyDisplayPresenceStatusWatcher::instance(m_context.get()), first);
        QCOMPARE(first->parent(), m_context.get());
        std::unique_ptr<ViewContext> other(createContext());
        QVERIFY(MyDisplayPresenceStatusWatcher::instance(other.get()) != first);
    }

    void valuesNamesAndFallbacks()
    {
        QCOMPARE(MyDisplayPresenceStatus().value(), 0);
        QCOMPARE(MyDisplayPresenceStatus(MyDisplayPresenceStatus::ChoosingServer).name(), QString("ChoosingServer"));
        QCOMPARE(MyDisplayPresenceStatus(MyDisplayPresenceStatus::Away).displayName(), QString("Away"));
        QCOMPARE(MyDisplayPresenceStatus(MyDisplayPresenceStatus::Online).toString(),
                 QString("MyDisplayPresenceStatus[m_value=Online]"));
        QVERIFY(MyDisplayPresenceStatus(2) < MyDisplayPresenceStatus(3));
        // Counts from here on: one critical message for each of fromInt(7) and fromInt(-1), none
        // for the valid 4, one for the name of 9 and two for its display name, five in all. The
        // fallbacks differ: fromInt() turns an unknown number into Online, while displayName()
        // shows an unknown value as Offline.
        MessageCapture capture;
        QCOMPARE(MyDisplayPresenceStatus::fromInt(7), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Online));
        QCOMPARE(MyDisplayPresenceStatus::fromInt(-1), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Online));
        QCOMPARE(MyDisplayPresenceStatus::fromInt(4), MyDisplayPresenceStatus(MyDisplayPresenceStatus::Authenticating));
        QCOMPARE(MyDisplayPresenceStatus(9).name(), QString("9"));
        QCOMPARE(MyDisplayPresenceStatus(9).displayName(), QString("Offline"));
        // The display name of an unknown value logs its name too.
        QCOMPARE(capture.count(QtCriticalMsg), 5);
    }

    void aLanguageWithoutTextsShowsEnglish()
    {
        // The phrases checked next have no Spanish text, so English has to appear.
        Tr::setLanguage(Tr::Spanish);
        QCOMPARE(MyDisplayPresenceStatus(MyDisplayPresenceStatus::Reconnecting).displayName(), QString("Reconnecting"));
        QCOMPARE(ViewCommonsPhrases::dateAndTime(), QString("Date & Time"));
        Tr::setLanguage(Tr::German);
        QCOMPARE(ViewCommonsPhrases::logout(), QString("Abmelden"));
        // The language is set for the whole program, not per context, so it goes back to the
        // English that checks such as the one for "Away" expect.
        Tr::setLanguage(Tr::English);
    }
};

OC_TEST_GUI_MAIN(TestMyDisplayPresenceStatusWatcher)
#include "tst_MyDisplayPresenceStatusWatcher.moc"
