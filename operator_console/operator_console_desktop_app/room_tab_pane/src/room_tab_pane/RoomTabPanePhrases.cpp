/*
 * Holds the translated captions of the pane, one table of six languages for each phrase. A table
 * is a local static, built on the first call of its method and kept until the process ends, while
 * text() is asked again on each call. A new language needs a row in each table here.
 */
#include "room_tab_pane/RoomTabPanePhrases.h"

#include "internationalization/Tr.h"

const QString& RoomTabPanePhrases::myChats()
{
    // Static because the method returns a reference: a table local to the call would be gone
    // before the caller reads the text.
    static const Tr tr({
        {Tr::English, "My Chats"},
        {Tr::German, "Meine Chats"},
        {Tr::French, "Mes discussions"},
        {Tr::Russian, "Мои чаты"},
        {Tr::Vietnamese, "Cuộc trò chuyện của tôi"},
        {Tr::Chinese, "我的聊天"},
    });
    return tr.text();
}

const QString& RoomTabPanePhrases::monitoredChats()
{
    static const Tr tr({
        {Tr::English, "Monitored Chats"},
        {Tr::German, "Überwachte Chats"},
        {Tr::French, "Discussions surveillées"},
        {Tr::Russian, "Отслеживаемые чаты"},
        {Tr::Vietnamese, "Cuộc trò chuyện được giám sát"},
        {Tr::Chinese, "受监控的聊天"},
    });
    return tr.text();
}

const QString& RoomTabPanePhrases::acceptCall()
{
    // Short caption for the button itself; acceptThisCall() is the longer wording that
    // AcceptCallButton puts in its tooltip.
    static const Tr tr({
        {Tr::English, "Accept Call"},
        {Tr::German, "Anruf annehmen"},
        {Tr::French, "Accepter l'appel"},
        {Tr::Russian, "Принять вызов"},
        {Tr::Vietnamese, "Chấp nhận cuộc gọi"},
        {Tr::Chinese, "接受呼叫"},
    });
    return tr.text();
}

const QString& RoomTabPanePhrases::acceptThisCall()
{
    static const Tr tr({
        {Tr::English, "Accept this call"},
        {Tr::German, "Diesen Anruf annehmen"},
        {Tr::French, "Accepter cet appel"},
        {Tr::Russian, "Принять этот вызов"},
        {Tr::Vietnamese, "Chấp nhận cuộc gọi này"},
        {Tr::Chinese, "接受此呼叫"},
    });
    return tr.text();
}

const QString& RoomTabPanePhrases::joinChat()
{
    // Caption of the same button in a regular monitored room, paired in the same way with
    // joinThisChat() as the tooltip.
    static const Tr tr({
        {Tr::English, "Join Chat"},
        {Tr::German, "Chat beitreten"},
        {Tr::French, "Rejoindre la discussion"},
        {Tr::Russian, "Присоединиться к чату"},
        {Tr::Vietnamese, "Tham gia trò chuyện"},
        {Tr::Chinese, "加入聊天"},
    });
    return tr.text();
}

const QString& RoomTabPanePhrases::joinThisChat()
{
    static const Tr tr({
        {Tr::English, "Join this Chat"},
        {Tr::German, "Diesem Chat beitreten"},
        {Tr::French, "Rejoindre cette discussion"},
        {Tr::Russian, "Присоединиться к этому чату"},
        {Tr::Vietnamese, "Tham gia cuộc trò chuyện này"},
        {Tr::Chinese, "加入此聊天"},
    });
    return tr.text();
}
