/*
 * Builds visitor, message, call and operator presence notifications on a filled model and measures
 * them without showing them. rendering() runs once for each palette row: it builds the palette,
 * hands it to a TestWindow, fills that window's model with a visitor, rooms, messages and
 * operators, and passes each notification to check(). check() grabs the widget, tests its colour
 * and the geometry of its parts, then saves the picture under the given name. The model has to be
 * filled first, because the notifications are made from ids in it.
 */
#include "CornerNotificationsFixture.h"

#include "corner_notifications/impl/NewCallNotification.h"
#include "corner_notifications/impl/NewMessageNotification.h"
#include "corner_notifications/impl/NewVisitorNotification.h"
#include "corner_notifications/impl/OperatorPresenceChangedNotification.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include <QLabel>
#include <QLayout>
#include <QTextBrowser>

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

// Every kind in the light and the dark palette: drawn in the palette's tones,
// with its icon and buttons shown whole and its text cut to fit; the pictures
// are left for a person to look at.
class TestCornerNotificationsRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // The QtTest macros return from the function they stand in, so a failure ends this check only
    // and rendering() goes on to the next kind.
    static void check(NotificationWidget* notification, const QString& name, bool dark)
    {
        const QImage picture = notification->grab().toImage();
        // The colour that covers the most pixels stands for the background, so text, icon and
        // buttons do not sway the result.
        QCOMPARE(rendering::isDark(rendering::commonestColour(picture)), dark);
        // Maps a part's rectangle into the notification's coordinates; the parts may sit in nested
        // widgets, where their own geometry() would be relative to another parent.
        const auto inNotification = [notification](QWidget* part) {
            return QRect(part->mapTo(notification, QPoint(0, 0)), part->size());
        };
        QVERIFY2(notification->rect().contains(inNotification(notification->iconLabel())), qPrintable(name));
        QTextBrowser* text = notification->textBrowser();
        // A document taller than its browser would leave lines out of sight.
        QVERIFY2(text->document()->size().height() <= text->height(), qPrintable(name));
        for (int i = 0; i < notification->buttonsLayout()->count(); ++i) {
            QWidget* button = notification->buttonsLayout()->itemAt(i)->widget();
            // Layout items that hold no widget, such as the stretches around the buttons, give
            // null here.
            if (button == nullptr)
                continue;
            QVERIFY2(notification->rect().contains(inNotification(button)), qPrintable(name));
            // Below its minimum hint a button would have to cut its label, even while it lies
            // inside the notification.
            QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(name));
        }
        QVERIFY(rendering::saveScreenshot(picture, QStringLiteral("corner_notifications_") + name, dark));
    }

private slots:
    void rendering_data() { rendering::addPaletteRows(); }

    void rendering()
    {
        QFETCH(bool, dark);
        // Declared before the window that gets its address, so it is destroyed after it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        TestWindow window(&palette);
        ViewContext* context = window.viewContext();
        window.addVisitor(1, QStringLiteral("203.0.113.7"), location(QStringLiteral("DE"), QStringLiteral("Berlin")));
        window.addRoom(5, RoomStatus::Regular, QStringLiteral("Anna Schmidt"));
        window.addRoom(6, RoomStatus::VisitorCalling, QStringLiteral("Visitor 1042"));
        window.addRoom(7, RoomStatus::Regular, QStringLiteral("Support team"));
        const qint64 visitorMessage = window.addMessage(
            5, TextMessageType::Visitor,
            QStringLiteral("Hello :-) I ordered on www.example.com & never got a confirmation mail. Could you "
                           "look into order 4711 please? It has been three days already and nobody answers."));
        const qint64 systemMessage = window.addMessage(
            5, TextMessageType::System,
            QStringLiteral("<img src='{visitor-server-url}/static/root/images/module/room/message/file.gif'> "
                           "Visitor sent <a href='https://files.example.com/r.pdf'>receipt.pdf</a>"));
        window.addMessage(6, TextMessageType::Visitor, QStringLiteral("Hi, I need help with my invoice."));
        model_fixture::setOperators(window.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline, OperatorPresenceStatus::Away});

        NewVisitorNotification visitor(context, {1});
        check(&visitor, QStringLiteral("new_visitor"), dark);
        // Ids 2 and 3 are not in the model; with several visitors the body gives only their
        // number.
        NewVisitorNotification visitors(context, {1, 2, 3});
        check(&visitors, QStringLiteral("new_visitors"), dark);
        NewMessageNotification message(context, 5, visitorMessage);
        check(&message, QStringLiteral("message"), dark);
        NewMessageNotification system(context, 5, systemMessage);
        check(&system, QStringLiteral("system_message"), dark);
        NewCallNotification visitorCall(context, 6);
        // Arrives when the notification already exists, so the picture is taken after the model
        // has changed under it.
        window.addMessage(6, TextMessageType::Visitor, QStringLiteral("Is anybody there?"));
        check(&visitorCall, QStringLiteral("visitor_call"), dark);
        NewCallNotification operatorCall(context, 7);
        check(&operatorCall, QStringLiteral("operator_call"), dark);
        // The numbers follow the list given to setOperators: 1 is online, 2 offline and 3 away, so
        // each status gets its own picture.
        for (int number : {1, 2, 3}) {
            OperatorPresenceChangedNotification presence(context, number);
            check(&presence, QStringLiteral("presence_%1").arg(number), dark);
        }

        // A pasted megabyte without a space and a megabyte-long room name:
        // cut before layout, still cut to fit with "...".
        window.addRoom(8, RoomStatus::VisitorCalling, QString(1 << 20, QLatin1Char('N')));
        // 1 << 20 is 1,048,576 characters with no place to break a line.
        const qint64 longMessage = window.addMessage(5, TextMessageType::Visitor, QString(1 << 20, QLatin1Char('w')));
        NewMessageNotification longText(context, 5, longMessage);
        check(&longText, QStringLiteral("long_message"), dark);
        NewCallNotification longName(context, 8);
        check(&longName, QStringLiteral("long_room_name"), dark);
    }
};

// The class with Q_OBJECT is declared in a source file, so its .moc has to be included below;
// without it the meta-object code is missing at link time.
OC_TEST_MAIN(TestCornerNotificationsRendering)
#include "tst_CornerNotificationsRendering.moc"
