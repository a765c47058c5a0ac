/*
 * Drives the side bar through a series of states and saves a picture of each, once per palette
 * row. The first test walks one side bar from no chat to a filled chat, its menu, the navigations
 * tab and closed sections, and each picture builds on the state before it. The second opens a
 * canned response in a small window and also checks that its buttons are fully visible and that
 * the splitter moves when the section closes and reopens. Layout finishes in later event-loop
 * passes, so the tests poll with the QTRY macros.
 */
#include "SideBarFixture.h"

#include "side_bar/SideBar.h"
#include "side_bar/impl/BottomWidget.h"
#include "side_bar/impl/HeaderSwitch.h"
#include "side_bar/impl/RoomDetails.h"
#include "side_bar/impl/RoomDetailsContextMenu.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"
#include "side_bar/impl/SideBarImpl.h"
#include "side_bar/impl/TopWidget.h"
#include "side_bar/impl/TopWidgetTabBar.h"

#include "FullyShown.h"
#include "OcTest.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "model_core/CannedResponsePool.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QTest>

#include <memory>

using namespace side_bar_test;
using namespace side_bar_impl;

// Pictures of the side bar in the light and the dark palette, for a person to look at.
class TestSideBarRendering : public QObject
{
    Q_OBJECT

private:
    // A member rather than a local, so one store stands for both tests and all their rows.
    TemporarySettingsStore m_store;

    // Every shown text has been laid out at its own height: not cut, and not
    // still as tall as it was at an earlier width.
    static bool settled(QWidget* root)
    {
        for (const RoomDetailsTextLabel* label : root->findChildren<RoomDetailsTextLabel*>()) {
            // isHidden() is also true for a child that has not been shown yet. The attribute is
            // set only by an explicit show or hide, so only labels hidden on purpose are passed
            // over.
            const bool explicitlyHidden = label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide);
            // Labels with no text or under a hidden parent do not count. The others must be
            // visible and exactly as tall as their size hint: a label still 20 high whose text now
            // needs 40 makes the answer false.
            if (!explicitlyHidden && label->parentWidget()->isVisible() && !label->toPlainText().isEmpty()
                && (!label->isVisible() || label->height() != label->sizeHint().height()))
                return false;
        }
        return true;
    }

    static void save(QWidget* widget, const QString& name, bool dark)
    {
        // QVERIFY returns from this helper only: a failed save marks the test as failed, but the
        // caller goes on to its next step.
        QVERIFY(rendering::saveScreenshot(widget, name, dark));
    }

private slots:
    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        std::unique_ptr<ViewContext> context(createViewContext());
        // Locals are destroyed in reverse order, so the host goes before the context that the side
        // bar in its window was created with.
        RenderingHost host(dark);
        // The cast is unchecked and holds only while create() returns a SideBarImpl. The test
        // needs that type to reach the splitter and the inner widgets.
        auto* sideBar = static_cast<SideBarImpl*>(SideBar::create(context.get(), host.window()));
        sideBar->resize(340, 900);
        sideBar->splitter()->setBoundaryPosition(560);
        QVERIFY(host.show(QSize(340, 900)));
        sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->setChecked(true);
        sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->setChecked(true);
        QTRY_VERIFY(settled(sideBar));
        save(sideBar, "side_bar_no_chat", dark);

        Room* room = addRoom(context.get(), 1);
        room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
        // The name contains markup and the question a bare web address, so the picture shows how
        // each is drawn. The same name comes back below as a custom field.
        setTalkerDetails(room, {{"Name", "Ann <b>Smith</b>"}, {"Email", "ann@example.com"}, {"Question", "Do you ship to www.example.org? Please answer soon."}, {"IP Address", "203.0.113.7"}, {"Host Name", "host-7.example.net"}, {"Browser/OS", "Mozilla/5.0 (X11; Linux x86_64) Firefox/120.0"}, {"Called From", "https://shop.example/contact"}});
        VisitorData visitor;
        visitor.pages = pagesAt({"https://shop.example/cart"});
        visitor.referrer = "https://search.example/?q=shoes";
        visitor.referrerSummary = Visitor::IconTextSummary("Search", QImage(), "shoes");
        visitor.customFields = {{"Order", "A-1042"}, {"Name", "Ann <b>Smith</b>"}};
        visitor.geo = GeoLocationInfo(0, 0, "DE", "Bavaria", "Munich", "80331", 60, 0, "", "");
        addVisitor(context.get(), 1, visitor);
        // The room becomes current only after its translation settings, talker details and visitor
        // are in place, so the change from no chat to a filled one happens in one step.
        context->setCurrentRoomId(1);
        QTRY_VERIFY(settled(sideBar));
        save(sideBar, "side_bar_filled", dark);

        auto* menu = new RoomDetailsContextMenu(sideBar->topWidget()->roomDetails());
        // popup() emits aboutToShow as well, so whatever is connected to it runs twice here and
        // must bear that.
        emit menu->aboutToShow();
        // Unlike exec(), popup() returns at once, which lets the test take the picture and close
        // the menu itself.
        menu->popup(host.window()->mapToGlobal(QPoint(40, 40)));
        QTRY_VERIFY(menu->isVisible());
        save(menu, "side_bar_details_menu", dark);
        menu->close();

        sideBar->topWidget()->tabBar()->navigationsButton()->click();
        save(sideBar, "side_bar_navigations", dark);

        // The room is still the current one, so the side bar has to follow a settings change in
        // the chat it already shows.
        room->setTranslationSettings(RoomTranslationSettings(false, false, ""));
        sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->setChecked(false);
        save(sideBar, "side_bar_translation_disabled", dark);

        sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->setChecked(false);
        save(sideBar, "side_bar_collapsed", dark);
    }

    // Qt Test finds the rows by the test's name plus "_data", so this test needs its own slot to
    // share them.
    void cannedResponsesInTheDefaultWindow_data() { rendering_data(); }

    // The side bar as tall as in a window of the default size (1024 x 600,
    // less the menu and status bars), both sections open, the splitter at its
    // default: a canned response shows its text with Insert, Send and Copy.
    void cannedResponsesInTheDefaultWindow()
    {
        QFETCH(bool, dark);
        std::unique_ptr<ViewContext> context(createViewContext());
        context->model()->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Alice"), QString(), false);
        RenderingHost host(dark);
        auto* sideBar = static_cast<SideBarImpl*>(SideBar::create(context.get(), host.window()));
        // 556 is 600 less 44 for the two bars. Unlike in rendering(), no splitter position is set,
        // because the default one is under test.
        sideBar->resize(320, 556);
        QVERIFY(host.show(QSize(320, 556)));
        sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->setChecked(true);
        sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->setChecked(true);
        context->model()->cannedResponsePool()->setCannedResponses(
            {CannedResponse("c1", CannedResponseOwnerType(1), "[Greetings]Welcome", "Hello! How can I help you today?"),
             CannedResponse("c2", CannedResponseOwnerType(1), "[Greetings]Bye", "Thank you for contacting us.")});
        CannedResponsesView* view = sideBar->bottomWidget()->cannedResponsesView();
        // The row of the shown response's text: the row of its visible
        // "Insert" button, beside "Send" and "Copy".
        auto welcomeRow = [view]() -> QWidget* {
            for (MButton* button : view->findChildren<MButton*>()) {
                if (button->text() == CommonPhrases::insert() && button->isVisible())
                    return button->parentWidget();
            }
            // An ordinary answer while no response text is open; the polling below calls the
            // lambda again.
            return nullptr;
        };
        // Selected once the pool's responses are in the tree.
        const auto selectWelcome = [view] {
            // Runs again at each poll, so a selection made too early is simply repeated. An empty
            // current path means that it has not taken effect yet.
            view->selectCannedResponse("c1");
            return !view->currentPath().isEmpty();
        };
        QTRY_VERIFY(selectWelcome());
        QTRY_VERIFY(welcomeRow() != nullptr);
        QWidget* welcome = welcomeRow();
        // Only the row's own children are taken, so a button nested deeper would not change the
        // count of three.
        const QList<MButton*> buttons = welcome->findChildren<MButton*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(buttons.size(), 3);
        // Each button gets its own wait, and its text is the failure message, which tells which
        // one was cut off.
        for (MButton* button : buttons)
            QTRY_VERIFY2(fullyShown(button, sideBar), qPrintable(button->text()));
        save(sideBar, "side_bar_canned_responses", dark);

        // Closed, the section gives its room back to the details above.
        const int boundary = sideBar->splitter()->effectiveBoundaryPosition();
        // A larger boundary means more height above the splitter. Opening the section again must
        // restore the exact earlier position, so closing it must not lose that value.
        sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->setChecked(false);
        QTRY_VERIFY(sideBar->splitter()->effectiveBoundaryPosition() > boundary);
        sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->setChecked(true);
        QTRY_COMPARE(sideBar->splitter()->effectiveBoundaryPosition(), boundary);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
OC_TEST_MAIN(TestSideBarRendering)

#include "tst_SideBarRendering.moc"
