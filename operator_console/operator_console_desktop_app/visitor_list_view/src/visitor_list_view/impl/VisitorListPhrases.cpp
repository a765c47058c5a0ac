/*
 * Supplies the visitor list's interface texts in German, English, French, Russian, Vietnamese and
 * Chinese. A phrase comes from one of two sources: an OC_PHRASE entry holding its own six texts,
 * or a short method that passes on a phrase from ViewCommonsPhrases. Callers such as the options
 * page and the tool bar's menu use both kinds alike, as static calls without arguments. showColumn
 * differs in that it takes a column title and builds a new string for each call.
 */
#include "visitor_list_view/impl/VisitorListPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace visitor_list_view_impl {

// An entry names the class, the phrase and then one text per language, labelled by language code.
// The literals contain letters outside ASCII, so saving this file in an encoding the compiler does
// not expect would garble them.
OC_PHRASE(VisitorListPhrases, localTime, .de = "Ortszeit", .en = "Local Time", .fr = "Heure locale",
          .ru = "Местное время", .vi = "Giờ địa phương", .zh = "当地时间")

const QString& VisitorListPhrases::ipAddress()
{
    // Hands on the shared phrase by reference, so a new wording in ViewCommonsPhrases appears here
    // too. If the visitor list needs different words, the method has to become an OC_PHRASE entry
    // with its own texts.
    return ViewCommonsPhrases::ipAddress();
}

const QString& VisitorListPhrases::host()
{
    // The result is a reference, so these forwarding methods must return a string that outlives
    // the call. Adding to the text here, for example with arg(), would create a temporary and
    // leave the caller with a dangling reference; showColumn returns by value for that reason.
    return ViewCommonsPhrases::host();
}

// "Chat" below and "Chat Status" further down are separate phrases. The options page uses the
// longer one for the check box of the chat status column, so changing one does not change the
// other.
OC_PHRASE(VisitorListPhrases, ispCompany, .de = "Provider / Firma", .en = "ISP / Company", .fr = "FAI / Société",
          .ru = "Провайдер / Компания", .vi = "ISP / Công ty", .zh = "ISP / 公司")
OC_PHRASE(VisitorListPhrases, chat, .de = "Chat", .en = "Chat", .fr = "Chat", .ru = "Чат", .vi = "Trò chuyện",
          .zh = "聊天")
OC_PHRASE(VisitorListPhrases, hits, .de = "Aufrufe", .en = "Hits", .fr = "Visites", .ru = "Просмотры", .vi = "Lượt xem",
          .zh = "访问数")

const QString& VisitorListPhrases::duration()
{
    return ViewCommonsPhrases::duration();
}

const QString& VisitorListPhrases::currentPage()
{
    // The plain phrase, kept apart from currentPageColon, which forwards to a different shared
    // phrase.
    return ViewCommonsPhrases::currentPage();
}

const QString& VisitorListPhrases::customFields()
{
    return ViewCommonsPhrases::customFields();
}

const QString& VisitorListPhrases::referrer()
{
    return ViewCommonsPhrases::referrer();
}

const QString& VisitorListPhrases::browser()
{
    return ViewCommonsPhrases::browser();
}

const QString& VisitorListPhrases::os()
{
    return ViewCommonsPhrases::os();
}

const QString& VisitorListPhrases::userAgent()
{
    return ViewCommonsPhrases::userAgent();
}

// In "Other operator(s)" the bracketed ending covers one operator or several. The phrase receives
// no number, so it cannot choose between singular and plural, and each translation must read well
// for both.
OC_PHRASE(VisitorListPhrases, myRoom, .de = "Mein Raum", .en = "My room", .fr = "Mon salon", .ru = "Моя комната",
          .vi = "Phòng của tôi", .zh = "我的房间")
OC_PHRASE(VisitorListPhrases, otherOperators, .de = "Andere(r) Operator(en)", .en = "Other operator(s)",
          .fr = "Autre(s) opérateur(s)", .ru = "Другие операторы", .vi = "Nhân viên khác", .zh = "其他客服")
OC_PHRASE(VisitorListPhrases, homePage, .de = "Startseite", .en = "Home Page", .fr = "Page d'accueil",
          .ru = "Главная страница", .vi = "Trang chủ", .zh = "首页")

const QString& VisitorListPhrases::currentPageColon()
{
    // The one forwarding method whose target has another name: the shared phrase is called
    // currentPageLabel.
    return ViewCommonsPhrases::currentPageLabel();
}

// The colon is part of the translation because languages set it differently: French puts a space
// before it and Chinese uses the full-width form. Callers should therefore not append one of their
// own.
OC_PHRASE(VisitorListPhrases, recentPagesColon, .de = "Zuletzt besuchte Seiten:", .en = "Recent pages:",
          .fr = "Pages récentes :", .ru = "Недавние страницы:", .vi = "Các trang gần đây:", .zh = "最近页面：")

OC_PHRASE(VisitorListPhrases, copyText, .de = "Text kopieren", .en = "Copy Text", .fr = "Copier le texte",
          .ru = "Копировать текст", .vi = "Sao chép văn bản", .zh = "复制文本")
OC_PHRASE(VisitorListPhrases, copyLinkLocation, .de = "Linkadresse kopieren", .en = "Copy Link Location",
          .fr = "Copier l'adresse du lien", .ru = "Копировать адрес ссылки", .vi = "Sao chép địa chỉ liên kết",
          .zh = "复制链接地址")
OC_PHRASE(VisitorListPhrases, openLinkInDefaultBrowser, .de = "Link im Standardbrowser öffnen",
          .en = "Open Link in Default Browser", .fr = "Ouvrir le lien dans le navigateur par défaut",
          .ru = "Открыть ссылку в браузере по умолчанию", .vi = "Mở liên kết trong trình duyệt mặc định",
          .zh = "在默认浏览器中打开链接")
OC_PHRASE(VisitorListPhrases, generalInfo, .de = "Allgemeine Informationen", .en = "General Info",
          .fr = "Informations générales", .ru = "Общие сведения", .vi = "Thông tin chung", .zh = "基本信息")

const QString& VisitorListPhrases::navigations()
{
    return ViewCommonsPhrases::navigations();
}

// "Find..." with its dots is a phrase of its own beside the plain "Find" below, so a caller picks
// the form it needs and does not add or strip the dots.
OC_PHRASE(VisitorListPhrases, goToChat, .de = "Zum Chat", .en = "Go to Chat", .fr = "Aller au chat",
          .ru = "Перейти к чату", .vi = "Đi tới trò chuyện", .zh = "转到聊天")
OC_PHRASE(VisitorListPhrases, proactiveChat, .de = "Proaktiver Chat", .en = "Proactive Chat", .fr = "Chat proactif",
          .ru = "Проактивный чат", .vi = "Trò chuyện chủ động", .zh = "主动聊天")
OC_PHRASE(VisitorListPhrases, findEllipsis, .de = "Suchen...", .en = "Find...", .fr = "Rechercher...", .ru = "Найти...",
          .vi = "Tìm...", .zh = "查找...")

const QString& VisitorListPhrases::ascendingOrder()
{
    return ViewCommonsPhrases::ascendingOrder();
}

const QString& VisitorListPhrases::descendingOrder()
{
    return ViewCommonsPhrases::descendingOrder();
}

OC_PHRASE(VisitorListPhrases, resizeColumnToContents, .de = "Spaltenbreite an Inhalt anpassen",
          .en = "Resize Column to Contents", .fr = "Ajuster la colonne au contenu", .ru = "Подогнать ширину столбца",
          .vi = "Vừa cột với nội dung", .zh = "按内容调整列宽")

const QString& VisitorListPhrases::hideColumn()
{
    return ViewCommonsPhrases::hideColumn();
}

// Freezing and unfreezing are two complete texts, since the opposite cannot be formed by a common
// prefix: German has "einfrieren" and "freigeben". The toolBar phrase in this group is the text of
// the checkable entry in the tool bar's context menu.
OC_PHRASE(VisitorListPhrases, freezeTheList, .de = "Liste einfrieren", .en = "Freeze the list", .fr = "Figer la liste",
          .ru = "Заморозить список", .vi = "Đóng băng danh sách", .zh = "冻结列表")
OC_PHRASE(VisitorListPhrases, unfreezeTheList, .de = "Liste freigeben", .en = "Unfreeze the list",
          .fr = "Libérer la liste", .ru = "Разморозить список", .vi = "Bỏ đóng băng danh sách", .zh = "解冻列表")
OC_PHRASE(VisitorListPhrases, visitorGeneralInfo, .de = "Allgemeine Besucherinformationen",
          .en = "Visitor General Info", .fr = "Informations générales du visiteur", .ru = "Общие сведения о посетителе",
          .vi = "Thông tin chung của khách", .zh = "访客基本信息")
OC_PHRASE(VisitorListPhrases, proactiveChatInvitation, .de = "Proaktive Chat-Einladung",
          .en = "Proactive Chat Invitation", .fr = "Invitation au chat proactif", .ru = "Приглашение в проактивный чат",
          .vi = "Lời mời trò chuyện chủ động", .zh = "主动聊天邀请")
OC_PHRASE(VisitorListPhrases, find, .de = "Suchen", .en = "Find", .fr = "Rechercher", .ru = "Найти", .vi = "Tìm",
          .zh = "查找")
OC_PHRASE(VisitorListPhrases, toolBar, .de = "Symbolleiste", .en = "Tool Bar", .fr = "Barre d'outils",
          .ru = "Панель инструментов", .vi = "Thanh công cụ", .zh = "工具栏")

OC_PHRASE(VisitorListPhrases, findWhat, .de = "Suchen nach:", .en = "Find what:", .fr = "Rechercher :",
          .ru = "Что искать:", .vi = "Tìm gì:", .zh = "查找内容：")
OC_PHRASE(VisitorListPhrases, caseSensitive, .de = "Groß-/Kleinschreibung beachten", .en = "Case sensitive",
          .fr = "Respecter la casse", .ru = "С учётом регистра", .vi = "Phân biệt chữ hoa/thường", .zh = "区分大小写")

const QString& VisitorListPhrases::general()
{
    // The options page uses this as the title of its upper group box.
    return ViewCommonsPhrases::general();
}

// From here on the texts mainly label the options page. showFullPageUrl, removeProtocol and
// removeProtocolAndHost name three radio buttons of which one applies, so they should read as
// alternatives. columnPageTitle is a pattern, not a finished text: the caller replaces %1 with a
// column title. Its place varies, as in "%1 Column" and "Spalte %1", so each translation must
// contain the marker exactly where the title belongs; without it QString::arg has nothing to
// replace and the title is missing.
OC_PHRASE(VisitorListPhrases, showToolBar, .de = "Symbolleiste anzeigen", .en = "Show tool bar",
          .fr = "Afficher la barre d'outils", .ru = "Показывать панель инструментов", .vi = "Hiện thanh công cụ",
          .zh = "显示工具栏")
OC_PHRASE(VisitorListPhrases, showOnlyVisitorsInChat, .de = "Nur Besucher anzeigen, die gerade chatten",
          .en = "Show only visitors who are currently in chat",
          .fr = "Afficher uniquement les visiteurs en cours de chat",
          .ru = "Показывать только посетителей, которые сейчас в чате", .vi = "Chỉ hiện khách đang trò chuyện",
          .zh = "仅显示正在聊天的访客")
OC_PHRASE(VisitorListPhrases, showGeneralInfoTooltip, .de = "Allgemeine Besucherinformationen im Tooltip anzeigen",
          .en = "Show visitor's general info in tooltip",
          .fr = "Afficher les informations générales du visiteur dans l'info-bulle",
          .ru = "Показывать общие сведения о посетителе во всплывающей подсказке",
          .vi = "Hiện thông tin chung của khách trong chú giải", .zh = "在提示中显示访客基本信息")
OC_PHRASE(VisitorListPhrases, columnsOptionsAndVisibility, .de = "Spalten der Besucherliste: Optionen und Sichtbarkeit",
          .en = "Visitor List Columns Options and Visibility",
          .fr = "Options et visibilité des colonnes de la liste des visiteurs",
          .ru = "Параметры и видимость столбцов списка посетителей",
          .vi = "Tùy chọn và hiển thị cột của danh sách khách", .zh = "访客列表列选项和可见性")
OC_PHRASE(VisitorListPhrases, columnPageTitle, .de = "Spalte %1", .en = "%1 Column", .fr = "Colonne %1",
          .ru = "Столбец %1", .vi = "Cột %1", .zh = "%1 列")
OC_PHRASE(VisitorListPhrases, chatStatus, .de = "Chatstatus", .en = "Chat Status", .fr = "Statut du chat",
          .ru = "Статус чата", .vi = "Trạng thái trò chuyện", .zh = "聊天状态")
OC_PHRASE(VisitorListPhrases, showCountryFlag, .de = "Landesflagge anzeigen", .en = "Show country flag",
          .fr = "Afficher le drapeau du pays", .ru = "Показывать флаг страны", .vi = "Hiện cờ quốc gia", .zh = "显示国旗")
OC_PHRASE(VisitorListPhrases, showCountryName, .de = "Ländernamen anzeigen", .en = "Show country name",
          .fr = "Afficher le nom du pays", .ru = "Показывать название страны", .vi = "Hiện tên quốc gia",
          .zh = "显示国家名称")
OC_PHRASE(VisitorListPhrases, showRegion, .de = "Region anzeigen", .en = "Show region", .fr = "Afficher la région",
          .ru = "Показывать регион", .vi = "Hiện vùng", .zh = "显示地区")
OC_PHRASE(VisitorListPhrases, showCity, .de = "Stadt anzeigen", .en = "Show city", .fr = "Afficher la ville",
          .ru = "Показывать город", .vi = "Hiện thành phố", .zh = "显示城市")
OC_PHRASE(VisitorListPhrases, showZipCode, .de = "Postleitzahl anzeigen", .en = "Show zip code",
          .fr = "Afficher le code postal", .ru = "Показывать почтовый индекс", .vi = "Hiện mã bưu chính",
          .zh = "显示邮政编码")
OC_PHRASE(VisitorListPhrases, showChatStatusIcon, .de = "Chatstatus-Symbol anzeigen", .en = "Show chat status icon",
          .fr = "Afficher l'icône du statut du chat", .ru = "Показывать значок статуса чата",
          .vi = "Hiện biểu tượng trạng thái trò chuyện", .zh = "显示聊天状态图标")
OC_PHRASE(VisitorListPhrases, showChatStatusText, .de = "Chatstatus-Text anzeigen", .en = "Show chat status text",
          .fr = "Afficher le texte du statut du chat", .ru = "Показывать текст статуса чата",
          .vi = "Hiện chữ trạng thái trò chuyện", .zh = "显示聊天状态文字")
OC_PHRASE(VisitorListPhrases, showFullPageUrl, .de = "Vollständige Seiten-URL anzeigen", .en = "Show full page URL",
          .fr = "Afficher l'URL complète de la page", .ru = "Показывать полный URL страницы",
          .vi = "Hiện URL trang đầy đủ", .zh = "显示完整页面 URL")
OC_PHRASE(VisitorListPhrases, removeProtocol, .de = "Protokoll (http:// oder https://) aus der Seiten-URL entfernen",
          .en = "Remove protocol (http:// or https://) from page URL",
          .fr = "Retirer le protocole (http:// ou https://) de l'URL de la page",
          .ru = "Убирать протокол (http:// или https://) из URL страницы",
          .vi = "Bỏ giao thức (http:// hoặc https://) khỏi URL trang", .zh = "从页面 URL 中去掉协议（http:// 或 https://）")
OC_PHRASE(VisitorListPhrases, removeProtocolAndHost, .de = "Protokoll und Host aus der Seiten-URL entfernen",
          .en = "Remove protocol and host from page URL", .fr = "Retirer le protocole et l'hôte de l'URL de la page",
          .ru = "Убирать протокол и хост из URL страницы", .vi = "Bỏ giao thức và máy chủ khỏi URL trang",
          .zh = "从页面 URL 中去掉协议和主机")
OC_PHRASE(VisitorListPhrases, showReferrerIcon, .de = "Verweis-Symbol anzeigen", .en = "Show referrer icon",
          .fr = "Afficher l'icône du référent", .ru = "Показывать значок источника",
          .vi = "Hiện biểu tượng nguồn giới thiệu", .zh = "显示来源图标")
OC_PHRASE(VisitorListPhrases, extractSearchPhrase, .de = "Suchbegriff extrahieren", .en = "Extract search phrase",
          .fr = "Extraire l'expression de recherche", .ru = "Извлекать поисковую фразу", .vi = "Trích cụm từ tìm kiếm",
          .zh = "提取搜索词")
OC_PHRASE(VisitorListPhrases, showBrowserIcon, .de = "Browser-Symbol anzeigen", .en = "Show browser icon",
          .fr = "Afficher l'icône du navigateur", .ru = "Показывать значок браузера",
          .vi = "Hiện biểu tượng trình duyệt", .zh = "显示浏览器图标")
OC_PHRASE(VisitorListPhrases, showBrowserName, .de = "Browsernamen anzeigen", .en = "Show browser name",
          .fr = "Afficher le nom du navigateur", .ru = "Показывать название браузера", .vi = "Hiện tên trình duyệt",
          .zh = "显示浏览器名称")
OC_PHRASE(VisitorListPhrases, showOsIcon, .de = "BS-Symbol anzeigen", .en = "Show OS icon",
          .fr = "Afficher l'icône du SE", .ru = "Показывать значок ОС", .vi = "Hiện biểu tượng HĐH", .zh = "显示操作系统图标")
OC_PHRASE(VisitorListPhrases, showOsName, .de = "BS-Namen anzeigen", .en = "Show OS name",
          .fr = "Afficher le nom du SE", .ru = "Показывать название ОС", .vi = "Hiện tên HĐH", .zh = "显示操作系统名称")

QString VisitorListPhrases::showColumn(const QString& columnTitle)
{
    // The six texts are set up once, on the first call, and reused afterwards. Designated
    // initializers must follow the order in which Tr::Texts declares its members, so a further
    // language has to be inserted at its declared position.
    static const Tr tr(Tr::Texts{.de = "Spalte „%1“ anzeigen", .en = "Show \"%1\" column", .fr = "Afficher la colonne « %1 »", .ru = "Показывать столбец «%1»", .vi = "Hiện cột \"%1\"", .zh = "显示“%1”列"});
    // For the title "Hits" the English text becomes: Show "Hits" column. The quotation marks
    // belong to the translations, as German, French and Chinese use different ones, so the title
    // is passed without any. arg() leaves the stored pattern unchanged and returns a new string,
    // which makes repeated calls with different titles independent.
    return tr.text().arg(columnTitle);
}

} // namespace visitor_list_view_impl
