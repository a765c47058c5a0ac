/*
 * Builds the whole side bar on a view context and checks how its tabs, splitter, collapsible
 * sections and forwarded signals react to rooms, visitors and stored preferences. The bar is not
 * made in init(): a test calls build() at the moment it needs, before or after rooms exist,
 * because both orders have to work. Preferences left by one bar are read by the next through a
 * settings store that lives as long as the test object. The host is shown, so geometry settles
 * through events, and checks that depend on it wait with the QTRY macros.
 */
#include "SideBarFixture.h"

#include "side_bar/SideBar.h"
#include "side_bar/impl/BottomWidget.h"
#include "side_bar/impl/HeaderSwitch.h"
#include "side_bar/impl/RoomAutoTranslationsConfigurationWidget.h"
#include "side_bar/impl/RoomDetails.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"
#include "side_bar/impl/SideBarImpl.h"
#include "side_bar/impl/SideBarScrollArea.h"
#include "side_bar/impl/TopWidget.h"
#include "side_bar/impl/TopWidgetTabBar.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "visitor_navigations_view/VisitorNavigationsView.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/misc/SplitterWidget.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QScrollBar>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace side_bar_test;
using namespace side_bar_impl;

class TestSideBar : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    // Null until the first build(). The host owns the bar, but a test may delete it earlier, since
    // a deleted child removes itself from its parent.
    SideBarImpl* m_sideBar = nullptr;

    ViewContext* context() { return m_context.get(); }
    TopWidget* top() { return m_sideBar->topWidget(); }
    TopWidgetTabBar* tabs() { return top()->tabBar(); }
    // Whether the navigations list shows the pages of a visitor made with
    // the fixture's default page.
    bool navigationsShowTheVisitor()
    {
        // Takes the first text browser found below the view, so it relies on the page list being
        // that one.
        return top()->navigationsView()->findChild<QTextBrowser*>()->toPlainText().contains("https://shop.example/");
    }

    void build()
    {
        // The tests need the inner widgets, which the public type does not offer; the cast relies
        // on create() returning the implementation class.
        m_sideBar = static_cast<SideBarImpl*>(SideBar::create(context(), m_host.get()));
        m_sideBar->resize(320, 700);
        m_host->resize(320, 700);
        m_host->show();
    }

    // Opens the default profile's preferences directly, so a test can look at what was stored
    // without going through a side bar.
    static UiPrefs prefs(const QString& subKey) { return UiPrefs(defaultProfile()->profileName(), subKey); }

    bool detailsPageShown() { return top()->stackedLayout()->currentWidget() == top()->scrollArea(); }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_host = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        m_host.reset();
        m_context.reset();
    }

    void withoutRoomTheTabsAreOffAndHidden()
    {
        build();
        QVERIFY(!tabs()->isVisitorDetailsTabActive());
        QVERIFY(!tabs()->isNavigationsTabActive());
        QVERIFY(!tabs()->visitorDetailsButton()->isEnabled());
        QVERIFY(tabs()->isHidden());
        // The details page stays current even without a room, because it is the page that carries
        // the text about having no chats.
        QVERIFY(detailsPageShown());
        QVERIFY(!top()->roomDetails()->noChatLabel()->isHidden());
    }

    // Walks through one sequence in which each step relies on the state before it: room 1 without
    // a visitor, the visitor arriving, its navigations opened, then a switch to room 2 and back.
    void tabRulesFollowRoomAndVisitor()
    {
        build();
        addRoom(context(), 1);
        addRoom(context(), 2);
        context()->setCurrentRoomId(1);
        // A room without known visitor: details only.
        QVERIFY(tabs()->isVisitorDetailsTabActive());
        QVERIFY(!tabs()->navigationsButton()->isEnabled());
        QVERIFY(!tabs()->isHidden());

        VisitorData visitor;
        visitor.visitorId = 7;
        addVisitor(context(), 1, visitor);
        QVERIFY(tabs()->navigationsButton()->isEnabled());
        tabs()->navigationsButton()->click();
        QVERIFY(tabs()->isNavigationsTabActive());
        QCOMPARE(top()->stackedLayout()->currentWidget(), top()->navigationsView());
        QVERIFY(navigationsShowTheVisitor());

        // The relation updated: the list gets the room's visitor again.
        top()->navigationsView()->setVisitor(0);
        QVERIFY(!navigationsShowTheVisitor());
        // This is the same pair of visitor 7 and room 1 that was set up above. The list was just
        // emptied by hand, so it can only fill again if the update itself makes the bar pass on
        // the room's visitor.
        context()->model()->visitorToRoomRelations()->setRelations({{7, 1}});
        QVERIFY(navigationsShowTheVisitor());

        // A room without visitor checks details, which stay on the way back.
        context()->setCurrentRoomId(2);
        QVERIFY(tabs()->isVisitorDetailsTabActive());
        QVERIFY(detailsPageShown());
        // Navigations had been chosen for room 1 earlier. The choice is not kept for each room:
        // the switch to room 2 moved the bar to details, and it stays there.
        context()->setCurrentRoomId(1);
        QVERIFY(tabs()->isVisitorDetailsTabActive());
        QVERIFY(detailsPageShown());
    }

    void firstRoomWithAKnownVisitorShowsTheTabs()
    {
        addRoom(context(), 1);
        VisitorData visitor;
        addVisitor(context(), 1, visitor);
        // Room, visitor and current id are all in place before build(), so no change is signalled
        // afterwards and the bar has to read the state while it is constructed.
        context()->setCurrentRoomId(1);
        build();
        QVERIFY(tabs()->isVisitorDetailsTabActive());
        QVERIFY(tabs()->navigationsButton()->isEnabled());
        QVERIFY(!tabs()->isHidden());
    }

    // Holds only while the profile has nothing stored. Slots run in declaration order, so this one
    // comes before boundaryAndSectionsAreRemembered(), which stores other values.
    void freshProfileDefaults()
    {
        build();
        // The default boundary is 265 scaled to the widget's DPI, so the expected number is
        // computed and not written down.
        QCOMPARE(m_sideBar->splitter()->storedBoundaryPosition(), DpiInfo(m_sideBar).scaledY(265));
        QVERIFY(m_sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->isChecked());
        QVERIFY(m_sideBar->bottomWidget()->cannedResponsesWidget()->headerSwitch()->isChecked());
        QVERIFY(m_sideBar->bottomWidget()->cannedResponsesView()->findChild<QLabel*>("titleLabel")->isHidden());
    }

    void boundaryAndSectionsAreRemembered()
    {
        build();
        // Much more than the bar's height of 700. The position asked for is kept as it is, and
        // only the layout is limited to the space there is.
        m_sideBar->splitter()->setBoundaryPosition(5000);
        m_sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->setChecked(false);
        delete m_sideBar;
        // Each default passed here differs from the expected value (0 against 5000, true against
        // false, false against true), so a key that was never written fails the check.
        QCOMPARE(prefs("SideBarImpl").loadInt("VerticalSplitter-PreferableMasterExtent-2", 0), 5000);
        QCOMPARE(prefs("side_bar_RoomAutoTranslationsHeaderSwitch").loadBool("IsChecked", true), false);
        QCOMPARE(prefs("side_bar_CannedResponsesWidget").loadBool("IsChecked", false), true);

        build();
        QCOMPARE(m_sideBar->splitter()->storedBoundaryPosition(), 5000);
        // A boundary stored at a larger height is laid out within the splitter.
        QTRY_VERIFY(m_sideBar->splitter()->firstWidget()->height() < 700);
        QVERIFY(m_sideBar->bottomWidget()->roomAutoTranslationsWidget()->configurationWidget()->isHidden());
        QVERIFY(!m_sideBar->bottomWidget()->roomAutoTranslationsWidget()->headerSwitch()->isChecked());
        delete m_sideBar;
        // The second bar had to lay out a smaller first part. Deleting it must not replace the
        // stored 5000 with that smaller height, or the preferred position would be lost after one
        // session in a low window.
        QCOMPARE(prefs("SideBarImpl").loadInt("VerticalSplitter-PreferableMasterExtent-2", 0), 5000);
    }

    void cannedResponseSignalsAreForwarded()
    {
        build();
        QSignalSpy inserted(m_sideBar, &SideBar::insertCannedResponseTextRequested);
        QSignalSpy performed(m_sideBar, &SideBar::cannedResponseItemActionPerformed);
        // The signals are emitted by the inner view, while the spies listen to the bar, so only a
        // connection between the two can make them count.
        emit m_sideBar->bottomWidget()->cannedResponsesView()->insertCannedResponseTextRequested("Hello");
        emit m_sideBar->bottomWidget()->cannedResponsesView()->cannedResponseItemActionPerformed();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().first().toString(), QString("Hello"));
        QCOMPARE(performed.size(), 1);
    }

    void detailsWrapAtTheSideBarWidth()
    {
        build();
        addRoom(context(), 1);
        context()->setCurrentRoomId(1);
        // The eighth character becomes a space, which leaves a word of 7 letters followed by one
        // of 392. The long one can't fit in 200 pixels, so the label has to break inside the word
        // or the page would scroll sideways.
        setTalkerDetails(context()->currentRoom(), {{"Note", QString(400, 'x').replace(7, 1, " ")}});
        m_sideBar->resize(200, 700);
        // The resize reaches the details through the scroll area's layout, so the width is waited
        // for before the scroll bar is looked at.
        QTRY_COMPARE(top()->roomDetails()->width(), top()->scrollArea()->width());
        QVERIFY(!top()->scrollArea()->horizontalScrollBar()->isVisible());
    }
};

OC_TEST_MAIN(TestSideBar)

#include "tst_SideBar.moc"
