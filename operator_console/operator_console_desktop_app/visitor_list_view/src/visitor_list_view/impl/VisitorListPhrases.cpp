#include "visitor_list_view/impl/VisitorListPhrases.h"

#include "internationalization/Tr.h"

#define OC_VISITOR_LIST_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& VisitorListPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace visitor_list_view_impl {

OC_VISITOR_LIST_PHRASE(localTime, "Ortszeit", "Local Time", "Heure locale", "Местное время", "Giờ địa phương", "当地时间")
OC_VISITOR_LIST_PHRASE(ipAddress, "IP-Adresse", "IP Address", "Adresse IP", "IP-адрес", "Địa chỉ IP", "IP 地址")
OC_VISITOR_LIST_PHRASE(host, "Host", "Host", "Hôte", "Хост", "Máy chủ", "主机")
OC_VISITOR_LIST_PHRASE(ispCompany, "Provider / Firma", "ISP / Company", "FAI / Société", "Провайдер / Компания",
                       "ISP / Công ty", "ISP / 公司")
OC_VISITOR_LIST_PHRASE(chat, "Chat", "Chat", "Chat", "Чат", "Trò chuyện", "聊天")
OC_VISITOR_LIST_PHRASE(hits, "Aufrufe", "Hits", "Visites", "Просмотры", "Lượt xem", "访问数")
OC_VISITOR_LIST_PHRASE(duration, "Dauer", "Duration", "Durée", "Длительность", "Thời lượng", "时长")
OC_VISITOR_LIST_PHRASE(currentPage, "Aktuelle Seite", "Current Page", "Page actuelle", "Текущая страница",
                       "Trang hiện tại", "当前页面")
OC_VISITOR_LIST_PHRASE(customFields, "Benutzerdefinierte Felder", "Custom Fields", "Champs personnalisés",
                       "Пользовательские поля", "Trường tùy chỉnh", "自定义字段")
OC_VISITOR_LIST_PHRASE(referrer, "Verweis", "Referrer", "Référent", "Источник перехода", "Nguồn giới thiệu", "来源")
OC_VISITOR_LIST_PHRASE(browser, "Browser", "Browser", "Navigateur", "Браузер", "Trình duyệt", "浏览器")
OC_VISITOR_LIST_PHRASE(os, "BS", "OS", "SE", "ОС", "HĐH", "操作系统")
OC_VISITOR_LIST_PHRASE(userAgent, "User-Agent", "User Agent", "Agent utilisateur", "User Agent", "User Agent",
                       "用户代理")

OC_VISITOR_LIST_PHRASE(myRoom, "Mein Raum", "My room", "Mon salon", "Моя комната", "Phòng của tôi", "我的房间")
OC_VISITOR_LIST_PHRASE(otherOperators, "Andere(r) Operator(en)", "Other operator(s)", "Autre(s) opérateur(s)",
                       "Другие операторы", "Nhân viên khác", "其他客服")
OC_VISITOR_LIST_PHRASE(homePage, "Startseite", "Home Page", "Page d'accueil", "Главная страница", "Trang chủ", "首页")
OC_VISITOR_LIST_PHRASE(currentPageColon, "Aktuelle Seite:", "Current page:", "Page actuelle :", "Текущая страница:",
                       "Trang hiện tại:", "当前页面：")
OC_VISITOR_LIST_PHRASE(recentPagesColon, "Zuletzt besuchte Seiten:", "Recent pages:", "Pages récentes :",
                       "Недавние страницы:", "Các trang gần đây:", "最近页面：")

OC_VISITOR_LIST_PHRASE(copyText, "Text kopieren", "Copy Text", "Copier le texte", "Копировать текст",
                       "Sao chép văn bản", "复制文本")
OC_VISITOR_LIST_PHRASE(copyLinkLocation, "Linkadresse kopieren", "Copy Link Location", "Copier l'adresse du lien",
                       "Копировать адрес ссылки", "Sao chép địa chỉ liên kết", "复制链接地址")
OC_VISITOR_LIST_PHRASE(openLinkInDefaultBrowser, "Link im Standardbrowser öffnen", "Open Link in Default Browser",
                       "Ouvrir le lien dans le navigateur par défaut", "Открыть ссылку в браузере по умолчанию",
                       "Mở liên kết trong trình duyệt mặc định", "在默认浏览器中打开链接")
OC_VISITOR_LIST_PHRASE(generalInfo, "Allgemeine Informationen", "General Info", "Informations générales",
                       "Общие сведения", "Thông tin chung", "基本信息")
OC_VISITOR_LIST_PHRASE(navigations, "Navigation", "Navigations", "Navigations", "Переходы", "Điều hướng", "浏览记录")
OC_VISITOR_LIST_PHRASE(goToChat, "Zum Chat", "Go to Chat", "Aller au chat", "Перейти к чату", "Đi tới trò chuyện",
                       "转到聊天")
OC_VISITOR_LIST_PHRASE(proactiveChat, "Proaktiver Chat", "Proactive Chat", "Chat proactif", "Проактивный чат",
                       "Trò chuyện chủ động", "主动聊天")
OC_VISITOR_LIST_PHRASE(findEllipsis, "Suchen...", "Find...", "Rechercher...", "Найти...", "Tìm...", "查找...")
OC_VISITOR_LIST_PHRASE(ascendingOrder, "Aufsteigend sortieren", "Ascending Order", "Ordre croissant",
                       "По возрастанию", "Thứ tự tăng dần", "升序")
OC_VISITOR_LIST_PHRASE(descendingOrder, "Absteigend sortieren", "Descending Order", "Ordre décroissant",
                       "По убыванию", "Thứ tự giảm dần", "降序")
OC_VISITOR_LIST_PHRASE(resizeColumnToContents, "Spaltenbreite an Inhalt anpassen", "Resize Column to Contents",
                       "Ajuster la colonne au contenu", "Подогнать ширину столбца", "Vừa cột với nội dung",
                       "按内容调整列宽")
OC_VISITOR_LIST_PHRASE(hideColumn, "Spalte ausblenden", "Hide Column", "Masquer la colonne", "Скрыть столбец",
                       "Ẩn cột", "隐藏列")
OC_VISITOR_LIST_PHRASE(freezeTheList, "Liste einfrieren", "Freeze the list", "Figer la liste", "Заморозить список",
                       "Đóng băng danh sách", "冻结列表")
OC_VISITOR_LIST_PHRASE(unfreezeTheList, "Liste freigeben", "Unfreeze the list", "Libérer la liste",
                       "Разморозить список", "Bỏ đóng băng danh sách", "解冻列表")
OC_VISITOR_LIST_PHRASE(visitorGeneralInfo, "Allgemeine Besucherinformationen", "Visitor General Info",
                       "Informations générales du visiteur", "Общие сведения о посетителе",
                       "Thông tin chung của khách", "访客基本信息")
OC_VISITOR_LIST_PHRASE(proactiveChatInvitation, "Proaktive Chat-Einladung", "Proactive Chat Invitation",
                       "Invitation au chat proactif", "Приглашение в проактивный чат", "Lời mời trò chuyện chủ động",
                       "主动聊天邀请")
OC_VISITOR_LIST_PHRASE(find, "Suchen", "Find", "Rechercher", "Найти", "Tìm", "查找")
OC_VISITOR_LIST_PHRASE(toolBar, "Symbolleiste", "Tool Bar", "Barre d'outils", "Панель инструментов", "Thanh công cụ",
                       "工具栏")

OC_VISITOR_LIST_PHRASE(findWhat, "Suchen nach:", "Find what:", "Rechercher :", "Что искать:", "Tìm gì:", "查找内容：")
OC_VISITOR_LIST_PHRASE(caseSensitive, "Groß-/Kleinschreibung beachten", "Case sensitive", "Respecter la casse",
                       "С учётом регистра", "Phân biệt chữ hoa/thường", "区分大小写")

OC_VISITOR_LIST_PHRASE(general, "Allgemein", "General", "Général", "Общие", "Chung", "常规")
OC_VISITOR_LIST_PHRASE(showToolBar, "Symbolleiste anzeigen", "Show tool bar", "Afficher la barre d'outils",
                       "Показывать панель инструментов", "Hiện thanh công cụ", "显示工具栏")
OC_VISITOR_LIST_PHRASE(showOnlyVisitorsInChat, "Nur Besucher anzeigen, die gerade chatten",
                       "Show only visitors who are currently in chat",
                       "Afficher uniquement les visiteurs en cours de chat",
                       "Показывать только посетителей, которые сейчас в чате",
                       "Chỉ hiện khách đang trò chuyện", "仅显示正在聊天的访客")
OC_VISITOR_LIST_PHRASE(showGeneralInfoTooltip, "Allgemeine Besucherinformationen im Tooltip anzeigen",
                       "Show visitor's general info in tooltip",
                       "Afficher les informations générales du visiteur dans l'info-bulle",
                       "Показывать общие сведения о посетителе во всплывающей подсказке",
                       "Hiện thông tin chung của khách trong chú giải", "在提示中显示访客基本信息")
OC_VISITOR_LIST_PHRASE(columnsOptionsAndVisibility, "Spalten der Besucherliste: Optionen und Sichtbarkeit",
                       "Visitor List Columns Options and Visibility",
                       "Options et visibilité des colonnes de la liste des visiteurs",
                       "Параметры и видимость столбцов списка посетителей",
                       "Tùy chọn và hiển thị cột của danh sách khách", "访客列表列选项和可见性")
OC_VISITOR_LIST_PHRASE(columnPageTitle, "Spalte %1", "%1 Column", "Colonne %1", "Столбец %1", "Cột %1", "%1 列")
OC_VISITOR_LIST_PHRASE(chatStatus, "Chatstatus", "Chat Status", "Statut du chat", "Статус чата",
                       "Trạng thái trò chuyện", "聊天状态")
OC_VISITOR_LIST_PHRASE(showCountryFlag, "Landesflagge anzeigen", "Show country flag", "Afficher le drapeau du pays",
                       "Показывать флаг страны", "Hiện cờ quốc gia", "显示国旗")
OC_VISITOR_LIST_PHRASE(showCountryName, "Ländernamen anzeigen", "Show country name", "Afficher le nom du pays",
                       "Показывать название страны", "Hiện tên quốc gia", "显示国家名称")
OC_VISITOR_LIST_PHRASE(showRegion, "Region anzeigen", "Show region", "Afficher la région", "Показывать регион",
                       "Hiện vùng", "显示地区")
OC_VISITOR_LIST_PHRASE(showCity, "Stadt anzeigen", "Show city", "Afficher la ville", "Показывать город",
                       "Hiện thành phố", "显示城市")
OC_VISITOR_LIST_PHRASE(showZipCode, "Postleitzahl anzeigen", "Show zip code", "Afficher le code postal",
                       "Показывать почтовый индекс", "Hiện mã bưu chính", "显示邮政编码")
OC_VISITOR_LIST_PHRASE(showChatStatusIcon, "Chatstatus-Symbol anzeigen", "Show chat status icon",
                       "Afficher l'icône du statut du chat", "Показывать значок статуса чата",
                       "Hiện biểu tượng trạng thái trò chuyện", "显示聊天状态图标")
OC_VISITOR_LIST_PHRASE(showChatStatusText, "Chatstatus-Text anzeigen", "Show chat status text",
                       "Afficher le texte du statut du chat", "Показывать текст статуса чата",
                       "Hiện chữ trạng thái trò chuyện", "显示聊天状态文字")
OC_VISITOR_LIST_PHRASE(showFullPageUrl, "Vollständige Seiten-URL anzeigen", "Show full page URL",
                       "Afficher l'URL complète de la page", "Показывать полный URL страницы",
                       "Hiện URL trang đầy đủ", "显示完整页面 URL")
OC_VISITOR_LIST_PHRASE(removeProtocol, "Protokoll (http:// oder https://) aus der Seiten-URL entfernen",
                       "Remove protocol (http:// or https://) from page URL",
                       "Retirer le protocole (http:// ou https://) de l'URL de la page",
                       "Убирать протокол (http:// или https://) из URL страницы",
                       "Bỏ giao thức (http:// hoặc https://) khỏi URL trang", "从页面 URL 中去掉协议（http:// 或 https://）")
OC_VISITOR_LIST_PHRASE(removeProtocolAndHost, "Protokoll und Host aus der Seiten-URL entfernen",
                       "Remove protocol and host from page URL", "Retirer le protocole et l'hôte de l'URL de la page",
                       "Убирать протокол и хост из URL страницы", "Bỏ giao thức và máy chủ khỏi URL trang",
                       "从页面 URL 中去掉协议和主机")
OC_VISITOR_LIST_PHRASE(showReferrerIcon, "Verweis-Symbol anzeigen", "Show referrer icon", "Afficher l'icône du référent",
                       "Показывать значок источника", "Hiện biểu tượng nguồn giới thiệu", "显示来源图标")
OC_VISITOR_LIST_PHRASE(extractSearchPhrase, "Suchbegriff extrahieren", "Extract search phrase",
                       "Extraire l'expression de recherche", "Извлекать поисковую фразу", "Trích cụm từ tìm kiếm",
                       "提取搜索词")
OC_VISITOR_LIST_PHRASE(showBrowserIcon, "Browser-Symbol anzeigen", "Show browser icon", "Afficher l'icône du navigateur",
                       "Показывать значок браузера", "Hiện biểu tượng trình duyệt", "显示浏览器图标")
OC_VISITOR_LIST_PHRASE(showBrowserName, "Browsernamen anzeigen", "Show browser name", "Afficher le nom du navigateur",
                       "Показывать название браузера", "Hiện tên trình duyệt", "显示浏览器名称")
OC_VISITOR_LIST_PHRASE(showOsIcon, "BS-Symbol anzeigen", "Show OS icon", "Afficher l'icône du SE",
                       "Показывать значок ОС", "Hiện biểu tượng HĐH", "显示操作系统图标")
OC_VISITOR_LIST_PHRASE(showOsName, "BS-Namen anzeigen", "Show OS name", "Afficher le nom du SE", "Показывать название ОС",
                       "Hiện tên HĐH", "显示操作系统名称")

QString VisitorListPhrases::showColumn(const QString& columnTitle)
{
    static const Tr tr({{Tr::German, "Spalte „%1“ anzeigen"}, {Tr::English, "Show \"%1\" column"},
                        {Tr::French, "Afficher la colonne « %1 »"}, {Tr::Russian, "Показывать столбец «%1»"},
                        {Tr::Vietnamese, "Hiện cột \"%1\""}, {Tr::Chinese, "显示“%1”列"}});
    return tr.text().arg(columnTitle);
}

} // namespace visitor_list_view_impl
