/*
 * Defines the wording of the pane's section titles and of its call and chat actions in six
 * languages. The accept and join phrases come in pairs, a general one and one that points at a
 * particular call or chat.
 */
#include "room_tab_pane/impl/RoomTabPanePhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The languages are written as designated initializers, which C++ requires in the order the fields
// are declared, so a new phrase has to keep the order de, en, fr, ru, vi, zh.
OC_PHRASE(RoomTabPanePhrases, myChats, .de = "Meine Chats", .en = "My Chats", .fr = "Mes discussions", .ru = "Мои чаты",
          .vi = "Cuộc trò chuyện của tôi", .zh = "我的聊天")
OC_PHRASE(RoomTabPanePhrases, monitoredChats, .de = "Überwachte Chats", .en = "Monitored Chats",
          .fr = "Discussions surveillées", .ru = "Отслеживаемые чаты", .vi = "Cuộc trò chuyện được giám sát",
          .zh = "受监控的聊天")
OC_PHRASE(RoomTabPanePhrases, acceptCall, .de = "Anruf annehmen", .en = "Accept Call", .fr = "Accepter l'appel",
          .ru = "Принять вызов", .vi = "Chấp nhận cuộc gọi", .zh = "接受呼叫")
OC_PHRASE(RoomTabPanePhrases, acceptThisCall, .de = "Diesen Anruf annehmen", .en = "Accept this call",
          .fr = "Accepter cet appel", .ru = "Принять этот вызов", .vi = "Chấp nhận cuộc gọi này", .zh = "接受此呼叫")
OC_PHRASE(RoomTabPanePhrases, joinChat, .de = "Chat beitreten", .en = "Join Chat", .fr = "Rejoindre la discussion",
          .ru = "Присоединиться к чату", .vi = "Tham gia trò chuyện", .zh = "加入聊天")
OC_PHRASE(RoomTabPanePhrases, joinThisChat, .de = "Diesem Chat beitreten", .en = "Join this Chat",
          .fr = "Rejoindre cette discussion", .ru = "Присоединиться к этому чату", .vi = "Tham gia cuộc trò chuyện này",
          .zh = "加入此聊天")
