/*
 * Drives the details view, its general info pane and its window against a small model built
 * through the fixture. Before each test init() makes a new context, host widget and view, and the
 * tests then change the model with addVisitor(), addRoom() and relate() and look at what the
 * widgets show. The pane tests build their own panes on the same model, one of them counting how
 * often a page is made. The rendering test saves pictures and compares them with nothing.
 */
#include "visitor_details_view/VisitorDetailsView.h"
#include "visitor_details_view/VisitorDetailsWindow.h"
#include "visitor_details_view/impl/VisitorDetailsViewImpl.h"
#include "visitor_details_view/impl/VisitorGeneralInfoPane.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "VisitorViewsFixture.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "room_details_view/RoomDetailsView.h"
#include "visitor_navigations_view/VisitorNavigationsView.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using namespace visitor_details_view_impl;
using namespace visitor_views_fixture;

// Counts the pages the pane makes.
class CountingPane : public VisitorGeneralInfoPane
{
public:
    using VisitorGeneralInfoPane::VisitorGeneralInfoPane;
    // Counts each call, also one whose HTML turns out equal and leaves the document alone; that is
    // how the tests tell making a page from replacing it.
    QString generateHtml() override
    {
        ++generated;
        return VisitorGeneralInfoPane::generateHtml();
    }
    int generated = 0;
};

// The details view's tabs, when Room Details can be chosen and which room
// it shows, the general info pane's hidden and dirty rules, the window, and
// pictures of every tab.
class TestVisitorDetailsView : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    VisitorDetailsViewImpl* m_view = nullptr;

    Model* model() const { return m_context->model(); }

    // Adds a room and a visitor but does not connect them; a test calls relate() for that. The
    // talker's id is 900 plus the room id, so room 1 gets talker 901.
    void addChat(qint64 roomId, qint64 visitorId, const QString& nick)
    {
        Room* room = addRoom(model(), roomId, nick);
        setTalkers(room, {{900 + roomId, nick, {}}});
        VisitorData data;
        data.visitorId = visitorId;
        addVisitor(model(), data);
    }

    // The text the room details page shows.
    QString roomDetailsText() const { return m_view->roomDetailsView()->findChild<QTextBrowser*>()->toPlainText(); }

private slots:
    void initTestCase()
    {
        // Qt's standard paths lead to test locations from here on, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void init()
    {
        m_context.reset(createViewContext());
        m_host = std::make_unique<QWidget>();
        // The cast gives the tests the buttons and pages of the implementation class. cleanup()
        // does not delete m_view; the pointer is simply set anew for the next test.
        m_view = static_cast<VisitorDetailsViewImpl*>(VisitorDetailsView::create(m_context.get(), m_host.get()));
    }

    void cleanup()
    {
        // The host goes before the context, because the view made in it was given the context and
        // must not outlast it.
        m_host.reset();
        m_context.reset();
    }

    void tabsSwitchThePages()
    {
        QCOMPARE(m_view->currentPage(), m_view->generalInfoPane());
        QVERIFY(m_view->generalInfoButton()->isChecked());
        m_view->showNavigations();
        QCOMPARE(m_view->currentPage(), m_view->navigationsView());
        QVERIFY(m_view->navigationsButton()->isChecked());
        // A click on the tab that is already chosen must not uncheck its button, as it would with
        // an ordinary checkable button.
        m_view->navigationsButton()->click();
        QVERIFY(m_view->navigationsButton()->isChecked());
        QCOMPARE(m_view->currentPage(), m_view->navigationsView());
        m_view->roomDetailsButton()->click();
        QCOMPARE(m_view->currentPage(), m_view->roomDetailsView());
        m_view->generalInfoButton()->click();
        QCOMPARE(m_view->currentPage(), m_view->generalInfoPane());
        // The minimum equals the preferred size, 600 by 350 scaled for the DPI, so a layout that
        // respects the minimum does not squeeze the view below it.
        QCOMPARE(m_view->minimumSizeHint(), m_view->sizeHint());
        QCOMPARE(m_view->sizeHint(), DpiInfo(m_view).scaled(QSize(600, 350)));
    }

    void roomDetailsFollowTheVisitorsRoom()
    {
        addChat(1, 11, "Anna");
        addChat(2, 12, "Bert");
        relate(model(), 11, 1);
        // The current room is 2 while visitor 11 belongs to room 1, so the page can only show Anna
        // if the room comes from the visitor.
        m_context->setCurrentRoomId(2);
        m_view->setVisitor(11);
        QVERIFY(m_view->roomDetailsButton()->isEnabled());
        // The visitor's chat, not the window's current room.
        QVERIFY(roomDetailsText().contains("Visitor - Anna"));
        m_view->roomDetailsButton()->click();

        // Room id -1 takes the visitor out of the room while Room Details is the open page. The
        // button is disabled and the view goes back to General Info.
        relate(model(), 11, -1);
        QVERIFY(!m_view->roomDetailsButton()->isEnabled());
        QCOMPARE(m_view->currentPage(), m_view->generalInfoPane());

        // Changing the visitor alone must also set the button: 12 has a room, 11 has none any
        // more.
        relate(model(), 12, 2);
        m_view->setVisitor(12);
        QVERIFY(m_view->roomDetailsButton()->isEnabled());
        m_view->setVisitor(11);
        QVERIFY(!m_view->roomDetailsButton()->isEnabled());
    }

    void aHiddenPaneWaitsUntilItIsShown()
    {
        VisitorData data;
        data.visitorId = 7;
        data.ipAddress = "203.0.113.7";
        addVisitor(model(), data);
        // The host is not shown yet, so the pane inside it counts as hidden and setVisitor() only
        // marks it dirty.
        QWidget host;
        auto* pane = new CountingPane(model(), &host);
        pane->setVisitor(7);
        QVERIFY(pane->isDirty());
        QCOMPARE(pane->generated, 0);
        QVERIFY(pane->toPlainText().isEmpty());

        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!pane->isDirty());
        QCOMPARE(pane->generated, 1);
        QVERIFY(pane->toPlainText().contains("203.0.113.7"));

        // The same page again leaves the document alone; another visitor's
        // update does not make a page at all.
        QSignalSpy changes(pane->document(), &QTextDocument::contentsChanged);
        // The pane is visible now, so this makes the second page, compares it with the first and
        // drops it. It accounts for the count of 2 below.
        pane->refresh();
        VisitorData other;
        other.visitorId = 8;
        // The first call brings a visitor with a new id, the second one repeats a known id.
        // Neither concerns visitor 7, so onModelEvent() returns before a page is made.
        addVisitor(model(), other);
        addVisitor(model(), other);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(pane->generated, 2);

        // Hidden, updated and shown again: the current data.
        pane->hide();
        data.ipAddress = "198.51.100.9";
        addVisitor(model(), data);
        // The second update reaches a pane that is already dirty and ends at the early return in
        // refresh(). The count stays at 2 until show().
        addVisitor(model(), data);
        QCOMPARE(pane->generated, 2);
        pane->show();
        QVERIFY(pane->toPlainText().contains("198.51.100.9"));

        // A visitor who left the pool empties the page.
        emit model()->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, {Visitor(snapshotOf(data))}));
        QVERIFY(pane->toPlainText().contains("198.51.100.9"));
        model()->visitorPool()->clear();
        QVERIFY(pane->toPlainText().isEmpty());
    }

    // An update of the shown visitor changes only the cells of the page
    // that differ; the pane then looks like a new one.
    void anUpdateLooksLikeANewPane()
    {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        VisitorData data;
        data.visitorId = 7;
        data.ipAddress = "203.0.113.7";
        data.geo = GeoLocationInfo(48.1, 11.6, "DE", "Bavaria", "Munich", "80331", 60, 0, QString(), QString());
        data.userAgentSummary = Visitor::UserAgentSummary("Firefox (115.0)", icon, "Linux", icon);
        data.customFields = {{"Order", "&lt;b&gt;A-1&lt;/b&gt;"}};
        data.pages = {WebPage(0, "https://shop.example/", 1000, 2000)};
        addVisitor(model(), data);
        VisitorGeneralInfoPane pane(model(), nullptr);
        pane.resize(500, 400);
        pane.setVisitor(7);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The signal contentsChange, unlike contentsChanged, carries the position of the change as
        // its first argument, which is read below. The spy is made after the pane is shown, so
        // that filling the first page is not counted.
        QSignalSpy changes(pane.document(), &QTextDocument::contentsChange);
        // The address, the custom field and the current page differ at separate places in the
        // page, yet the document has to report them as a single change.
        data.ipAddress = "198.51.100.9";
        data.customFields = {{"Order", "A-2 <a href=\"https://shop.example/a\">a</a>"}};
        data.pages = {WebPage(0, "https://shop.example/", 1000, 2000), WebPage(1, "https://shop.example/b", 2000, 3000)};
        addVisitor(model(), data);
        // One change, after the start: not a new document.
        QCOMPARE(changes.count(), 1);
        QVERIFY(changes.at(0).at(0).toInt() > 0);

        // This pane is filled from the same model in one go. Equal HTML and equal pixels show that
        // the partial update left no old formatting or layout behind in the first pane.
        VisitorGeneralInfoPane fresh(model(), nullptr);
        fresh.resize(500, 400);
        fresh.setVisitor(7);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(pane.toHtml(), fresh.toHtml());
        // Both grabs are brought to one format without alpha, so only the visible colours are
        // compared.
        QCOMPARE(pane.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void theWindowKeepsItsGeometryAndGoesWhenClosed()
    {
        // The test never calls show(); the constructor is expected to do it. The QPointer turns
        // null when the window is destroyed.
        QPointer<VisitorDetailsWindow> window = new VisitorDetailsWindow(m_context.get(), nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Visitor Details"));
        QVERIFY(window->isVisible());
        window->resize(700, 450);
        window->close();
        // The deletion may come only when the event loop runs, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(window.isNull());
        // This is a new object with no link to the first window, so the size of 700 by 450 must
        // have been kept outside of it.
        QPointer<VisitorDetailsWindow> next = new VisitorDetailsWindow(m_context.get(), nullptr);
        QCOMPARE(next->size(), QSize(700, 450));
        delete next;
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // Declared before the host further down and so destroyed after it, since the host and the
        // window in it paint with this palette.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QImage flag(32, 22, QImage::Format_ARGB32);
        flag.fill(QColor(220, 120, 30));
        // With a ratio of 2 the 32 by 22 pixels take up 16 by 11 on the page.
        flag.setDevicePixelRatio(2);
        setOperators(model(), 2, QStringLiteral("Sales<br>Support"));
        Room* room = addRoom(model(), 1, QStringLiteral("Anna"));
        setTalkers(room, {{901, QStringLiteral("Anna"), {{"Order", "A-1001"}}}, {100, QStringLiteral("op1"), {}}, {101, QStringLiteral("op2"), {}}});
        VisitorData data;
        data.visitorId = 11;
        data.ipAddress = "203.0.113.7";
        data.hostName = "host-1.example.net";
        data.userAgent = "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0";
        data.geo = GeoLocationInfo(48.1, 11.6, "DE", "Bavaria", "Munich", "80331", 60, 0, QString(), QString());
        data.userAgentSummary = Visitor::UserAgentSummary("Firefox (115.0)", flag, "Linux", flag);
        data.referrer = "https://search.example/?q=red+shoes";
        data.referrerSummary = Visitor::IconTextSummary("Search", flag, "red shoes");
        data.customFields = {{"Order", "&lt;b&gt;A-1001&lt;/b&gt;"}, {"Newsletter", "yes"}, {"Contact", "anna@example.com"}};
        // The times are milliseconds and each page starts when the one before it ends: three
        // minutes on the first, five on the second (420000 - 120000 = 300000), two on the last.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        data.pages = {WebPage(0, "https://shop.example/", now - 600000, now - 420000),
                      WebPage(1, "https://shop.example/shoes", now - 420000, now - 120000),
                      WebPage(2, "https://shop.example/cart", now - 120000, now)};
        addVisitor(model(), data);
        // The visitor needs a room here, or Room Details could not be chosen for the third
        // picture.
        relate(model(), 11, 1);

        QWidget host;
        rendering::paintWithPalette(&palette, &host);
        // The host on the stack owns the window and deletes it at the end of the test, so there is
        // no delete here.
        auto& window = *new VisitorDetailsWindow(m_context.get(), &host);
        window.resize(760, 560);
        window.setVisitor(11);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = static_cast<VisitorDetailsViewImpl*>(window.view());
        // The test runs once for each palette row; the suffix keeps the dark pictures from
        // overwriting the light ones.
        const QString suffix = dark ? "_dark" : "_light";
        QVERIFY(window.grab().toImage().save(Screenshots::pngPath("visitor_details_general_info" + suffix)));
        view->showNavigations();
        QVERIFY(window.grab().toImage().save(Screenshots::pngPath("visitor_details_navigations" + suffix)));
        view->showRoomDetails();
        QVERIFY(window.grab().toImage().save(Screenshots::pngPath("visitor_details_room_details" + suffix)));
    }
};

OC_TEST_MAIN(TestVisitorDetailsView)
#include "tst_VisitorDetailsView.moc"
