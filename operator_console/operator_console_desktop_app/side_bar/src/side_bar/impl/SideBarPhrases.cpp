/*
 * Supplies the side bar's texts from two sources. Some are defined here with a wording for each of
 * six languages; the others forward to ViewCommonsPhrases, so that the side bar reads the same as
 * the other views using them. Each function hands out a reference, which callers read and do not
 * own.
 */
#include "side_bar/impl/SideBarPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace side_bar_impl {

// The macro defines a function that SideBarPhrases must already declare under the same name. C++
// requires designators in the order of the fields they name, so keep the languages in this order.
OC_PHRASE(SideBarPhrases, visitorDetails, .de = "Besucherdetails", .en = "Visitor details", .fr = "Détails du visiteur",
          .ru = "Сведения о посетителе", .vi = "Chi tiết khách truy cập", .zh = "访客详情")

const QString& SideBarPhrases::navigations()
{
    // Forwarded texts are changed in ViewCommonsPhrases, where a change reaches the other users of
    // the phrase as well.
    return ViewCommonsPhrases::navigations();
}

// In this group calledFrom brings its own colon, with a space before it in French and a full-width
// one in Chinese, so code that shows it should not add another.
OC_PHRASE(SideBarPhrases, automaticTranslation, .de = "Automatische Übersetzung", .en = "Automatic Translation",
          .fr = "Traduction automatique", .ru = "Автоматический перевод", .vi = "Dịch tự động", .zh = "自动翻译")
OC_PHRASE(SideBarPhrases, cannedResponses, .de = "Vorgefertigte Antworten", .en = "Canned responses",
          .fr = "Réponses prédéfinies", .ru = "Шаблоны ответов", .vi = "Câu trả lời mẫu", .zh = "预设回复")
OC_PHRASE(SideBarPhrases, noChat,
          .de = "Details des aktiven Chats werden in diesem Bereich angezeigt. Sie haben derzeit keine Chats.",
          .en = "Active chat details will be displayed on this pane. You have no chats currently.",
          .fr = "Les détails du chat actif s'afficheront dans ce volet. Vous n'avez aucun chat pour le moment.",
          .ru = "Здесь будут показаны сведения об активном чате. Сейчас у вас нет чатов.",
          .vi = "Chi tiết cuộc trò chuyện đang hoạt động sẽ hiển thị ở khung này. Hiện bạn không có cuộc trò chuyện nào.",
          .zh = "此窗格将显示当前聊天的详情。您目前没有聊天。")
OC_PHRASE(SideBarPhrases, calledFrom, .de = "Aufgerufen von:", .en = "Called from:", .fr = "Appelé depuis :",
          .ru = "Вызов со страницы:", .vi = "Gọi từ:", .zh = "来源页面：")

const QString& SideBarPhrases::currentPage()
{
    // This takes the label variant of the shared phrase, which the name here does not tell.
    return ViewCommonsPhrases::currentPageLabel();
}

const QString& SideBarPhrases::ip()
{
    return ViewCommonsPhrases::ip();
}

const QString& SideBarPhrases::host()
{
    return ViewCommonsPhrases::host();
}

const QString& SideBarPhrases::location()
{
    // The shared phrase has a longer name than the function here, so a search for one does not
    // find the other.
    return ViewCommonsPhrases::visitorLocation();
}

const QString& SideBarPhrases::localTime()
{
    return ViewCommonsPhrases::localTime();
}

const QString& SideBarPhrases::referrer()
{
    return ViewCommonsPhrases::referrer();
}

const QString& SideBarPhrases::browser()
{
    return ViewCommonsPhrases::browser();
}

// Two texts in this group are tied to other code. The translation widget's test expects the first
// language item to read exactly like the English notDetected. RoomDetailsTextLabel puts copy right
// after the "&" of the toolkit's menu text, so its first character becomes the mnemonic and the
// phrase must not carry an "&" itself.
OC_PHRASE(SideBarPhrases, os, .de = "Betriebssystem", .en = "OS", .fr = "Système", .ru = "ОС", .vi = "Hệ điều hành",
          .zh = "操作系统")
OC_PHRASE(SideBarPhrases, userAgent, .de = "User-Agent", .en = "User agent", .fr = "Agent utilisateur",
          .ru = "User agent", .vi = "Chuỗi user agent", .zh = "用户代理")
OC_PHRASE(SideBarPhrases, technology, .de = "Technik", .en = "Technology", .fr = "Technologie", .ru = "Технологии",
          .vi = "Công nghệ", .zh = "技术")
OC_PHRASE(SideBarPhrases, notDetected, .de = "-- Nicht erkannt --", .en = "-- Not detected --",
          .fr = "-- Non détectée --", .ru = "-- Не определён --", .vi = "-- Không xác định --", .zh = "-- 未检测到 --")
OC_PHRASE(SideBarPhrases, visitorLanguage, .de = "Sprache des Besuchers", .en = "Visitor language",
          .fr = "Langue du visiteur", .ru = "Язык посетителя", .vi = "Ngôn ngữ của khách", .zh = "访客语言")
OC_PHRASE(SideBarPhrases, translation, .de = "Übersetzung", .en = "Translation", .fr = "Traduction", .ru = "Перевод",
          .vi = "Dịch", .zh = "翻译")
OC_PHRASE(SideBarPhrases, copy, .de = "Kopieren", .en = "Copy", .fr = "Copier", .ru = "Копировать", .vi = "Sao chép",
          .zh = "复制")
OC_PHRASE(SideBarPhrases, copyLink, .de = "Link kopieren", .en = "Copy link", .fr = "Copier le lien",
          .ru = "Копировать ссылку", .vi = "Sao chép liên kết", .zh = "复制链接")

const QString& SideBarPhrases::selectAll()
{
    // RoomDetailsTextLabel swaps this in for "Select All" in its context menu and leaves a
    // shortcut after the tab in place.
    return ViewCommonsPhrases::selectAll();
}

OC_PHRASE(SideBarPhrases, copyRoomDetails, .de = "Chatdetails kopieren", .en = "Copy Room Details",
          .fr = "Copier les détails du chat", .ru = "Копировать сведения о чате", .vi = "Sao chép chi tiết phòng chat",
          .zh = "复制聊天详情")

#undef SIDE_BAR_PHRASE

} // namespace side_bar_impl
