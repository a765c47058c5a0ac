/*
 * Checks what each kind of notification makes of the model: window title, body HTML, icon, buttons
 * and the settings record it follows. A test fills a TestWindow with visitors, rooms, messages or
 * operators, builds a notification from their ids, and compares the result or clicks a button and
 * looks at the window, the view context or the commands sent. Notifications that are only read
 * live on the stack. Those that get placed or delete themselves live on the heap behind a
 * QPointer, which turns null when they go. The notification manager is one shared instance, so it
 * is emptied after every test.
 */
#include "CornerNotificationsFixture.h"

#include "corner_notifications/impl/NewCallNotification.h"
#include "corner_notifications/impl/NewMessageNotification.h"
#include "corner_notifications/impl/NewVisitorNotification.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/NotificationText.h"
#include "corner_notifications/impl/NotificationTitleBar.h"
#include "corner_notifications/impl/OperatorPresenceChangedNotification.h"

#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextBrowser>

#include <memory>

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

namespace notification_kinds_test {

// Reads the layout rather than the child list, so the texts come in the order in which the buttons
// stand.
QStringList buttonTexts(const NotificationWidget* n)
{
    QStringList texts;
    for (int i = 0; i < n->buttonsLayout()->count(); ++i) {
        // The cast gives null for a stretch, whose widget() is null, and for a widget of another
        // class; both are passed over.
        if (auto* button = qobject_cast<MButton*>(n->buttonsLayout()->itemAt(i)->widget()))
            texts.append(button->text());
    }
    return texts;
}

// Finds the first button with exactly this text at any depth below the notification, or null.
// Callers click the result straight away, so the text they pass has to match the label.
MButton* button(const NotificationWidget* n, const QString& text)
{
    for (MButton* b : n->findChildren<MButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QImage iconOf(const NotificationWidget* n)
{
    return n->iconLabel()->pixmap().toImage();
}

// Lets the notification place itself with the manager.
void placed(const NotificationWidget* n)
{
    // Placement happens in a later turn of the event loop, so this keeps the loop running until
    // the notification is visible or the wait times out. A timeout fails the test but returns from
    // this helper only.
    QTRY_VERIFY(n->isVisible());
}

// Runs the manager until the notification has faded out and gone.
bool gone(const QPointer<NotificationWidget>& n)
{
    settleNotifications();
    return n.isNull();
}

// The placeholder in braces is part of the text as it comes in a message. Tests append a file name
// to get a full icon path.
const QString kPath = QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");

} // namespace notification_kinds_test

using namespace notification_kinds_test;

// The four kinds built from a model: icon, title, body and buttons, and what
// their buttons and the model do to them.
class TestNotificationKinds : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    // QtTest calls this after each test function and each data row. Notifications left standing
    // would otherwise count in the next row's standingNotifications().
    void cleanup() { NotificationManager::instance()->clear(); }

    void newVisitorBody_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("shownId");
        // The code "zz" gives no country name, so the part before the comma is empty and the body
        // starts with a blank: " , Paris".
        QTest::newRow("with geo data, country unknown") << QList<qint64>{1} << " , Paris<br>IP address: 10.0.0.1" << 1LL;
        QTest::newRow("without geo data") << QList<qint64>{2} << "<br>IP address: 10.0.0.2" << 2LL;
        // City and address come from outside, so their markup has to reach the body escaped and
        // show as plain characters.
        QTest::newRow("hostile city and address")
            << QList<qint64>{3} << " , &lt;img src=x&gt;<br>IP address: &lt;b&gt;1&lt;/b&gt;" << 3LL;
        // An id without a visitor still gives a notification with title and button, but the body
        // is empty and visitorId() is -1.
        QTest::newRow("not in the pool") << QList<qint64>{99} << "" << -1LL;
        // With more than one id no single visitor is shown, so the shown id is -1 here too,
        // although all three are in the pool.
        QTest::newRow("several") << QList<qint64>{1, 2, 3} << "3 new visitors enter the site." << -1LL;
    }

    void newVisitorBody()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, body);
        QFETCH(qint64, shownId);
        TestWindow window;
        window.addVisitor(1, QStringLiteral("10.0.0.1"), location(QStringLiteral("zz"), QStringLiteral("Paris")));
        window.addVisitor(2, QStringLiteral("10.0.0.2"), GeoLocationInfo());
        window.addVisitor(3, QStringLiteral("<b>1</b>"), location(QStringLiteral("zz"), QStringLiteral("<img src=x>")));
        NewVisitorNotification n(window.viewContext(), ids);
        QCOMPARE(n.windowTitle(), QStringLiteral("New Visitor"));
        QCOMPARE(n.bodyHtml(), body);
        QCOMPARE(n.visitorId(), shownId);
        QCOMPARE(buttonTexts(&n), QStringList{QStringLiteral("Show")});
        // The expected image is made for the same widget, so that both sides are drawn under the
        // same conditions and can be compared by pixels.
        QCOMPARE(iconOf(&n), NotificationIcons::toImage(NotificationIcons::instance().newVisitor, &n));
    }

    void showButtonShowsTheVisitor()
    {
        TestWindow window;
        window.addVisitor(1, QStringLiteral("10.0.0.1"), GeoLocationInfo());
        QSignalSpy requested(window.viewContext(), &ViewContext::showVisitorInVisitorListRequested);
        // On the heap, because a placed notification is deleted by the corner stack once it has
        // faded out.
        QPointer<NotificationWidget> one = new NewVisitorNotification(window.viewContext(), {1});
        QPointer<NotificationWidget> several = new NewVisitorNotification(window.viewContext(), {1, 2});
        placed(one);
        placed(several);

        // With several visitors the button only logs and the notification stays.
        button(several, QStringLiteral("Show"))->click();
        QVERIFY(requested.isEmpty());
        button(one, QStringLiteral("Show"))->click();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toLongLong(), 1);
        // The click also brings up the console window, which this test has not shown itself.
        QVERIFY(window.window()->isVisible());
        QVERIFY(gone(one));
        // gone() has just run the manager, so a close asked for by the first click would have
        // taken effect by now.
        QVERIFY(!several.isNull());
    }

    void messageNotification_data()
    {
        // The number is cast to TextMessageType: 0 is a system message, 1 a visitor's and 2 an
        // operator's.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("visitor, link and ampersand")
            << 1 << "see www.example.com & <b>x</b>"
            << "Message from Ann <i>"
            << "see <a href=\"http://www.example.com\">www.example.com</a> & &lt;b&gt;x&lt;/b&gt;"
            << "see www.example.com & <b>x</b>";
        QTest::newRow("operator") << 2 << "hello"
                                  << "Message from Ann <i>"
                                  << "hello"
                                  << "hello";
        // Only the https link survives as a link. The javascript anchor loses its tag but keeps
        // its text "bad"; the b, img, br and script tags go, and the script's content "s" stays as
        // text. The last two join to "bads".
        QTest::newRow("system, anchors filtered")
            << 0
            << "<b>File</b> <a href='https://x.org/f'>f.txt</a> <a href=\"javascript:alert(1)\">bad</a>"
               "<img src='a.gif'><br><script>s</script>"
            << "System message"
            << "File <a href=\"https://x.org/f\">f.txt</a> bads"
            << "File f.txt bads";
        // Without a closing ">" the img is not taken for a tag and dropped. Its "<" is escaped
        // instead, so the text engine sees characters and not an image to load.
        QTest::newRow("system, a last tag without its end")
            << 0 << "Sent <b>f.txt</b> <img src=\"/nonexistent/oc-tip.png\""
            << "System message"
            << "Sent f.txt &lt;img src=\"/nonexistent/oc-tip.png\""
            << "Sent f.txt <img src=\"/nonexistent/oc-tip.png\"";
    }

    void messageNotification()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, shown);
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular, QStringLiteral("Ann <i>"));
        // The message is added first, because the notification looks it up by this id when it is
        // built.
        const qint64 id = window.addMessage(5, TextMessageType(type), text);
        NewMessageNotification n(window.viewContext(), 5, id);
        QCOMPARE(n.windowTitle(), title);
        QCOMPARE(n.bodyHtml(), body);
        QCOMPARE(n.textBrowser()->toPlainText(), shown);
        QCOMPARE(buttonTexts(&n), QStringList{QStringLiteral("Room")});
        // The icon of a system message depends on its text; systemMessageIcons covers that.
        if (type != 0)
            QCOMPARE(iconOf(&n), NotificationIcons::toImage(NotificationIcons::instance().message, &n));
        const EventsConfig& events = EventsConfig::getFrom(defaultProfile());
        // Compares addresses: eventConfig() has to return the profile's own record, as an equal
        // copy would not follow later changes to the settings.
        QCOMPARE(&n.eventConfig(), type == 0 ? &events.systemMessage() : &events.userMessage());
    }

    void titleTipShowsTheRoomNameAsTyped_data()
    {
        plain_tips::addOutsideTextRows();
    }

    void titleTipShowsTheRoomNameAsTyped()
    {
        QFETCH(QString, text);
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular, text);
        NewMessageNotification n(window.viewContext(), 5, window.addMessage(5, TextMessageType(1), "hello"));
        const QString title = QStringLiteral("Message from ") + text;
        QCOMPARE(n.windowTitle(), title);
        // Qt shows a tool tip as rich text when it looks like markup. A room name with tags
        // therefore needs treatment in the tip, while windowTitle() above holds it unchanged.
        const QString tip = n.titleBar()->titleLabel()->toolTip();
        QVERIFY2(plain_tips::showsAsTyped(tip, title), plain_tips::describe(tip, title).constData());
    }

    void longOutsideTextsAreCutBeforeLayout_data()
    {
        QTest::addColumn<QString>("kind");
        // The row name doubles as the data, and the test below picks its branch by this text, so a
        // renamed row needs the same change there.
        for (const char* kind : {"visitor message", "system message", "visitor call room name",
                                 "first message of a call", "operator call room name", "operator nickname",
                                 "visitor IP address", "visitor city"})
            QTest::newRow(kind) << QString(kind);
    }

    // A text of a megabyte without a space, from a visitor or the server:
    // what the notification lays out is cut to a few hundred characters
    // before its body is cut to fit, and it still ends in "..."; the model
    // keeps the whole text.
    void longOutsideTextsAreCutBeforeLayout()
    {
        QFETCH(QString, kind);
        const QString text(1 << 20, QLatin1Char('w'));
        TestWindow window;
        std::unique_ptr<NotificationWidget> n;
        if (kind == "visitor message" || kind == "system message") {
            window.addRoom(5, RoomStatus::Regular);
            const auto type = kind == "system message" ? TextMessageType::System : TextMessageType::Visitor;
            n = std::make_unique<NewMessageNotification>(window.viewContext(), 5, window.addMessage(5, type, text));
        } else if (kind == "first message of a call") {
            window.addRoom(5, RoomStatus::VisitorCalling);
            // Kept as a NewCallNotification pointer as well, because firstVisitorTextMessageId()
            // belongs to the call and not to the base class that n points to.
            auto* call = new NewCallNotification(window.viewContext(), 5);
            n.reset(call);
            // Added after the call is built, so the long text comes in through the update and not
            // the constructor.
            window.addMessage(5, TextMessageType::Visitor, text);
            QVERIFY(call->firstVisitorTextMessageId() != -1);
        } else if (kind.endsWith("room name")) {
            // The room status decides the sort of call: a VisitorCalling room gives a visitor
            // call, a Regular one an operator call.
            const bool visitor = kind.startsWith("visitor");
            window.addRoom(5, visitor ? RoomStatus::VisitorCalling : RoomStatus::Regular, text);
            n = std::make_unique<NewCallNotification>(window.viewContext(), 5);
            // The cut belongs to the notification alone; the room keeps all 1,048,576 characters.
            QCOMPARE(window.model()->roomPool()->roomByRoomId(5)->displayName().size(), text.size());
        } else if (kind == "operator nickname") {
            Operator op(1, 100, text, text, text, QString(), QString(), 0, OperatorPresenceStatus::Online);
            window.model()->operatorPool()->setOperators({&op});
            n = std::make_unique<OperatorPresenceChangedNotification>(window.viewContext(), 1);
        } else {
            const bool ip = kind.endsWith("IP address");
            // Only one of the two fields is long in a row. For the address row the city is "Bonn";
            // for the city row the address is an ordinary one.
            window.addVisitor(1, ip ? text : QStringLiteral("10.0.0.1"), location("DE", ip ? "Bonn" : text));
            n = std::make_unique<NewVisitorNotification>(window.viewContext(), QList<qint64>{1});
        }
        // The limit for the HTML is higher than the one for the characters shown, as tags and
        // escapes count here too.
        QVERIFY(n->bodyHtml().size() < 2000);
        QVERIFY(n->windowTitle().size() < 1000);
        QTextDocument* shown = n->textBrowser()->document();
        QVERIFY(shown->characterCount() < 1000);
        QVERIFY2(shown->toPlainText().endsWith(QStringLiteral("...")), qPrintable(shown->toPlainText()));
        // Laid out again (as on every resize), still from the cut text.
        n->updateText();
        QVERIFY(shown->characterCount() < 1000);
    }

    void systemMessageIcons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("info") << "<img src='" + kPath + "info.gif'> hi"
                              << "info";
        QTest::newRow("offline") << "<img src='" + kPath + "offline.gif'>"
                                 << "offline";
        QTest::newRow("online") << "<img src='" + kPath + "online.gif'>"
                                << "online";
        QTest::newRow("file") << "<img src='" + kPath + "file.gif'>"
                              << "file";
        // Both paths occur and file.gif comes first, yet offline wins: the choice follows a fixed
        // order of icons, not the order in the text. The paths are also found without an img tag
        // around them.
        QTest::newRow("offline before file") << kPath + "file.gif " + kPath + "offline.gif"
                                             << "offline";
        QTest::newRow("none") << "plain words"
                              << "";
    }

    void systemMessageIcons()
    {
        QFETCH(QString, text);
        QFETCH(QString, icon);
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular);
        NewMessageNotification n(window.viewContext(), 5, window.addMessage(5, TextMessageType::System, text));
        const NotificationIcons& icons = NotificationIcons::instance();
        const QMap<QString, SvgIcon> byName{
            {"info", icons.info}, {"offline", icons.offline}, {"online", icons.online}, {"file", icons.file}};
        // An empty name stands for a system message that names no known icon; its label then has
        // no pixmap at all.
        if (icon.isEmpty())
            QVERIFY(n.iconLabel()->pixmap().isNull());
        else
            QCOMPARE(iconOf(&n), NotificationIcons::toImage(byName.value(icon), &n));
    }

    void missingMessageDeletesItself()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular);
        // Three ways to miss: room 5 has no message 404, and room 6 does not exist for a message
        // or for a call.
        QPointer<NotificationWidget> noMessage = new NewMessageNotification(window.viewContext(), 5, 404);
        QPointer<NotificationWidget> noRoom = new NewMessageNotification(window.viewContext(), 6, 1);
        QPointer<NotificationWidget> noCall = new NewCallNotification(window.viewContext(), 6);
        // An object given to deleteLater() goes only when its DeferredDelete event is handled.
        // processEvents() does not handle these here, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(noMessage.isNull());
        QVERIFY(noRoom.isNull());
        QVERIFY(noCall.isNull());
        // Runs the turn in which a notification would be placed, to show that none of the three
        // left a placement behind.
        QCoreApplication::processEvents();
        QCOMPARE(standingNotifications(), 0);
    }

    void roomButtonAndClickMakeTheRoomCurrent()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular);
        window.addRoom(6, RoomStatus::Regular);
        QPointer<NotificationWidget> byButton =
            new NewMessageNotification(window.viewContext(), 5, window.addMessage(5, TextMessageType::Visitor, "a"));
        QPointer<NotificationWidget> byClick =
            new NewMessageNotification(window.viewContext(), 6, window.addMessage(6, TextMessageType::Visitor, "b"));
        placed(byButton);
        placed(byClick);
        button(byButton, QStringLiteral("Room"))->click();
        QCOMPARE(window.viewContext()->currentRoomId(), 5);
        // The point lies 3 pixels in from the left and bottom edges, so the click is meant for the
        // notification itself and not for a button or the text.
        QTest::mouseClick(byClick, Qt::LeftButton, {}, QPoint(3, byClick->height() - 3));
        QCOMPARE(window.viewContext()->currentRoomId(), 6);
        QVERIFY(window.window()->isVisible());
        QVERIFY(gone(byButton));
        // Needs no wait of its own: gone() above ran the manager for both notifications.
        QVERIFY(byClick.isNull());
    }

    void visitorCallShowsItsFirstVisitorMessageOnly()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::VisitorCalling, QStringLiteral("Bob & <Co>"));
        window.addRoom(6, RoomStatus::VisitorCalling);
        NewCallNotification call(window.viewContext(), 5);
        QCOMPARE(call.windowTitle(), QStringLiteral("Incoming Call"));
        QCOMPARE(buttonTexts(&call), (QStringList{QStringLiteral("Accept"), QStringLiteral("Deny")}));
        // The room name is escaped inside the bold tag, with "<" and ">" as entities and the
        // ampersand left plain.
        QCOMPARE(call.bodyHtml(), QStringLiteral("Visitor  <b>Bob & &lt;Co&gt;</b>  is calling..."));
        QCOMPARE(iconOf(&call), NotificationIcons::toImage(NotificationIcons::instance().visitor, &call));

        // Neither of these counts: the first is from an operator, the second is in another room.
        // The id therefore stays at -1, which means no message yet.
        window.addMessage(5, TextMessageType::Operator, QStringLiteral("operator says"));
        window.addMessage(6, TextMessageType::Visitor, QStringLiteral("other room"));
        QCOMPARE(call.firstVisitorTextMessageId(), -1);
        const qint64 first = window.addMessage(5, TextMessageType::Visitor, QStringLiteral("help <me>"));
        // Once a first message is held, later ones from the visitor change neither the id nor the
        // body.
        window.addMessage(5, TextMessageType::Visitor, QStringLiteral("second"));
        QCOMPARE(call.firstVisitorTextMessageId(), first);
        // The message is added as a paragraph of its own behind the calling line, escaped like the
        // name.
        QVERIFY(call.bodyHtml().endsWith(QStringLiteral("<p>help &lt;me&gt;</p>")));
        QVERIFY(!call.bodyHtml().contains(QStringLiteral("second")));
        QCOMPARE(&call.eventConfig(), &EventsConfig::getFrom(defaultProfile()).visitorCall());
    }

    void operatorCallNeverShowsMessages()
    {
        TestWindow window;
        window.addRoom(5, RoomStatus::Regular, QStringLiteral("Team"));
        NewCallNotification call(window.viewContext(), 5);
        QCOMPARE(buttonTexts(&call), QStringList{QStringLiteral("Room")});
        // A visitor message in the very room of the call, which a visitor call would show, leaves
        // this body as it was.
        window.addMessage(5, TextMessageType::Visitor, QStringLiteral("hi"));
        QCOMPARE(call.bodyHtml(), QStringLiteral("Operator call from room <b>Team</b>"));
        QCOMPARE(iconOf(&call), NotificationIcons::toImage(NotificationIcons::instance().operatorIcon, &call));
        QCOMPARE(&call.eventConfig(), &EventsConfig::getFrom(defaultProfile()).opToOpCall());
        button(&call, QStringLiteral("Room"))->click();
        QCOMPARE(window.viewContext()->currentRoomId(), 5);
    }

    void callClosesWhenAnsweredOrGone_data()
    {
        // 0 stands for deleting the room; any other number is cast to RoomStatus and set on it.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("beforePlacement");
        QTest::addColumn<bool>("closes");
        QTest::newRow("regular") << 1 << false << true;
        // A missed call is still unanswered, so the notification stays; only a regular status or a
        // deleted room closes it.
        QTest::newRow("visitor-missed") << 3 << false << false;
        QTest::newRow("room deleted") << 0 << false << true;
        // The change comes in the turn the call was made, before it stands.
        QTest::newRow("regular before placement") << 1 << true << true;
        QTest::newRow("visitor-missed before placement") << 3 << true << false;
        QTest::newRow("room deleted before placement") << 0 << true << true;
    }

    void callClosesWhenAnsweredOrGone()
    {
        QFETCH(int, change);
        QFETCH(bool, beforePlacement);
        QFETCH(bool, closes);
        TestWindow window;
        Room* room = window.addRoom(5, RoomStatus::VisitorCalling);
        QPointer<NotificationWidget> call = new NewCallNotification(window.viewContext(), 5);
        if (!beforePlacement)
            placed(call);
        if (change == 0)
            window.model()->roomPool()->deleteRoom(5);
        else
            room->setStatus(RoomStatus(change));
        if (beforePlacement) {
            // The turn that would place it.
            QCoreApplication::processEvents();
            // A closing call may be deleted already or merely never shown; both count as not
            // standing. With visitor-missed the call has to be visible after this turn.
            QCOMPARE(!call.isNull() && call->isVisible(), !closes);
        }
        QCOMPARE(gone(call), closes);
        QCOMPARE(standingNotifications(), closes ? 0 : 1);
        // Deletes the call that stayed, before the window and its model go. When it has closed,
        // the QPointer is null and the delete does nothing.
        delete call;
    }

    void acceptAndDenyGoThroughTheController()
    {
        TestWindow window;
        // Four-digit ids that differ in every place, so that finding one in a command's text
        // points to the right room.
        window.addRoom(5501, RoomStatus::VisitorCalling);
        window.addRoom(6602, RoomStatus::VisitorCalling);
        window.network()->setNetworkState(NetworkState::LoggedIn);
        // Throws away what was recorded so far, so that the counts below cover the clicks alone.
        window.network()->takeCommands();
        QPointer<NotificationWidget> accepted = new NewCallNotification(window.viewContext(), 5501);
        QPointer<NotificationWidget> denied = new NewCallNotification(window.viewContext(), 6602);
        placed(accepted);
        placed(denied);

        button(denied, QStringLiteral("Deny"))->click();
        // Denying must not bring the console window up; accepting below does.
        QVERIFY(!window.window()->isVisible());
        const QStringList denySent = window.network()->takeCommands();
        QCOMPARE(denySent.size(), 1);
        QVERIFY2(denySent.first().contains(QStringLiteral("6602")), qPrintable(denySent.join('|')));

        button(accepted, QStringLiteral("Accept"))->click();
        QCOMPARE(window.viewContext()->currentRoomId(), 5501);
        QVERIFY(window.window()->isVisible());
        const QStringList acceptSent = window.network()->takeCommands();
        QCOMPARE(acceptSent.size(), 1);
        QVERIFY2(acceptSent.first().contains(QStringLiteral("5501")), qPrintable(acceptSent.join('|')));
        // Compares the parts before the first "(", which name the commands. Without this, one
        // command sent for both buttons would pass the checks on the room id.
        QVERIFY(acceptSent.first().section('(', 0, 0) != denySent.first().section('(', 0, 0));
        QVERIFY(gone(accepted));
        // Denied first and run through the same gone() call, so it has disappeared as well.
        QVERIFY(denied.isNull());
    }

    void presence_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        // The number is cast to OperatorPresenceStatus. The title keeps the nickname raw, as a
        // window title is plain text; the body has it escaped, with a colour for each status.
        QTest::newRow("online") << 1 << "Operator op1 <x> is now Online"
                                << "Operator  <b>op1 &lt;x&gt;</b> is now <b style=\"color:#008000\">Online</b>";
        QTest::newRow("offline") << 2 << "Operator op1 <x> is now Offline"
                                 << "Operator  <b>op1 &lt;x&gt;</b> is now <b style=\"color:#b00000\">Offline</b>";
        QTest::newRow("away") << 3 << "Operator op1 <x> is now Away"
                              << "Operator  <b>op1 &lt;x&gt;</b> is now <b style=\"color:#fcc000\">Away</b>";
    }

    void presence()
    {
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, body);
        TestWindow window;
        const QString nick = QStringLiteral("op1 <x>");
        Operator op(1, 100, nick, nick, nick, QString(), QString(), 0,
                    OperatorPresenceStatus(status));
        QList<Operator*> operators{&op};
        window.model()->operatorPool()->setOperators(operators);
        OperatorPresenceChangedNotification n(window.viewContext(), 1);
        QCOMPARE(n.windowTitle(), title);
        QCOMPARE(n.bodyHtml(), body);
        // Everything below the title row is 80 pixels high for this kind.
        QCOMPARE(n.height() - n.titleBar()->height(), 80);
        // Two items and no button: these are the layout's outer items, between which the other
        // kinds put their buttons.
        QVERIFY(n.buttonsLayout()->count() == 2);
        const EventsConfig& events = EventsConfig::getFrom(defaultProfile());
        // Ordered like the status numbers 1 to 3, so status - 1 is the index: away is 3 and takes
        // records[2].
        const EventConfig* records[] = {&events.operatorOnline(), &events.operatorOffline(), &events.operatorAway()};
        QCOMPARE(&n.eventConfig(), records[status - 1]);
    }
};

OC_TEST_MAIN(TestNotificationKinds)
#include "tst_NotificationKinds.moc"
