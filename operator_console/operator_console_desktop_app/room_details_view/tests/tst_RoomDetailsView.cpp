/*
 * Exercises the room details view as a widget inside a host window, from model changes to the
 * shown document, the context menu, saved files and opened links. Each test starts with a new
 * context, two operators and a view owned by the host. Tests then change the model through the
 * fixture's helpers and read the result from html() or from the text browser's document. Modal
 * dialogs block the call that opens them, so whatever answers one is set up before the action that
 * triggers it.
 */
#include "room_details_view/RoomDetailsView.h"
#include "room_details_view/impl/Actions.h"
#include "room_details_view/impl/RoomDetailsDialogContextMenu.h"
#include "room_details_view/impl/RoomDetailsDialogImpl.h"
#include "room_details_view/impl/RoomDetailsFile.h"

#include "BoxAnswerer.h"
#include "FakeWallClock.h"
#include "FileDialogAnswer.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "VisitorViewsFixture.h"

#include "qtaux_gui/MPalette.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace room_details_dialog;
using namespace visitor_views_fixture;

// Records the links handed to the desktop.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by its name and passes the URL, so this has to remain a
    // slot called "open" with a single QUrl parameter.
    void open(const QUrl& url) { opened.append(url); }
};

// The room details view: which room it shows, when it rebuilds, the kept
// form after the visitor left, copying, saving and links.
class TestRoomDetailsView : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // Parent of the view: resetting it deletes the view as well.
    std::unique_ptr<QWidget> m_host;
    // Not owned here. The pointer dangles once m_host has been reset, so a test that closes the
    // window early watches the view through a QPointer.
    RoomDetailsDialogImpl* m_view = nullptr;

    Model* model() const { return m_context->model(); }

    // Adds a room with a visitor talker and operator op1, plus a visitor in the pool. The two are
    // not connected until the test calls relate(), so until then the view shows the talker's name
    // but none of the visitor's data. For room 1 and visitor 11 the talker id is 901 and the
    // address 203.0.113.11.
    void addChat(qint64 roomId, qint64 visitorId, const QString& nick)
    {
        Room* room = addRoom(model(), roomId, nick);
        setTalkers(room, {{900 + roomId, nick, {}}, {100, QStringLiteral("op1"), {}}});
        VisitorData data;
        data.visitorId = visitorId;
        data.ipAddress = QStringLiteral("203.0.113.%1").arg(visitorId);
        data.pages = {WebPage(0, QStringLiteral("https://shop.example/%1").arg(nick), 1000, 2000)};
        addVisitor(model(), data);
    }

    // Accepts the next message box and returns its text.
    static void answerMessageBox(QString* text)
    {
        // The zero timer fires inside the event loop that the modal box runs, so this must be
        // called before the action that opens the box. The string has to live until then; it stays
        // untouched if the active modal widget is not a message box.
        QTimer::singleShot(0, [text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            *text = box->text();
            box->accept();
        });
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to separate test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void init()
    {
        m_context.reset(createViewContext());
        setOperators(model(), 2);
        m_host = std::make_unique<QWidget>();
        // The cast is unchecked and relies on create() returning a RoomDetailsDialogImpl; the
        // tests need its html(), actions() and textBrowser(). Created with 0, the view follows the
        // context's current room until setRoom() names one.
        m_view = static_cast<RoomDetailsDialogImpl*>(RoomDetailsView::create(m_context.get(), 0, m_host.get()));
    }

    void cleanup()
    {
        // The view goes first, together with its host, because it was created with a pointer to
        // the context.
        m_host.reset();
        m_context.reset();
    }

    void withoutRoomTheTableIsEmpty()
    {
        m_view->updateHtmlView();
        // Even without a room the frame of the document is complete; only the rows are absent.
        QCOMPARE(m_view->html(), QStringLiteral("<html><body><table cellpadding=\"2\" ></table></body></html>"));
        // A null room leaves just the dated first part of the name, with the day first: 21 March
        // 2025 becomes 21-03-2025.
        QCOMPARE(RoomDetailsFile::suggestedName(model(), nullptr, QDate(2025, 3, 21)),
                 QStringLiteral("Room details of 21-03-2025."));
    }

    void itFollowsTheCurrentRoomOrTheRoomItWasGiven()
    {
        addChat(1, 11, "Anna");
        addChat(2, 12, "Bert");
        relate(model(), 11, 1);
        m_context->setCurrentRoomId(2);
        // Room 2 was never related to visitor 12, so this title comes from the talker alone.
        QVERIFY(m_view->html().contains("Visitor - Bert"));

        // From here on the view is tied to room 1 and no longer depends on the current room.
        m_view->setRoom(1);
        QVERIFY(m_view->html().contains("Visitor - Anna"));
        QVERIFY(m_view->html().contains("203.0.113.11"));
        m_context->setCurrentRoomId(2);
        QVERIFY(m_view->html().contains("Visitor - Anna"));
        QCOMPARE(m_view->shownRoom()->roomId(), qint64(1));
    }

    void onlyItsOwnEventsRebuildIt()
    {
        // The visitor's local time is part of the view: held still, so that
        // a new minute does not rebuild it.
        FakeWallClock clock;
        addChat(1, 11, "Anna");
        relate(model(), 11, 1);
        m_view->setRoom(1);
        // The spy is attached after setRoom(), so the first build of the document is not counted.
        QSignalSpy resets(m_view->textBrowser()->document(), &QTextDocument::contentsChanged);
        // Neither a text message nor visitor 99, who is in no room, touches what is shown. The
        // explicit update afterwards finds the same HTML as before and must leave the document
        // alone too, since resetting it would disturb the selection and the scroll position.
        emit model()->modelEvent(TextMessageCreatedModelEvent(1, 1));
        VisitorData other;
        other.visitorId = 99;
        addVisitor(model(), other);
        m_view->updateHtmlView();
        QCOMPARE(resets.count(), 0);

        // Adding a visitor under an id already in the pool updates that visitor; 11 belongs to the
        // shown room, so this time the view must rebuild.
        VisitorData moved;
        moved.visitorId = 11;
        moved.ipAddress = QStringLiteral("198.51.100.1");
        addVisitor(model(), moved);
        QVERIFY(m_view->html().contains("198.51.100.1"));
        QVERIFY(resets.count() > 0);
    }

    void aVisitorWhoLeftIsRememberedUntilTheRoomChanges()
    {
        addChat(1, 11, "Anna");
        addChat(2, 12, "Bert");
        VisitorData anna;
        anna.visitorId = 11;
        anna.pages = {WebPage(0, QStringLiteral("https://shop.example/Anna"), 1000, 2000)};
        anna.geo = GeoLocationInfo(0, 0, QString(), QStringLiteral("Bavaria"), QStringLiteral("Munich"), QString(), 0,
                                   0, QString(), QString());
        addVisitor(model(), anna);
        // Replaces the room's talkers with one whose details hold another address. That address
        // acts as a marker: it is hidden while visitor 11 is related to the room and appears as
        // soon as the view falls back to the talker's details.
        setTalkers(model()->roomPool()->roomByRoomId(1), {{901, QStringLiteral("Anna"), {{"IP Address", "10.0.0.1"}}}});
        relate(model(), 11, 1);
        m_context->setCurrentRoomId(1);
        QVERIFY(m_view->html().contains("https://shop.example/Anna"));
        QVERIFY(!m_view->html().contains("10.0.0.1"));

        // The visitor left: its details stay, with the location seen before.
        relate(model(), 11, -1);
        QVERIFY(m_view->html().contains("Visitor - Anna"));
        QVERIFY(!m_view->html().contains("https://shop.example/Anna"));
        QVERIFY(m_view->html().contains("10.0.0.1"));
        QVERIFY(m_view->html().contains("Bavaria, Munich"));

        // Another room and back: nothing is remembered.
        m_context->setCurrentRoomId(2);
        m_context->setCurrentRoomId(1);
        QVERIFY(m_view->html().contains("10.0.0.1"));
        QVERIFY(!m_view->html().contains("Bavaria"));
    }

    void aRefreshKeepsTheReadingPosition()
    {
        addChat(1, 11, "Anna");
        relate(model(), 11, 1);
        // The window is kept this small so that the text overflows and there is something to
        // scroll.
        m_host->resize(300, 120);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        m_view->resize(300, 120);
        m_view->setRoom(1);
        QScrollBar* bar = m_view->textBrowser()->verticalScrollBar();
        // The range of the bar is known only after layout, hence the wait. It must exceed 10,
        // because setValue() clamps to the range and the later comparison would then test another
        // position.
        QTRY_VERIFY(bar->maximum() > 10);
        bar->setValue(10);
        VisitorData moved;
        moved.visitorId = 11;
        moved.ipAddress = QStringLiteral("198.51.100.1");
        addVisitor(model(), moved);
        QVERIFY(m_view->html().contains("198.51.100.1"));
        QCOMPARE(bar->value(), 10);
    }

    // An update that changes some values only changes those cells, and the
    // view then looks like a new one showing the room.
    void anUpdateLooksLikeANewView()
    {
        // The room has a formatted detail, a plain one and two operators, so the updated cells lie
        // among others that must keep their look.
        Room* room = addRoom(model(), 1, QStringLiteral("Anna"));
        setTalkers(room, {{901, QStringLiteral("Anna"), {{"Order", "&lt;b&gt;A-1&lt;/b&gt;"}, {"IP Address", "10.0.0.1"}}}, {100, QStringLiteral("op1"), {}}, {101, QStringLiteral("op2"), {}}});
        setOperators(model(), 2, QStringLiteral("Sales<br>Support"));
        m_host->resize(420, 300);
        m_view->resize(420, 300);
        m_view->setRoom(1);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        QSignalSpy changes(m_view->textBrowser()->document(), &QTextDocument::contentsChange);
        // Changes the departments of both operators from "Sales, Support" to "Sales" and nothing
        // else in the page.
        setOperators(model(), 2, QStringLiteral("Sales"));
        // One change, after the start: not a new document.
        QCOMPARE(changes.count(), 1);
        // The first argument of contentsChange is the position of the change. Replacing the whole
        // document would report 0.
        QVERIFY(changes.at(0).at(0).toInt() > 0);

        // The reference view is built from the final state of the model. It gets the same size as
        // the updated one, since another width would wrap lines differently and spoil the pixel
        // comparison.
        QWidget host;
        auto* fresh = static_cast<RoomDetailsDialogImpl*>(RoomDetailsView::create(m_context.get(), 0, &host));
        host.resize(420, 300);
        fresh->resize(420, 300);
        fresh->setRoom(1);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The HTML comparison finds differences in structure and format, the grabbed images those
        // in layout. Converting both to RGB32 leaves the alpha channel out of it.
        QCOMPARE(m_view->textBrowser()->toHtml(), fresh->textBrowser()->toHtml());
        QCOMPARE(m_view->textBrowser()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 fresh->textBrowser()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void theMenuOffersCopySelectionOnlyWithASelection()
    {
        addChat(1, 11, "Anna");
        m_view->setRoom(1);
        // Creates a new menu on every call, because the entries are chosen from the selection
        // present when the menu is built.
        auto texts = [this] {
            RoomDetailsDialogContextMenu menu(m_view->actions(), m_view->textBrowser());
            QStringList result;
            for (QAction* action : menu.actions())
                result.append(action->text());
            return result;
        };
        // The empty text is the separator.
        QCOMPARE(texts(), (QStringList{"Select all", "", "Copy room details to clipboard", "Save room details as..."}));
        m_view->actions()->selectAllAction()->trigger();
        QCOMPARE(texts().at(1), QStringLiteral("Copy selected text to clipboard"));
    }

    void savingWritesCrLfUtf8OrSaysItCannot()
    {
        addChat(1, 11, "Anna");
        // The name and the city contain letters outside ASCII, so the bytes of the file tell UTF-8
        // from a local 8-bit encoding.
        setTalkers(model()->roomPool()->roomByRoomId(1), {{901, QStringLiteral("Zoë"), {{"City", "Köln"}}}});
        m_view->setRoom(1);
        QTemporaryDir folder;
        const QString path = folder.filePath("details.txt");
        QVERIFY(m_view->actions()->saveRoomDetailsTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // In UTF-8 the letter ë is the two bytes C3 AB and ö is C3 B6.
        QVERIFY(bytes.contains("Visitor - Zo\xc3\xab\r\n"));
        QVERIFY(bytes.contains("K\xc3\xb6ln"));
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

        QString boxText;
        // Armed before the save, which does not return until the box is closed. The save then
        // fails because the folder "missing" does not exist.
        answerMessageBox(&boxText);
        QVERIFY(!m_view->actions()->saveRoomDetailsTo(folder.filePath("missing/details.txt")));
        QCOMPARE(boxText, QStringLiteral("File cannot be saved!"));
    }

    // The window holding the view goes while a save step is open over it
    // (its profile closed, a language restart): the dialog goes with it.
    void theWindowGoesWhileSaving_data()
    {
        QTest::addColumn<bool>("failureBox");
        QTest::newRow("save dialog") << false;
        QTest::newRow("box of a failed save") << true;
    }

    void theWindowGoesWhileSaving()
    {
        QFETCH(bool, failureBox);
        addChat(1, 11, "Anna");
        m_view->setRoom(1);
        m_host->show();
        // Turns null when the view is deleted, which m_view does not.
        const QPointer<RoomDetailsDialogImpl> view(m_view);
        bool opened = false;
        // Runs while the dialog is open and deletes the host, and with it the view whose action is
        // still on the call stack. The save code must therefore return without touching the view
        // again.
        auto closeWindow = [&](QDialog*) {
            opened = true;
            m_host.reset();
        };
        // Both answerers get the same callback, so whichever dialog the row leads to closes the
        // window.
        BoxAnswerer boxes(closeWindow);
        FileDialogAnswer files(closeWindow);
        QTemporaryDir folder;
        if (failureBox)
            QVERIFY(!m_view->actions()->saveRoomDetailsTo(folder.filePath("missing/details.txt")));
        else
            m_view->actions()->saveRoomDetailsAction()->trigger();
        // Without this check the test could pass although no dialog ever appeared.
        QVERIFY(opened);
        QVERIFY(view.isNull());
    }

    void theSuggestedNameCannotLeaveTheFolder()
    {
        // Slashes, the backslash and the tab each become an underscore while dots stay, so
        // "../a/b\c", a tab and "d" give ".._a_b_c_d", a single file name. The visitor's name is
        // taken from the room, not from the talker "x", and the operators are listed with full
        // name and login.
        Room* room = addRoom(model(), 3, QStringLiteral("../a/b\\c\td"));
        setTalkers(room, {{903, QStringLiteral("x"), {}}, {100, QStringLiteral("op1"), {}}, {101, QStringLiteral("op2"), {}}});
        QCOMPARE(RoomDetailsFile::suggestedName(model(), room, QDate(2025, 3, 21)),
                 QStringLiteral("Room details of 21-03-2025. Visitor - .._a_b_c_d. "
                                "Operators - Full op1 (op1), Full op2 (op2)"));
    }

    void linksOpenByScheme_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://shop.example/" << true;
        QTest::newRow("http") << "http://shop.example/" << true;
        QTest::newRow("mailto") << "mailto:a@example.com" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }

    void linksOpenByScheme()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        LinkRecorder recorder;
        // The refused schemes get a handler as well: if the view did pass one on, the recorder
        // would count it and the desktop would not open it.
        for (const char* scheme : {"http", "https", "mailto", "javascript", "file"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        m_view->onUrlClicked(QUrl(link));
        // The handlers are removed before the comparison, because a failing QCOMPARE returns at
        // once and would leave them pointing at a recorder that no longer exists.
        for (const char* scheme : {"http", "https", "mailto", "javascript", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
    }

    void rendering_data()
    {
        // Supplies the "dark" column that the test fetches.
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        RenderingHost host(dark);
        auto* view = RoomDetailsView::create(m_context.get(), 0, host.window());
        view->resize(520, 640);

        // At ratio 2 these 32 x 22 pixels cover 16 x 11 on the page. The same picture serves as
        // the browser, system and referrer icon.
        QImage flag(32, 22, QImage::Format_ARGB32);
        flag.fill(QColor(30, 120, 200));
        flag.setDevicePixelRatio(2);
        setOperators(model(), 2, QStringLiteral("Sales<br>Support"));
        Room* room = addRoom(model(), 1, QStringLiteral("Anna"));
        setTalkers(room, {{901, QStringLiteral("Anna"), {{"Order", "&lt;b&gt;A-1001&lt;/b&gt;"}, {"Note", "VIP"}}}, {100, QStringLiteral("op1"), {}}, {101, QStringLiteral("op2"), {}}});
        VisitorData data;
        data.visitorId = 11;
        data.ipAddress = QStringLiteral("203.0.113.7");
        data.hostName = QStringLiteral("host-1.example.net");
        data.userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0");
        data.geo = GeoLocationInfo(48.1, 11.6, QStringLiteral("DE"), QStringLiteral("Bavaria"),
                                   QStringLiteral("Munich"), QStringLiteral("80331"), 60, 0, QString(), QString());
        data.userAgentSummary = Visitor::UserAgentSummary(QStringLiteral("Firefox (115.0)"), flag,
                                                          QStringLiteral("Linux"), flag);
        data.referrer = QStringLiteral("https://search.example/?q=red+shoes");
        data.referrerSummary = Visitor::IconTextSummary(QStringLiteral("Search"), flag, QStringLiteral("red shoes"));
        addVisitor(model(), data);
        relate(model(), 11, 1);
        view->setRoom(1);
        // The window has to be on screen before it is grabbed. The test fails only if showing the
        // window or writing the picture fails; how the picture looks is left to whoever opens it.
        QVERIFY(host.show(QSize(520, 640)));
        QVERIFY(host.window()->grab().toImage().save(
            Screenshots::pngPath(QStringLiteral("room_details_") + (dark ? "dark" : "light"))));
    }
};

OC_TEST_MAIN(TestRoomDetailsView)
#include "tst_RoomDetailsView.moc"
