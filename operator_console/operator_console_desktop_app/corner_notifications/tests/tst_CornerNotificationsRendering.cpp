#include "CornerNotificationsFixture.h"

#include "corner_notifications/impl/NewCallNotification.h"
#include "corner_notifications/impl/NewMessageNotification.h"
#include "corner_notifications/impl/NewVisitorNotification.h"
#include "corner_notifications/impl/OperatorPresenceChangedNotification.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

// Pictures of every kind in the light and the dark palette, for a person to look at.
class TestCornerNotificationsRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static void save(QWidget* widget, const QString& name, bool dark)
    {
        QVERIFY(widget->grab().toImage().save(
            Screenshots::pngPath(QStringLiteral("corner_notifications_") + name + (dark ? "_dark" : "_light"))));
    }

private slots:
    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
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
        model_fixture::setOperators(window.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline,
                                                     OperatorPresenceStatus::Away});

        NewVisitorNotification visitor(context, {1});
        save(&visitor, QStringLiteral("new_visitor"), dark);
        NewVisitorNotification visitors(context, {1, 2, 3});
        save(&visitors, QStringLiteral("new_visitors"), dark);
        NewMessageNotification message(context, 5, visitorMessage);
        save(&message, QStringLiteral("message"), dark);
        NewMessageNotification system(context, 5, systemMessage);
        save(&system, QStringLiteral("system_message"), dark);
        NewCallNotification visitorCall(context, 6);
        window.addMessage(6, TextMessageType::Visitor, QStringLiteral("Is anybody there?"));
        save(&visitorCall, QStringLiteral("visitor_call"), dark);
        NewCallNotification operatorCall(context, 7);
        save(&operatorCall, QStringLiteral("operator_call"), dark);
        for (int number : {1, 2, 3}) {
            OperatorPresenceChangedNotification presence(context, number);
            save(&presence, QStringLiteral("presence_%1").arg(number), dark);
        }
    }
};

OC_TEST_MAIN(TestCornerNotificationsRendering)
#include "tst_CornerNotificationsRendering.moc"
