#include "side_bar/impl/SideBarPhrases.h"

#include "internationalization/Tr.h"

namespace side_bar_impl {

#define SIDE_BAR_PHRASE(name, de, en, fr, ru, vi, zh)                                                           \
    const QString& SideBarPhrases::name()                                                                      \
    {                                                                                                          \
        static const Tr tr(                                                                                    \
            {{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, {Tr::Vietnamese, vi}, \
             {Tr::Chinese, zh}});                                                                              \
        return tr.text();                                                                                      \
    }

SIDE_BAR_PHRASE(visitorDetails, "Besucherdetails", "Visitor details", "Détails du visiteur", "Сведения о посетителе",
                "Chi tiết khách truy cập", "访客详情")
SIDE_BAR_PHRASE(navigations, "Navigation", "Navigations", "Navigations", "Переходы", "Điều hướng", "浏览记录")
SIDE_BAR_PHRASE(automaticTranslation, "Automatische Übersetzung", "Automatic Translation", "Traduction automatique",
                "Автоматический перевод", "Dịch tự động", "自动翻译")
SIDE_BAR_PHRASE(cannedResponses, "Vorgefertigte Antworten", "Canned responses", "Réponses prédéfinies",
                "Шаблоны ответов", "Câu trả lời mẫu", "预设回复")
SIDE_BAR_PHRASE(noChat,
                "Details des aktiven Chats werden in diesem Bereich angezeigt. Sie haben derzeit keine Chats.",
                "Active chat details will be displayed on this pane. You have no chats currently.",
                "Les détails du chat actif s'afficheront dans ce volet. Vous n'avez aucun chat pour le moment.",
                "Здесь будут показаны сведения об активном чате. Сейчас у вас нет чатов.",
                "Chi tiết cuộc trò chuyện đang hoạt động sẽ hiển thị ở khung này. Hiện bạn không có cuộc trò chuyện nào.",
                "此窗格将显示当前聊天的详情。您目前没有聊天。")
SIDE_BAR_PHRASE(calledFrom, "Aufgerufen von:", "Called from:", "Appelé depuis :", "Вызов со страницы:", "Gọi từ:",
                "来源页面：")
SIDE_BAR_PHRASE(currentPage, "Aktuelle Seite:", "Current page:", "Page actuelle :", "Текущая страница:",
                "Trang hiện tại:", "当前页面：")
SIDE_BAR_PHRASE(ip, "IP", "IP", "IP", "IP", "IP", "IP")
SIDE_BAR_PHRASE(host, "Host", "Host", "Hôte", "Хост", "Máy chủ", "主机")
SIDE_BAR_PHRASE(location, "Standort", "Location", "Emplacement", "Местоположение", "Vị trí", "位置")
SIDE_BAR_PHRASE(localTime, "Ortszeit", "Local time", "Heure locale", "Местное время", "Giờ địa phương", "当地时间")
SIDE_BAR_PHRASE(referrer, "Verweis", "Referrer", "Référent", "Источник перехода", "Nguồn giới thiệu", "来源")
SIDE_BAR_PHRASE(browser, "Browser", "Browser", "Navigateur", "Браузер", "Trình duyệt", "浏览器")
SIDE_BAR_PHRASE(os, "Betriebssystem", "OS", "Système", "ОС", "Hệ điều hành", "操作系统")
SIDE_BAR_PHRASE(userAgent, "User-Agent", "User agent", "Agent utilisateur", "User agent", "Chuỗi user agent",
                "用户代理")
SIDE_BAR_PHRASE(technology, "Technik", "Technology", "Technologie", "Технологии", "Công nghệ", "技术")
SIDE_BAR_PHRASE(notDetected, "-- Nicht erkannt --", "-- Not detected --", "-- Non détectée --", "-- Не определён --",
                "-- Không xác định --", "-- 未检测到 --")
SIDE_BAR_PHRASE(visitorLanguage, "Sprache des Besuchers", "Visitor language", "Langue du visiteur", "Язык посетителя",
                "Ngôn ngữ của khách", "访客语言")
SIDE_BAR_PHRASE(translation, "Übersetzung", "Translation", "Traduction", "Перевод", "Dịch", "翻译")
SIDE_BAR_PHRASE(copy, "Kopieren", "Copy", "Copier", "Копировать", "Sao chép", "复制")
SIDE_BAR_PHRASE(copyLink, "Link kopieren", "Copy link", "Copier le lien", "Копировать ссылку", "Sao chép liên kết",
                "复制链接")
SIDE_BAR_PHRASE(selectAll, "Alles auswählen", "Select all", "Tout sélectionner", "Выделить всё", "Chọn tất cả",
                "全选")
SIDE_BAR_PHRASE(copyRoomDetails, "Chatdetails kopieren", "Copy Room Details", "Copier les détails du chat",
                "Копировать сведения о чате", "Sao chép chi tiết phòng chat", "复制聊天详情")

#undef SIDE_BAR_PHRASE

} // namespace side_bar_impl
