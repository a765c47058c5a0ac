#include "RoomActionsFixture.h"

#include "room_actions/impl/BlockVisitorByIPAction.h"
#include "room_actions/impl/LeaveRoomAction.h"

#include "main_menu/MainMenuBar.h"
#include "main_menu/MainMenuPhrases.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"
#include "stand_in/TlsStandIn.h"

#include "config/RoomTabPaneConfig.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace room_actions_test;
using namespace room_actions_impl;

// Pictures of the room actions' boxes and of the room menu for a person to
// look at, light and dark.
class TestRoomActionsRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    // Null until initTestCase() has run; the server is started once and used by all rows.
    StandInHttpServer* m_server = nullptr;

    // grab() paints a widget with its children, so a box appears in the window's picture only as a
    // descendant of the window. A menu is a top-level popup and has to be passed in itself. A
    // failed save ends this helper, not the calling test.
    static void save(QWidget* widget, const QString& name, bool dark)
    {
        const QImage image = widget->grab().toImage();
        QVERIFY(rendering::saveScreenshot(image, "room_actions_" + name, dark));
    }

    // A shown window under the palette, with a talker room 3 whose visitor
    // has an address, the operator allowed to block.
    static void prepare(RoomActionsWindow& w, MPalette* palette)
    {
        rendering::paintWithPalette(palette, w.window());
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        Room* room = w.addRoom(3);
        RoomActionsWindow::setTalkers(room, RoomActionsWindow::details({{"IP Address:", "203.0.113.7, 10.0.0.2"}}));
        w.viewContext()->setCurrentRoomId(3);
        w.window()->show();
        // A child widget counts as visible only when its window is shown, so the later waits for a
        // box depend on this one.
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    }

private slots:
    void initTestCase()
    {
        // Replaces the style only if the application is not already running with an MStyle.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
        m_server = startWebApiStandIn(this);
        QVERIFY(m_server);
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(defaultProfile());
        // The leave part waits for the confirmation box, so asking is switched on and saved before
        // the first window is made.
        config.setAskBeforeClosingRoom(true);
        config.saveTo(defaultProfile());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // Declared outside the inner blocks, so it outlives the windows that are painted with it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);

        {
            RoomActionsWindow w;
            prepare(w, &palette);
            w.actions(3)->leaveRoomAction()->trigger();
            QPointer<LeaveRoomConfirmationMessageBox> box =
                openBox<LeaveRoomConfirmationMessageBox>(LeaveRoomAction::confirmationKey(w.viewContext(), 3));
            QVERIFY(box);
            QTRY_VERIFY(box->isVisible());
            save(w.window(), "leave_confirmation", dark);
        }
        {
            RoomActionsWindow w;
            prepare(w, &palette);
            w.actions(3)->blockVisitorByIPAction()->trigger();
            QPointer<BlockVisitorByIPConfirmationMessageBox> box = openBox<BlockVisitorByIPConfirmationMessageBox>(
                BlockVisitorByIPAction::confirmationKey(w.viewContext(), 3));
            QVERIFY(box);
            QTRY_VERIFY(box->isVisible());
            box->commentField()->setText(QStringLiteral("Repeated spam"));
            save(w.window(), "block_confirmation", dark);

            // Set before the click: the request then stays unanswered, and the running state lasts
            // long enough to be saved.
            m_server->setDefaultResponse(StandInResponse::hold());
            click(box->blockButton());
            QPointer<BlockVisitorByIPProcessWidget> process =
                findDescendant<BlockVisitorByIPProcessWidget>(w.window());
            QVERIFY(process);
            QTRY_VERIFY(process->isVisible());
            // Waits until the confirmation box is deleted and no longer found under its key, so
            // that the next picture shows the progress alone.
            QTRY_VERIFY(box.isNull());
            QTRY_VERIFY(ToolWidget::find(BlockVisitorByIPAction::confirmationKey(w.viewContext(), 3)) == nullptr);
            save(w.window(), "block_running", dark);
            QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
            // The angle brackets let the picture show whether the server's text is displayed
            // literally.
            m_server->heldExchanges().first()->respond(
                400, "{\"errorDescription\":\"The address <203.0.113.7> is already blocked\"}");
            // A single button marks the failed state, and first() on the next line needs the list
            // not to be empty.
            QTRY_VERIFY_WITH_TIMEOUT(process->buttons().size() == 1, 10000);
            QTRY_VERIFY(process->buttons().first()->isVisible());
            save(w.window(), "block_failed", dark);
        }
        {
            RoomActionsWindow w;
            prepare(w, &palette);
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::green);
            QGuiApplication::clipboard()->setImage(image);
            // The image is noticed with a delay; without the wait the menu could be saved with
            // this entry still disabled.
            QTRY_VERIFY(w.actions(3)->sendImageFromClipboardAction()->isEnabled());
            // The Room menu of a window's menu bar; the bar's other menus
            // hold the window's and the program's actions.
            w.viewContext()->setMainWindowActions(new fake_action_sets::FakeMainWindowActions(w.viewContext()));
            w.viewContext()->setGlobalActions(new fake_action_sets::FakeGlobalActions(w.viewContext()));
            auto* bar = new MainMenuBar(w.viewContext(), w.window());
            QMenu* menu = nullptr;
            // The bar holds several menus, so the wanted one is picked by its title.
            for (QMenu* candidate : bar->findChildren<QMenu*>()) {
                if (candidate->title() == MainMenuPhrases::room())
                    menu = candidate;
            }
            QVERIFY(menu);
            menu->popup(w.window()->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(menu->isVisible());
            // Eight actions and three separators, as fillContextMenu() adds them.
            QCOMPARE(menu->actions().size(), 11);
            save(menu, "room_menu", dark);
            // The menu is a descendant of the bar and is deleted with it, so the popup is closed
            // first.
            menu->close();
            delete bar;
        }
    }
};

OC_TEST_MAIN(TestRoomActionsRendering)
#include "tst_RoomActionsRendering.moc"
