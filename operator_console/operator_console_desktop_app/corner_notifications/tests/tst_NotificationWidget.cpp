/*
 * Tests the window that all notification kinds share, through a bare subclass with its own
 * settings record. The body tests set HTML and read back what the text browser shows, at the first
 * height and after a change of height. Other tests let the notification place itself in a later
 * turn of the event loop and then close it by button, by a faked clock or by deleting it. The rest
 * feed it links, X events and buttons. Settings in the record have to be made before that later
 * turn, and placed notifications live on the heap, because the corner stack deletes them.
 */
#include "CornerNotificationsFixture.h"

#include "corner_notifications/impl/NotificationTitleBar.h"

#include "EventCounter.h"
#include "FakeWallClock.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/EventConfig.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBrowser>

#include <xcb/xproto.h>

#include <limits>
#include <memory>

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

namespace notification_widget_test {

// Makes inherited members callable from the tests and supplies the one override it needs.
// eventConfig() returns the object's own record, so a test can set a duration without touching a
// stored profile.
class PlainNotification : public NotificationWidget
{
public:
    using NotificationWidget::nativeEvent;
    using NotificationWidget::NotificationWidget;
    using NotificationWidget::setBodyAreaHeight;

    const EventConfig& eventConfig() const override { return m_record; }

    EventConfig m_record;
};

// Collects URLs in place of opening them. QDesktopServices calls the handler by the slot's name,
// so open() has to stay a slot of a QObject and keep its name.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

} // namespace notification_widget_test

using namespace notification_widget_test;

// The common notification window: body cutting, links, title row, closing.
class TestNotificationWidget : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static QString shown(const PlainNotification& n) { return n.textBrowser()->toPlainText(); }

private slots:
    void cleanup() { NotificationManager::instance()->clear(); }

    void bodyIsCutToFit_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("cut");
        // 27 characters repeated 40 times make 1,080, more than the body can hold.
        const QString words = QStringLiteral("lorem ipsum dolor sit amet ").repeated(40);
        QTest::newRow("fits") << QStringLiteral("Short body &amp; more") << false;
        QTest::newRow("overflow") << words << true;
        // Many short paragraphs overflow by their number, so the cut has to work across blocks and
        // not only within one.
        QTest::newRow("several blocks") << QStringLiteral("<p>one</p><p>two</p><p>three</p><p>four</p><p>five</p>"
                                                          "<p>six</p><p>seven</p><p>eight</p><p>nine</p>")
                                        << true;
        // When even the first line is higher than the body, no dots are expected, so the overflow
        // alone does not decide whether they appear.
        QTest::newRow("first line too tall") << QStringLiteral("<span style='font-size:160px'>Xy</span> tail")
                                             << false;
    }

    void bodyIsCutToFit()
    {
        QFETCH(QString, html);
        QFETCH(bool, cut);
        TestWindow window;
        PlainNotification n(window.viewContext());
        n.setText(html);
        const QString text = shown(n);
        QCOMPARE(text.endsWith(QStringLiteral("...")), cut);
        if (cut) {
            // What stays is a start of the full text, and the dots fit.
            QTextDocument full;
            full.setHtml(n.bodyHtml());
            // chopped(3) takes the dots off, and trimmed() removes a blank or line end left in
            // front of them; the rest has to match the start of the full text.
            QVERIFY(full.toPlainText().startsWith(text.chopped(3).trimmed()));
            QVERIFY(n.textBrowser()->document()->size().height() <= n.textBrowser()->height());
        } else {
            QVERIFY(!text.contains(QStringLiteral("...")));
        }
    }

    void ampersandEntityShowsAsAmpersand()
    {
        TestWindow window;
        PlainNotification n(window.viewContext());
        n.setText(QStringLiteral("Tom &amp; Jerry"));
        // The entity is turned into a bare "&" in the stored body, and the text document still
        // shows it as one ampersand.
        QCOMPARE(n.bodyHtml(), QStringLiteral("Tom & Jerry"));
        QCOMPARE(shown(n), QStringLiteral("Tom & Jerry"));
    }

    void growingBringsCutTextBack()
    {
        // Once placed, the notification belongs to the corner stack, which
        // deletes it when it fades out: it lives on the heap.
        TestWindow window;
        std::unique_ptr<PlainNotification> n(new PlainNotification(window.viewContext()));
        n->m_record.setNotificationDurationInSeconds(30);
        const QString words = QStringLiteral("alpha beta gamma delta ").repeated(12);
        n->setText(words);
        QVERIFY(shown(*n).endsWith(QStringLiteral("...")));
        // The larger height has room for all 276 characters. They can come back only because each
        // layout starts from the stored body and not from the text cut before.
        n->setBodyAreaHeight(900);
        QVERIFY(!shown(*n).endsWith(QStringLiteral("...")));
        // Trimmed on both sides, since HTML drops the blank at the end of the repeated words.
        QCOMPARE(shown(*n).trimmed(), words.trimmed());
        n->setBodyAreaHeight(120);
        QVERIFY(shown(*n).endsWith(QStringLiteral("...")));
    }

    void onlyWebAndMailLinksOpen()
    {
        UrlCatcher catcher;
        // All five schemes go to the catcher, so the test starts no outside program, and a link
        // let through by mistake would show up in the count of 2 below.
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        QVERIFY(NotificationWidget::openLink(QUrl(QStringLiteral("https://example.com/a"))));
        QVERIFY(NotificationWidget::openLink(QUrl(QStringLiteral("mailto:a@example.com"))));
        QVERIFY(!NotificationWidget::openLink(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!NotificationWidget::openLink(QUrl(QStringLiteral("javascript:alert(1)"))));
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(catcher.opened.size(), 2);

        // A click on a link of the body leaves the notification standing.
        TestWindow window;
        QPointer<PlainNotification> n = new PlainNotification(window.viewContext());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // Emits the browser's own signal, which takes the path of a click without needing a
        // position in the text.
        emit n->textBrowser()->anchorClicked(QUrl(QStringLiteral("https://example.com/b")));
        // The catcher is local, so its handler has to be removed before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.last(), QUrl(QStringLiteral("https://example.com/b")));
        // Had the click asked for deletion, it would happen here and the QPointer below would be
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!n.isNull());
        delete n;
    }

    void placesItselfAndCloses()
    {
        TestWindow window;
        QPointer<PlainNotification> n = new PlainNotification(window.viewContext());
        // Counts move events by receiver; the filter is installed before the event loop turns, so
        // the move that comes with showing is included.
        QMap<QObject*, int> moves;
        EventCounter counter(QEvent::Move, &moves);
        n->installEventFilter(&counter);
        n->m_record.setNotificationDurationInSeconds(30);
        n->setWindowTitle(QStringLiteral("A title long enough to need eliding in the title row of it"));
        QCOMPARE(n->parentWidget(), NotificationWidget::anchorWidget());
        // Together with the flag below, this keeps a notification from taking the keyboard away
        // from the window in use.
        QVERIFY(n->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(n->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // Construction alone does not place it; that takes a turn of the event loop, which the
        // next line waits for.
        QCOMPARE(standingNotifications(), 0);
        QTRY_COMPARE(standingNotifications(), 1);
        QVERIFY(n->isVisible());
        // Shown where it stands: the one move is the one it gets as it is
        // shown, no shown window is moved into its place.
        QCOMPARE(moves.value(n), 1);
        QVERIFY(n->frameGeometry().intersects(QGuiApplication::primaryScreen()->availableGeometry()));
        // The title row elides with the single character U+2026, unlike the body, which ends in
        // three dots.
        QTRY_VERIFY(n->titleBar()->titleLabel()->text().endsWith(QChar(0x2026)));

        n->titleBar()->closeButton()->click();
        // The close button leads to deletion without waiting for a fade, so handling the pending
        // deletions is enough.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(n.isNull());
        settleNotifications();
        QCOMPARE(standingNotifications(), 0);
    }

    // The duration is a stored setting a user can edit: it is taken within
    // the range the options page offers, never past 32 bits of milliseconds.
    void storedDurationStaysInTheOfferedRange_data()
    {
        QTest::addColumn<int>("storedSeconds");
        QTest::addColumn<qint64>("lifetimeMillis");
        // The expected lifetimes follow from limits of 1 and 99 seconds: 30 gives 30,000 ms, -5
        // gives 1,000 and 100 gives 99,000.
        QTest::newRow("in range") << 30 << qint64(30000);
        QTest::newRow("zero") << 0 << qint64(1000);
        QTest::newRow("negative") << -5 << qint64(1000);
        QTest::newRow("int32 min") << std::numeric_limits<int>::min() << qint64(1000);
        QTest::newRow("above the range") << 100 << qint64(99000);
        // 2,147,484 seconds are 2,147,484,000 ms, just above the 32-bit maximum of 2,147,483,647.
        // Limiting the seconds before multiplying keeps the product in range.
        QTest::newRow("past 32-bit millis") << 2147484 << qint64(99000);
        QTest::newRow("int32 max") << std::numeric_limits<int>::max() << qint64(99000);
    }

    void storedDurationStaysInTheOfferedRange()
    {
        QFETCH(int, storedSeconds);
        QFETCH(qint64, lifetimeMillis);
        FakeWallClock clock;
        TestWindow window;
        QPointer<PlainNotification> n = new PlainNotification(window.viewContext());
        n->m_record.setNotificationDurationInSeconds(storedSeconds);
        QTRY_COMPARE(standingNotifications(), 1);
        // One millisecond short of the lifetime it still stands, and the next one ends it, so the
        // test pins the exact limit and not just a rough duration.
        clock.advance(lifetimeMillis - 1);
        settleNotifications();
        QCOMPARE(standingNotifications(), 1);
        clock.advance(1);
        settleNotifications();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(n.isNull());
    }

    // The X server's answer to the notification's own move is not handed on;
    // anything else that the server or another client says is.
    void onlyTheEchoOfItsOwnMoveIsHeldBack_data()
    {
        QTest::addColumn<QByteArray>("eventType");
        QTest::addColumn<int>("responseType");
        QTest::addColumn<bool>("overrideRedirect");
        QTest::addColumn<bool>("ownWindow");
        // Holds differences, not a place: x and y shift the reported position, width and height
        // are added to the size. An empty QRect changes nothing.
        QTest::addColumn<QRect>("change");
        QTest::addColumn<bool>("heldBack");
        const QByteArray xcb("xcb_generic_event_t");
        // The only row held back. Each row after it changes a single condition, which shows that
        // all of them are needed.
        QTest::newRow("where it stands") << xcb << int(XCB_CONFIGURE_NOTIFY) << true << true << QRect() << true;
        // In the X protocol the top bit of the response type, 0x80, marks an event that a client
        // sent with SendEvent.
        QTest::newRow("sent by another client")
            << xcb << int(XCB_CONFIGURE_NOTIFY | 0x80) << true << true << QRect() << false;
        QTest::newRow("another place") << xcb << int(XCB_CONFIGURE_NOTIFY) << true << true << QRect(0, 10, 0, 0)
                                       << false;
        QTest::newRow("another size") << xcb << int(XCB_CONFIGURE_NOTIFY) << true << true << QRect(0, 0, 0, -5)
                                      << false;
        // Without override-redirect a window manager may decide the place, so the notice can carry
        // news.
        QTest::newRow("a managed window") << xcb << int(XCB_CONFIGURE_NOTIFY) << false << true << QRect() << false;
        QTest::newRow("another window") << xcb << int(XCB_CONFIGURE_NOTIFY) << true << false << QRect() << false;
        QTest::newRow("an exposure") << xcb << int(XCB_EXPOSE) << true << true << QRect() << false;
        QTest::newRow("another window system") << QByteArray("windows_generic_MSG") << int(XCB_CONFIGURE_NOTIFY)
                                               << true << true << QRect() << false;
    }

    void onlyTheEchoOfItsOwnMoveIsHeldBack()
    {
        QFETCH(QByteArray, eventType);
        QFETCH(int, responseType);
        QFETCH(bool, overrideRedirect);
        QFETCH(bool, ownWindow);
        QFETCH(QRect, change);
        TestWindow window;
        QPointer<PlainNotification> n = new PlainNotification(window.viewContext());
        n->m_record.setNotificationDurationInSeconds(30);
        QTRY_COMPARE(standingNotifications(), 1);
        // internalWinId() creates no window and gives 0 when there is none, so this makes sure
        // that the id used below is real.
        QVERIFY(n->internalWinId() != 0);
        // For the row with height -5 the position stays and the reported height is 5 pixels less;
        // for y = 10 the size stays and the place is 10 pixels lower.
        const QRect at = n->geometry().adjusted(0, 0, change.width(), change.height()).translated(change.topLeft());
        xcb_configure_notify_event_t notice = {};
        notice.response_type = uint8_t(responseType);
        // Adding 1 to the id gives a window other than the notification's.
        notice.event = notice.window = xcb_window_t(n->internalWinId()) + (ownWindow ? 0 : 1);
        notice.x = int16_t(at.x());
        notice.y = int16_t(at.y());
        notice.width = uint16_t(at.width());
        notice.height = uint16_t(at.height());
        notice.override_redirect = overrideRedirect;
        qintptr result = 0;
        // QTEST compares the returned value with the row's "heldBack" column; true means that the
        // event goes no further.
        QTEST(n->nativeEvent(eventType, &notice, &result), "heldBack");
        delete n.data();
    }

    void buttonsStandCentredInOrder()
    {
        TestWindow window;
        PlainNotification n(window.viewContext());
        auto* first = new MButton(QStringLiteral("One"), nullptr);
        auto* second = new MButton(QStringLiteral("Two"), nullptr);
        n.addButton(first);
        n.addButton(second);
        // The buttons are made without a parent; addButton() brings them into the notification,
        // which from then on owns them.
        QCOMPARE(first->parentWidget()->window(), &n);
        // Two buttons and an item on each side of them. Each new button goes in before the last
        // item, so they keep the order of the calls at places 1 and 2.
        QCOMPARE(n.buttonsLayout()->count(), 4);
        QCOMPARE(n.buttonsLayout()->itemAt(1)->widget(), first);
        QCOMPARE(n.buttonsLayout()->itemAt(2)->widget(), second);
    }
};

OC_TEST_MAIN(TestNotificationWidget)
#include "tst_NotificationWidget.moc"
