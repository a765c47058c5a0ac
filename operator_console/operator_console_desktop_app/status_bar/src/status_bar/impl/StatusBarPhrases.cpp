/*
 * Holds the wording of the status bar's labels, each phrase with its German, English, French,
 * Russian, Vietnamese and Chinese text side by side. Captions that stand before a value carry
 * their own colon, so a caller appends just a space and the value.
 */
#include "status_bar/impl/StatusBarPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

// The colon belongs to the translation because its form differs: French sets a space before it,
// Chinese uses the full-width sign.
OC_PHRASE(StatusBarPhrases, profile, .de = "Profil:", .en = "Profile:", .fr = "Profil :", .ru = "Профиль:",
          .vi = "Hồ sơ:", .zh = "配置文件：")
OC_PHRASE(StatusBarPhrases, myChats, .de = "Meine Chats:", .en = "My Chats:", .fr = "Mes chats :", .ru = "Мои чаты:",
          .vi = "Cuộc trò chuyện của tôi:", .zh = "我的聊天：")
OC_PHRASE(StatusBarPhrases, monitoredChats, .de = "Beobachtete Chats:", .en = "Monitored chats:",
          .fr = "Chats surveillés :", .ru = "Наблюдаемые чаты:", .vi = "Cuộc trò chuyện được giám sát:", .zh = "监控的聊天：")
OC_PHRASE(StatusBarPhrases, visitors, .de = "Besucher:", .en = "Visitors:", .fr = "Visiteurs :", .ru = "Посетители:",
          .vi = "Khách truy cập:", .zh = "访客：")
OC_PHRASE(StatusBarPhrases, visitorsLoading, .de = "Besucher: Laden", .en = "Visitors: Loading",
          .fr = "Visiteurs : chargement", .ru = "Посетители: загрузка", .vi = "Khách truy cập: Đang tải",
          .zh = "访客：正在加载")
OC_PHRASE(StatusBarPhrases, onlineOperators, .de = "Online-Operatoren:", .en = "Online Operators:",
          .fr = "Opérateurs en ligne :", .ru = "Операторы онлайн:", .vi = "Nhân viên trực tuyến:", .zh = "在线客服：")

const QString& StatusBarPhrases::status()
{
    // Forwards the shared phrase, so its wording is kept in one place.
    return ViewCommonsPhrases::statusLabel();
}

OC_PHRASE(StatusBarPhrases, secure, .de = "Sicher", .en = "Secure", .fr = "Sécurisé", .ru = "Защищено", .vi = "Bảo mật",
          .zh = "安全")
