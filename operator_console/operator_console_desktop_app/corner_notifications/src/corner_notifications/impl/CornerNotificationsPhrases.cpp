#include "corner_notifications/impl/CornerNotificationsPhrases.h"

#include "internationalization/Tr.h"

const QString& CornerNotificationsPhrases::newVisitor()
{
    static const Tr tr({
        {Tr::German, "Neuer Besucher"},
        {Tr::English, "New Visitor"},
        {Tr::French, "Nouveau visiteur"},
        {Tr::Russian, "Новый посетитель"},
        {Tr::Vietnamese, "Khách truy cập mới"},
        {Tr::Chinese, "新访客"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::show()
{
    static const Tr tr({
        {Tr::German, "Anzeigen"},
        {Tr::English, "Show"},
        {Tr::French, "Afficher"},
        {Tr::Russian, "Показать"},
        {Tr::Vietnamese, "Hiển thị"},
        {Tr::Chinese, "显示"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::ipAddress()
{
    static const Tr tr({
        {Tr::German, "IP-Adresse:"},
        {Tr::English, "IP address:"},
        {Tr::French, "Adresse IP :"},
        {Tr::Russian, "IP-адрес:"},
        {Tr::Vietnamese, "Địa chỉ IP:"},
        {Tr::Chinese, "IP 地址："},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::newVisitorsEnterTheSite()
{
    static const Tr tr({
        {Tr::German, "%1 neue Besucher betreten die Website."},
        {Tr::English, "%1 new visitors enter the site."},
        {Tr::French, "%1 nouveaux visiteurs arrivent sur le site."},
        {Tr::Russian, "%1 новых посетителей зашли на сайт."},
        {Tr::Vietnamese, "%1 khách truy cập mới vào trang web."},
        {Tr::Chinese, "%1 位新访客进入网站。"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::messageFrom()
{
    static const Tr tr({
        {Tr::German, "Nachricht von %1"},
        {Tr::English, "Message from %1"},
        {Tr::French, "Message de %1"},
        {Tr::Russian, "Сообщение от %1"},
        {Tr::Vietnamese, "Tin nhắn từ %1"},
        {Tr::Chinese, "来自 %1 的消息"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::systemMessage()
{
    static const Tr tr({
        {Tr::German, "Systemnachricht"},
        {Tr::English, "System message"},
        {Tr::French, "Message système"},
        {Tr::Russian, "Системное сообщение"},
        {Tr::Vietnamese, "Tin nhắn hệ thống"},
        {Tr::Chinese, "系统消息"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::room()
{
    static const Tr tr({
        {Tr::German, "Raum"},
        {Tr::English, "Room"},
        {Tr::French, "Salon"},
        {Tr::Russian, "Комната"},
        {Tr::Vietnamese, "Phòng"},
        {Tr::Chinese, "房间"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::incomingCall()
{
    static const Tr tr({
        {Tr::German, "Eingehender Anruf"},
        {Tr::English, "Incoming Call"},
        {Tr::French, "Appel entrant"},
        {Tr::Russian, "Входящий вызов"},
        {Tr::Vietnamese, "Cuộc gọi đến"},
        {Tr::Chinese, "来电"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::accept()
{
    static const Tr tr({
        {Tr::German, "Annehmen"},
        {Tr::English, "Accept"},
        {Tr::French, "Accepter"},
        {Tr::Russian, "Принять"},
        {Tr::Vietnamese, "Chấp nhận"},
        {Tr::Chinese, "接受"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::deny()
{
    static const Tr tr({
        {Tr::German, "Ablehnen"},
        {Tr::English, "Deny"},
        {Tr::French, "Refuser"},
        {Tr::Russian, "Отклонить"},
        {Tr::Vietnamese, "Từ chối"},
        {Tr::Chinese, "拒绝"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::visitorIsCalling()
{
    static const Tr tr({
        {Tr::German, "Besucher %1 ruft an..."},
        {Tr::English, "Visitor %1 is calling..."},
        {Tr::French, "Le visiteur %1 appelle..."},
        {Tr::Russian, "Посетитель %1 вызывает..."},
        {Tr::Vietnamese, "Khách %1 đang gọi..."},
        {Tr::Chinese, "访客 %1 正在呼叫..."},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::operatorCallFromRoom()
{
    static const Tr tr({
        {Tr::German, "Operator-Anruf aus Raum %1"},
        {Tr::English, "Operator call from room %1"},
        {Tr::French, "Appel d'opérateur depuis le salon %1"},
        {Tr::Russian, "Вызов оператора из комнаты %1"},
        {Tr::Vietnamese, "Cuộc gọi của nhân viên từ phòng %1"},
        {Tr::Chinese, "来自房间 %1 的客服呼叫"},
    });
    return tr.text();
}

const QString& CornerNotificationsPhrases::operatorIsNow()
{
    static const Tr tr({
        {Tr::German, "Operator %1 ist jetzt"},
        {Tr::English, "Operator %1 is now"},
        {Tr::French, "L'opérateur %1 est maintenant"},
        {Tr::Russian, "Оператор %1 теперь"},
        {Tr::Vietnamese, "Nhân viên %1 hiện"},
        {Tr::Chinese, "客服 %1 现在"},
    });
    return tr.text();
}
