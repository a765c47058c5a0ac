/*
 * Tests the assembled status bar through the texts a user would see, not through single labels. A
 * view context is built anew for each test, its network and model are steered by hand, and the
 * bar's visible texts are then compared as one list. The first test changes the state under a
 * living bar; the rendering test fills the model before the bar exists, and so covers what the
 * labels read when they are built. The rendering test also saves a picture for the light and the
 * dark palette.
 */
#include "status_bar/StatusBar.h"
#include "status_bar/impl/CountLabels.h"
#include "status_bar/impl/NetworkLabels.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "OcTest.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/VisitorPool.h"

#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_gui/MPalette.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <memory>

using namespace fake_action_sets;

class TestStatusBar : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_viewContext;

    // What every label of the bar that is not hidden shows, in creation
    // order: the text, or for the lock, which shows a picture, its tool tip.
    QStringList visibleTexts(StatusBar* bar) const
    {
        // The search is recursive, because the labels sit inside an inner widget of the bar; that
        // widget is no label itself and adds nothing to the list.
        QStringList texts;
        for (QWidget* widget : bar->findChildren<QWidget*>()) {
            // isHidden() asks whether the widget itself is hidden, so the result does not depend
            // on the window being on the screen.
            if (widget->isHidden())
                continue;
            if (auto* label = qobject_cast<MLabel*>(widget))
                texts << label->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                texts << (label->text().isEmpty() ? label->toolTip() : label->text());
        }
        return texts;
    }

private slots:
    void init() { m_viewContext.reset(createViewContext(Config::instance()->profiles().first())); }
    // Destroys the view context right after each test instead of leaving it to the next init().
    void cleanup() { m_viewContext.reset(); }

    void beforeLoginOnlyProfileAndPresenceShow()
    {
        QWidget window;
        auto* bar = new StatusBar(m_viewContext.get(), &window);
        window.show();
        QCOMPARE(visibleTexts(bar), QStringList({"Profile: default", "Status: Offline"}));
        // Without "--diagnostics" there is no diagnostics line: six labels of the label class.
        QCOMPARE(bar->findChildren<MLabel*>().size(), 6);

        // Connecting changes the presence text but brings no counts, which need a login.
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::Connecting);
        QCOMPARE(visibleTexts(bar), QStringList({"Profile: default", "Status: Connecting"}));

        // The flag has to be set before the state changes: the lock reads it at network state
        // changes, so the opposite order would leave "Secure" out of the list.
        networkOf(m_viewContext.get())->setSslSecured(true);
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::LoggedIn);
        m_viewContext->model()->setMyPresenceStatus(OperatorPresenceStatus::Online);
        QCOMPARE(visibleTexts(bar), QStringList({"Profile: default", "My Chats: 0", "Online Operators: 0", "Status: Online", "Secure"}));
    }

    void barHeightFollowsTheFont()
    {
        QWidget window;
        auto* bar = new StatusBar(m_viewContext.get(), &window);
        // The product is cut to a whole number, not rounded: a font height of 15 gives 19.5 and so
        // 19. Equal minimum and maximum then fix the height.
        QCOMPARE(bar->minimumHeight(), int(QFontMetrics(bar->font()).height() * 1.3));
        QCOMPARE(bar->maximumHeight(), bar->minimumHeight());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        Model* model = m_viewContext->model();
        // Without this permission the monitored chats label stays hidden, and without visitor
        // monitoring the visitors label does.
        model->myOperatorPermissions()->setMonitorChats(true);
        model->visitorPool()->setVisitorMonitoringOn();
        networkOf(m_viewContext.get())->setSslSecured(true);
        networkOf(m_viewContext.get())->setNetworkState(NetworkState::LoggedIn);
        model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        // Rooms 1 and 2 count as own chats and room 3 as monitored; of the three operators below
        // the one who is away is not counted, which gives the 2, 1 and 2 expected further down.
        model_fixture::addRoom(model, 1);
        model_fixture::addRoom(model, 2);
        model_fixture::addRoom(model, 3, RoomRelationType::Monitor);
        model_fixture::setOperators(model, {OperatorPresenceStatus::Online, OperatorPresenceStatus::Away, OperatorPresenceStatus::Online});
        for (qint64 id = 1; id <= 12; ++id)
            model_fixture::addVisitor(model, id);
        BillingMessageList messages;
        messages.append(BillingMessage(BillingMessageType::Default,
                                       "Your trial ends in 3 days. <a href=\"https://example.com/prices\">Buy now</a>"));
        model->setBillingMessages(messages);

        // Declared before the window, which is given its address, so that the palette is destroyed
        // after it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QMainWindow window;
        rendering::paintWithPalette(&palette, &window);
        auto* bar = new StatusBar(m_viewContext.get(), &window);
        window.setStatusBar(bar);
        window.resize(900, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // After the billing message and the profile.
        QCOMPARE(visibleTexts(bar).mid(2), QStringList({"My Chats: 2", "Monitored chats: 1", "Visitors: 12", "Online Operators: 2", "Status: Online", "Secure"}));
        const QImage image = bar->grab().toImage();
        // The picture is not compared with a stored one; the test fails here just when it cannot
        // be saved.
        QVERIFY(image.save(Screenshots::pngPath(dark ? "status_bar_dark" : "status_bar_light")));
    }
};

OC_TEST_MAIN(TestStatusBar)

#include "tst_StatusBar.moc"
