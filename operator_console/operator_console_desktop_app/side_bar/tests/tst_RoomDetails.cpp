/*
 * Feeds talker fields and visitor data into a view context and compares the text, links,
 * visibility and colours that the room details pane ends up with. Before each test init() makes a
 * fresh context, host widget and pane, so a test starts with no current room, and cleanup()
 * destroys them again. A test usually opens a room, pushes data with setTalkerDetails() or
 * addVisitor(), and reads the rows right after the call, so the pane has to update within that
 * call. Tests that read the visitor's local time hold a FakeWallClock for as long as they need the
 * minute to stand still.
 */
#include "SideBarFixture.h"

#include "side_bar/impl/RoomDetails.h"
#include "side_bar/impl/RoomDetailsContextMenu.h"
#include "side_bar/impl/RoomDetailsGeneralInfo.h"
#include "side_bar/impl/RoomDetailsInfoWidget.h"
#include "side_bar/impl/RoomDetailsPreChatSurveyInfo.h"
#include "side_bar/impl/RoomDetailsTechnologyInfo.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"

#include "FakeWallClock.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

using namespace side_bar_test;
using namespace side_bar_impl;

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each one. The helpers above the slots are plain methods and are not run as tests.
class TestRoomDetails : public QObject
{
    Q_OBJECT

private:
    // One store serves the whole test object and is not renewed between tests. As the first member
    // it is constructed before the context and destroyed after it.
    TemporarySettingsStore m_store;
    // The pane holds on to this context while it lives, so the context has to outlast the host
    // widget that owns the pane.
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    // Owned by its parent widget and not deleted by the tests. It dangles from cleanup() until the
    // next init() assigns a new pane.
    RoomDetails* m_details = nullptr;

    ViewContext* context() { return m_context.get(); }

    QStringList surveyTexts() const { return m_details->preChatSurveyInfo()->surveyRowTexts(); }
    QStringList customFieldTexts() const { return m_details->preChatSurveyInfo()->customFieldRowTexts(); }

    // Takes a survey row to be one text block of the survey label's document, counted from 0. One
    // anchor fragment is enough for true. A row past the end gives an invalid block, for which the
    // loop does not run and the result is false.
    bool surveyRowHasLink(int row) const
    {
        const QTextBlock block = m_details->preChatSurveyInfo()->surveyLabel()->document()->findBlockByNumber(row);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                return true;
        }
        return false;
    }

    // The room is added before its id becomes current, so the id already names a room when the
    // pane reacts to the change. It has neither talker details nor a visitor until the test adds
    // them.
    Room* openRoom(qint64 roomId)
    {
        Room* room = addRoom(context(), roomId);
        context()->setCurrentRoomId(roomId);
        return room;
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_host = std::make_unique<QWidget>();
        m_details = new RoomDetails(context(), m_host.get());
        // Neither widget has a layout above it here and the host is not shown, so both get their
        // size by hand.
        m_host->resize(320, 600);
        m_details->resize(320, 600);
    }

    void cleanup()
    {
        // The order matters: the host deletes the pane, which was given a pointer to the context,
        // and only then may the context go.
        m_host.reset();
        m_context.reset();
    }

    void noRoomShowsOnlyTheNoChatText()
    {
        // These checks use isHidden() and not isVisible(). The host is never shown, so isVisible()
        // would be false for every child, while isHidden() tells whether the widget itself was
        // hidden.
        QVERIFY(!m_details->noChatLabel()->isHidden());
        QCOMPARE(m_details->noChatLabel()->toPlainText(),
                 QString("Active chat details will be displayed on this pane. You have no chats currently."));
        QVERIFY(m_details->preChatSurveyInfo()->isHidden());
        QVERIFY(m_details->generalInfo()->isHidden());
        QVERIFY(m_details->technologyInfo()->isHidden());

        // A room that has neither talker nor visitor hides the text and shows nothing.
        openRoom(1);
        QVERIFY(m_details->noChatLabel()->isHidden());
        QVERIFY(m_details->preChatSurveyInfo()->isHidden());
        QVERIFY(m_details->generalInfo()->isHidden());
    }

    void talkerDetailsGoToTheirRows()
    {
        Room* room = openRoom(1);
        // Ten fields leave two survey rows. Four go to rows of their own (address, browser, called
        // from, host), three are hidden and the empty Phone is dropped. Names match without their
        // trailing colons, so "IP Address:" still finds its row and "Email::" becomes "Email". The
        // match is case-sensitive: "Referrer" is hidden, while "referrer" counts as an ordinary
        // answer.
        setTalkerDetails(room, {{"IP Address:", "10.0.0.1"}, {"Browser/OS", "Mozilla/5.0 <Agent>"}, {"Called From", "https://shop.example/?a=1&b=2"}, {"Host Name", "host.example"}, {"Email::", "ann@example.com"}, {"referrer", "kept because lower case"}, {"Referrer", "hidden"}, {"called-from-url", "hidden"}, {"visitorSessionId", "hidden"}, {"Phone", ""}});
        QCOMPARE(m_details->generalInfo()->ipRow()->plainText(), QString("10.0.0.1"));
        QCOMPARE(m_details->generalInfo()->hostRow()->plainText(), QString("host.example"));
        QCOMPARE(m_details->technologyInfo()->userAgentRow()->plainText(), QString("Mozilla/5.0 <Agent>"));
        QCOMPARE(m_details->preChatSurveyInfo()->calledFromParagraph()->toPlainText(),
                 QString("Called from: https://shop.example/?a=1&b=2"));
        QCOMPARE(surveyTexts(), QStringList({"Email: ann@example.com", "referrer: kept because lower case"}));
    }

    void visitorTextIsShownLiterallyOnce()
    {
        Room* room = openRoom(1);
        // The entities in the input show that escaping happens exactly once. Without it, the
        // ampersand entity would read back as a bare ampersand; done twice, it would read back
        // with an extra "amp;". The tags must come back as typed characters for the same reason.
        setTalkerDetails(room, {{"<b>Name</b> &amp;", "<i>Ann</i> &lt;x&gt;"}, {"Called From", "<script>x</script>"}, {"Browser/OS", "<img src=x>"}});
        QCOMPARE(surveyTexts(), QStringList({"<b>Name</b> &amp;: <i>Ann</i> &lt;x&gt;"}));
        QCOMPARE(m_details->preChatSurveyInfo()->calledFromParagraph()->toPlainText(),
                 QString("Called from: <script>x</script>"));
        QCOMPARE(m_details->technologyInfo()->userAgentRow()->plainText(), QString("<img src=x>"));
        // In the serialised document typed tags appear with their angle brackets escaped, so the
        // raw sequences looked for below can't occur in it.
        const QString html = m_details->preChatSurveyInfo()->surveyLabel()->toHtml();
        QVERIFY(!html.contains("<b>Name"));
        QVERIFY(!html.contains("<i>Ann"));
    }

    void surveyValuesLinkWebAndMailAddresses()
    {
        Room* room = openRoom(1);
        setTalkerDetails(room, {{"Note", "see www.example.com or write to ann@example.com now"}, {"Plain", "nothing to link"}});
        // The expected colour is taken from the palette that the pane itself resolves to, so the
        // test does not depend on a fixed shade.
        const QString link = MPalette::fromObject(m_details)->link().name(QColor::HexRgb);
        const QString html = m_details->preChatSurveyInfo()->surveyLabel()->toHtml();
        QVERIFY(html.contains("href=\"http://www.example.com\""));
        QVERIFY(html.contains("href=\"mailto:ann@example.com\""));
        QVERIFY(html.contains(link, Qt::CaseInsensitive));
        QCOMPARE(surveyTexts(),
                 QStringList({"Note: see www.example.com or write to ann@example.com now", "Plain: nothing to link"}));
        // The searches above cover the whole label. Asking row by row shows that the links belong
        // to the first answer and that the second got none.
        QVERIFY(surveyRowHasLink(0));
        QVERIFY(!surveyRowHasLink(1));
    }

    // Values of a megabyte from the server: every label of the details lays
    // out its start and an ellipsis (laid out whole, they stalled the window
    // for minutes).
    void longValuesAreCut()
    {
        Room* room = openRoom(1);
        // 1 << 20 is 1,048,576 digits with no space between them.
        const QString text(1 << 20, QLatin1Char('7'));
        // The long text is used once as a field name and once as a value, because each of them is
        // cut on its own.
        setTalkerDetails(room, {{"Name", "Ann"}, {text, "answer"}, {"Question", text}});
        VisitorData data;
        data.pages = pagesAt({"https://shop.example/" + text});
        data.referrer = "https://search.example/" + text;
        data.customFields = {{"Order", text}};
        data.geo = GeoLocationInfo(0, 0, "ZZ", "", text, "", 60, 60, "", "");
        data.ipAddress = "192.168.1.1";
        addVisitor(context(), 1, data);
        // findChildren() searches the whole tree below the pane, so a label added to any section
        // later is checked as well.
        const QList<RoomDetailsTextLabel*> labels = m_details->findChildren<RoomDetailsTextLabel*>();
        QVERIFY(!labels.isEmpty());
        int cut = 0;
        for (const RoomDetailsTextLabel* label : labels) {
            // The limit is far above what a cut label needs and far below a megabyte, so it does
            // not pin the exact length at which the text is cut.
            QVERIFY2(label->document()->characterCount() < 10000, qPrintable(label->toPlainText().left(80)));
            // Ellipsis characters are counted, not labels, because the survey label alone
            // contributes two: one for the long name and one for the long answer.
            cut += label->toPlainText().count(QChar(0x2026));
        }
        // The survey's name and answer, the custom field, the city, the
        // current page and the referrer.
        QVERIFY2(cut >= 6, qPrintable(QString::number(cut)));
    }

    void visitorFillsLocationReferrerAndCustomFields()
    {
        Room* room = openRoom(1);
        // Custom fields are compared with the survey answers already held, so the talker's Name
        // has to be in place before the visitor brings the same pair.
        setTalkerDetails(room, {{"Name", "Ann"}, {"IP Address", "10.0.0.1"}});
        VisitorData data;
        data.pages = pagesAt({"https://shop.example/cart"});
        data.referrer = "https://search.example/?q=shoes";
        // The referrer row shows the summary's text, "shoes", and keeps the full address from the
        // line above as the link's target.
        data.referrerSummary = Visitor::IconTextSummary("Search", QImage(), "shoes");
        data.customFields = {{"Name", "Ann"}, {"Order", "42"}};
        // The two 60s are offsets in minutes that are added together: 60 + 60 = 120 minutes, the
        // 7200 seconds used for the expected time below.
        data.geo = GeoLocationInfo(0, 0, "ZZ", "", "Springfield", "", 60, 60, "", "");
        data.ipAddress = "192.168.1.1";
        // The visitor's clock is read from the wall clock, held still here so
        // that no new minute begins before the row is read.
        FakeWallClock clock;
        addVisitor(context(), 1, data);

        QCOMPARE(m_details->preChatSurveyInfo()->currentPageParagraph()->toPlainText(),
                 QString("Current page: https://shop.example/cart"));
        QCOMPARE(m_details->generalInfo()->locationRow()->plainText(), QString("ZZ, Springfield"));
        QCOMPARE(m_details->generalInfo()->referrerRow()->plainText(), QString("shoes"));
        QVERIFY(m_details->generalInfo()->referrerRow()->textLabel()->toHtml().contains(
            "href=\"https://search.example/?q=shoes\""));
        // The custom field that reads like a survey answer is dropped.
        QCOMPARE(customFieldTexts(), QStringList({"Order: 42"}));
        // With a talker, the network items come only from its details.
        QCOMPARE(m_details->generalInfo()->ipRow()->plainText(), QString("10.0.0.1"));
        // The expected text is made with the default locale's short format, the form the row is
        // compared in, so the test passes under a 12-hour or a 24-hour locale. It stops at the
        // minute, which is why a held clock is enough.
        const QString expectedTime = QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(FakeWallClock::now(), Qt::UTC).addSecs(7200).time(), QLocale::ShortFormat);
        QCOMPARE(m_details->generalInfo()->localTimeRow()->plainText(), expectedTime);
    }

    // The parts are joined with a comma and a space in the order code, region, city, zip. Empty
    // parts are skipped together with their separator, so no row may show a leading, doubled or
    // trailing comma.
    void locationText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown code, city") << "XX"
                                            << ""
                                            << "Paris"
                                            << ""
                                            << "XX, Paris";
        QTest::newRow("empty code") << ""
                                    << "Bavaria"
                                    << "Munich"
                                    << ""
                                    << "Bavaria, Munich";
        QTest::newRow("all parts") << "XX"
                                   << "R"
                                   << "C"
                                   << "123"
                                   << "XX, R, C, 123";
        // With nothing known the text has to be empty, without a leftover separator.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    }

    // Qt Test runs init() and cleanup() for each data row too, so room 1 is new every time and no
    // location is carried over from the row before.
    void locationText()
    {
        QFETCH(QString, code);
        QFETCH(QString, region);
        QFETCH(QString, city);
        QFETCH(QString, zip);
        QFETCH(QString, expected);
        openRoom(1);
        VisitorData data;
        data.geo = GeoLocationInfo(0, 0, code, region, city, zip, 0, 0, "", "");
        addVisitor(context(), 1, data);
        QCOMPARE(m_details->generalInfo()->locationRow()->plainText(), expected);
    }

    void withoutTalkerTheVisitorGivesNetworkAndBrowser()
    {
        // This room gets no talker details. That is the case in which address, host and browser
        // are taken from the visitor; once there is a talker, the visitor's network items are
        // ignored.
        openRoom(1);
        VisitorData data;
        data.ipAddress = "192.168.1.1";
        // The angle brackets check that a host name coming from the visitor is shown as typed,
        // just like one coming from the talker.
        data.hostName = "<host>";
        data.userAgent = "Agent/1.0";
        data.userAgentSummary = Visitor::UserAgentSummary("Browser 1", QImage(), "System 2", QImage());
        addVisitor(context(), 1, data);
        QCOMPARE(m_details->generalInfo()->ipRow()->plainText(), QString("192.168.1.1"));
        QCOMPARE(m_details->generalInfo()->hostRow()->plainText(), QString("<host>"));
        QCOMPARE(m_details->technologyInfo()->browserRow()->plainText(), QString("Browser 1"));
        QCOMPARE(m_details->technologyInfo()->osRow()->plainText(), QString("System 2"));
        QCOMPARE(m_details->technologyInfo()->userAgentRow()->plainText(), QString("Agent/1.0"));
        // The unknown referrer gives an empty row.
        QVERIFY(m_details->generalInfo()->referrerRow()->isEmpty());
        QVERIFY(m_details->generalInfo()->referrerRow()->isHidden());
    }

    void visitorOffSiteUpdatesOnlyTheCurrentPage()
    {
        openRoom(1);
        VisitorData data;
        data.pages = pagesAt({"https://a.example/"});
        data.geo = GeoLocationInfo(0, 0, "", "", "Oslo", "", 0, 0, "", "");
        data.customFields = {{"Order", "1"}};
        addVisitor(context(), 1, data);
        // The visitor is reported again with all three items changed. Once it is off the site only
        // the page moves, from a.example to b.example. The location stays Oslo although the data
        // says Rome, and the old custom field stays although the new list is empty.
        data.onSite = false;
        data.pages = pagesAt({"https://b.example/"});
        data.geo = GeoLocationInfo(0, 0, "", "", "Rome", "", 0, 0, "", "");
        data.customFields = {};
        addVisitor(context(), 1, data);
        QCOMPARE(m_details->preChatSurveyInfo()->currentPageParagraph()->toPlainText(),
                 QString("Current page: https://b.example/"));
        QCOMPARE(m_details->generalInfo()->locationRow()->plainText(), QString("Oslo"));
        QCOMPARE(customFieldTexts(), QStringList({"Order: 1"}));
    }

    // Every visitor update of the site reaches the details: what they show
    // already is not built again (nor is the operator's selection in it
    // lost), and what changed is shown.
    void updatesRebuildOnlyWhatChanged()
    {
        // Held before the first update, so that no minute can begin by itself and rebuild the time
        // row while the test expects silence.
        FakeWallClock clock;
        openRoom(1);
        addRoom(context(), 2);
        VisitorData data;
        data.pages = pagesAt({"https://shop.example/cart"});
        data.referrer = "https://search.example/?q=shoes";
        // Here the offsets are 60 and 0 minutes, so the visitor's clock is 3600 seconds ahead of
        // UTC.
        data.geo = GeoLocationInfo(0, 0, "ZZ", "", "Springfield", "", 60, 0, "", "");
        data.customFields = {{"Order", "42"}};
        addVisitor(context(), 1, data);

        RoomDetailsTextLabel* page = m_details->preChatSurveyInfo()->currentPageParagraph();
        RoomDetailsGeneralInfo* general = m_details->generalInfo();
        // The later checks address these labels by index: 0 page, 1 location, 2 referrer, 3 local
        // time, 4 custom fields. Changing the order means changing those indexes.
        const QList<RoomDetailsTextLabel*> labels{page, general->locationRow()->textLabel(),
                                                  general->referrerRow()->textLabel(),
                                                  general->localTimeRow()->textLabel(),
                                                  m_details->preChatSurveyInfo()->customFieldsLabel()};
        // QSignalSpy can't be copied, so the list holds shared pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> rebuilt;
        // Setting a document's text emits contentsChanged even when the new text equals the old.
        // An empty spy therefore proves that the label was left alone, which comparing texts could
        // not show.
        for (RoomDetailsTextLabel* label : labels)
            rebuilt.append(std::make_shared<QSignalSpy>(label->document(), &QTextDocument::contentsChanged));
        // A pixmap set again from a newly made image would have another cache key, so an equal key
        // later means the flag was not replaced.
        const qint64 flagKey = general->locationRow()->iconLabel()->pixmap().cacheKey();
        // Stands for the operator's selection. Setting the label's text again would drop it.
        page->selectAll();

        // Another room's visitor browses; then this one reports itself unchanged.
        VisitorData other;
        other.visitorId = 2;
        other.referrer = "";
        for (const char* address : {"https://shop.example/a", "https://shop.example/b"}) {
            other.pages = pagesAt({address});
            addVisitor(context(), 2, other);
        }
        addVisitor(context(), 1, data);
        // A referrer that leaves no text (an empty link) is not built again either.
        data.referrer = "";
        addVisitor(context(), 1, data);
        // The first report of the empty referrer rightly changes the row, so what was recorded for
        // it is thrown away. The same report is then sent again, and this time the row must stay
        // untouched.
        rebuilt.at(2)->clear();
        addVisitor(context(), 1, data);
        for (qsizetype i = 0; i < rebuilt.size(); ++i)
            QVERIFY2(rebuilt.at(i)->isEmpty(), qPrintable(QString::number(i)));
        // A plain comparison works because this label holds a single paragraph; selectedText()
        // returns paragraph breaks as a special separator character.
        QCOMPARE(page->textCursor().selectedText(), page->toPlainText());
        QCOMPARE(general->locationRow()->iconLabel()->pixmap().cacheKey(), flagKey);

        // A new minute and a new page of this visitor: those two rows change.
        FakeWallClock::advance(60 * 1000);
        // The last address in the list is the page the visitor is on now, so the row moves from
        // the cart to the payment page.
        data.pages = pagesAt({"https://shop.example/cart", "https://shop.example/pay"});
        addVisitor(context(), 1, data);
        QCOMPARE(page->toPlainText(), QString("Current page: https://shop.example/pay"));
        const QString expectedTime = QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(FakeWallClock::now(), Qt::UTC).addSecs(3600).time(), QLocale::ShortFormat);
        QCOMPARE(general->localTimeRow()->plainText(), expectedTime);
        // Indexes 0 and 3, the page and the local time, are not listed here because those two were
        // meant to change.
        QCOMPARE(rebuilt.at(1)->size(), 0); // the location
        QCOMPARE(rebuilt.at(2)->size(), 0); // the referrer
        QCOMPARE(rebuilt.at(4)->size(), 0); // the custom fields
        QCOMPARE(general->locationRow()->plainText(), QString("ZZ, Springfield"));
        QCOMPARE(customFieldTexts(), QStringList({"Order: 42"}));
    }

    void paletteChangeRebuildsTheColours()
    {
        // Declared before the host so that it is destroyed after it. The palette is attached
        // before the pane is made, and the pane is a second one under this host; the one from
        // init() stays with m_host.
        MPalette palette(nullptr);
        QWidget host;
        MPalette::attach(&palette, &host);
        m_details = new RoomDetails(context(), &host);
        Room* room = openRoom(1);
        setTalkerDetails(room, {{"Called From", "https://a.example/"}});
        // The link colour is written into the label's HTML. A palette change alone does not alter
        // text already laid out, so the paragraph has to be built again, without new data
        // arriving.
        const QString light = palette.link().name(QColor::HexRgb);
        QVERIFY(m_details->preChatSurveyInfo()->calledFromParagraph()->toHtml().contains(light, Qt::CaseInsensitive));
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        const QString dark = palette.link().name(QColor::HexRgb);
        // Guards the last check: with equal colours it would pass even if nothing had been
        // rebuilt.
        QVERIFY(light != dark);
        QVERIFY(m_details->preChatSurveyInfo()->calledFromParagraph()->toHtml().contains(dark, Qt::CaseInsensitive));
    }

    void copyTextJoinsTheThreeBlocks()
    {
        Room* room = openRoom(1);
        setTalkerDetails(room, {{"Name", "Ann"}, {"IP Address", "10.0.0.1"}, {"Browser/OS", "Agent"}});
        // Each section writes its title, its filled rows and a closing brace, and a blank line
        // separates the sections. Rows without a value, such as the host name here, leave no line
        // behind.
        QCOMPARE(m_details->toText(), QString("Visitor details {\n\nName: Ann\n\n}\n\n"
                                              "Location {\n\n10.0.0.1\n\n}\n\n"
                                              "Technology {\n\nAgent\n\n}"));
    }

    void contextMenuCopiesOnlyWithARoom()
    {
        auto* menu = new RoomDetailsContextMenu(m_details);
        // Whether the copy action is enabled is decided when the menu is about to show. Emitting
        // the signal by hand runs that step without opening a popup, which would block the test.
        emit menu->aboutToShow();
        QVERIFY(!menu->copyAction()->isEnabled());
        delete menu;

        Room* room = openRoom(1);
        setTalkerDetails(room, {{"Called From", "https://a.example/"}});
        menu = new RoomDetailsContextMenu(m_details);
        QCOMPARE(menu->copyAction()->text(), QString("Copy Room Details"));
        emit menu->aboutToShow();
        QVERIFY(menu->copyAction()->isEnabled());
        // A known text goes in first, so the comparison below can only succeed if the action
        // really replaced the clipboard's contents.
        QGuiApplication::clipboard()->setText("old");
        menu->copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), m_details->toText());
        QVERIFY(QGuiApplication::clipboard()->text().contains("Called from: https://a.example/"));
        delete menu;
    }

    void contextMenuTakesThePanesPalette()
    {
        // The menu is a window of its own: without being told it would keep
        // the application's light palette on a dark pane.
        MPalette palette(nullptr);
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        QWidget host;
        MPalette::attach(&palette, &host);
        auto* details = new RoomDetails(context(), &host);
        // Declared after the host, so the menu is destroyed before the pane it was made for.
        std::unique_ptr<RoomDetailsContextMenu> menu(new RoomDetailsContextMenu(details));
        const QColor dark = palette.qPalette().color(QPalette::Window);
        // Makes sure the dark palette differs from the application's own. Otherwise a menu that
        // ignored the pane would pass as well.
        QVERIFY(dark != QApplication::palette().color(QPalette::Window));
        QCOMPARE(menu->palette().color(QPalette::Window), dark);
        // The menu already exists at this point, so it has to follow later palette changes and not
        // just copy the colours when it is made.
        palette.buildLight(QColor(0x80, 0x80, 0x80));
        QCOMPARE(menu->palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
    }
};

// The class uses Q_OBJECT inside a source file, so its moc file has to be included after it, as
// the line below does; without that the program would not link.
OC_TEST_MAIN(TestRoomDetails)

#include "tst_RoomDetails.moc"
