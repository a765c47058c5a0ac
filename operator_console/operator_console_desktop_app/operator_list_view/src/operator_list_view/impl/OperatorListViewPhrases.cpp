/*
 * Defines the texts that the operator list shows, one static function for each. Most have their
 * own translations, given to OC_PHRASE by language; the others pass on a phrase shared through
 * ViewCommonsPhrases. Where a text has a %1, the caller fills it in with QString::arg, as
 * MailToOperatorAction does with the nickname.
 */
#include "operator_list_view/impl/OperatorListViewPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace operator_list_view_impl {

// The translations are designated initialisers, which C++ accepts only in the order of the members
// they name. Keep the sequence de, en, fr, ru, vi, zh in each phrase, also when adding one.
OC_PHRASE(OperatorListViewPhrases, status, .de = "Status", .en = "Status", .fr = "Statut", .ru = "Статус",
          .vi = "Trạng thái", .zh = "状态")
OC_PHRASE(OperatorListViewPhrases, nickName, .de = "Spitzname", .en = "Nick Name", .fr = "Pseudo", .ru = "Ник",
          .vi = "Biệt danh", .zh = "昵称")
OC_PHRASE(OperatorListViewPhrases, fullName, .de = "Vollständiger Name", .en = "Full Name", .fr = "Nom complet",
          .ru = "Полное имя", .vi = "Họ tên", .zh = "全名")

const QString& OperatorListViewPhrases::departments()
{
    // Returns the shared phrase by reference, so this column title has the same wording as the
    // other users of that phrase. A different wording for this table alone would need an OC_PHRASE
    // of its own here.
    return ViewCommonsPhrases::departments();
}

// This title is also spelled out inside showEmailAddressColumn below, and the rooms title inside
// showRoomsColumn. The labels are not put together from the titles, so a reworded title has to be
// changed in both places, in each language.
OC_PHRASE(OperatorListViewPhrases, emailAddress, .de = "E-Mail-Adresse", .en = "Email Address", .fr = "Adresse e-mail",
          .ru = "Адрес эл. почты", .vi = "Địa chỉ email", .zh = "电子邮件地址")
OC_PHRASE(OperatorListViewPhrases, rooms, .de = "Räume", .en = "Rooms", .fr = "Salons", .ru = "Комнаты", .vi = "Phòng",
          .zh = "房间")

OC_PHRASE(OperatorListViewPhrases, call, .de = "Anrufen", .en = "Call", .fr = "Appeler", .ru = "Вызвать", .vi = "Gọi",
          .zh = "呼叫")

const QString& OperatorListViewPhrases::room()
{
    // A shared phrase like departments: a change of its translations is made in ViewCommonsPhrases
    // and shows up here by itself.
    return ViewCommonsPhrases::room();
}

// This text has no %1, because without a selection there is no name to put in;
// selectAnOperatorFirst is the same for mail. The five call texts after it do take a name, and
// each translation must keep its %1: without the marker, arg() logs a warning and the name is
// missing. cannotCallOffline and cannotCallYourself contain %1 twice, yet need a single arg()
// call, since it replaces every occurrence: "Ann" gives "Cannot call to Ann because Ann is
// Offline". A second arg() would find no marker left.
OC_PHRASE(OperatorListViewPhrases, cannotCallNoOperatorSelected,
          .de = "Anruf nicht möglich, weil kein Operator ausgewählt ist",
          .en = "Cannot call to operator because no operator selected",
          .fr = "Impossible d'appeler : aucun opérateur sélectionné",
          .ru = "Невозможно вызвать оператора: оператор не выбран", .vi = "Không thể gọi vì chưa chọn nhân viên",
          .zh = "无法呼叫：未选择客服")
OC_PHRASE(OperatorListViewPhrases, callToOperator, .de = "Operator %1 anrufen", .en = "Call to operator %1",
          .fr = "Appeler l'opérateur %1", .ru = "Вызвать оператора %1", .vi = "Gọi nhân viên %1", .zh = "呼叫客服 %1")
OC_PHRASE(OperatorListViewPhrases, switchToPrivateRoomWithOperator, .de = "Zum privaten Raum mit Operator %1 wechseln",
          .en = "Switch to private room with operator %1", .fr = "Aller au salon privé avec l'opérateur %1",
          .ru = "Перейти в личную комнату с оператором %1", .vi = "Chuyển sang phòng riêng với nhân viên %1",
          .zh = "切换到与客服 %1 的私聊房间")
OC_PHRASE(OperatorListViewPhrases, cannotCallAlreadyInCurrentRoom,
          .de = "Operator %1 kann nicht angerufen werden, weil Sie bereits im aktuellen Raum mit ihm sind.",
          .en = "Cannot call to operator %1 because you are already in current room with this operator.",
          .fr = "Impossible d'appeler l'opérateur %1 : vous êtes déjà dans le salon actuel avec lui.",
          .ru = "Невозможно вызвать оператора %1: вы уже в текущей комнате с этим оператором.",
          .vi = "Không thể gọi nhân viên %1 vì bạn đã ở trong phòng hiện tại với nhân viên này.",
          .zh = "无法呼叫客服 %1：您已在与该客服的当前房间中。")
OC_PHRASE(OperatorListViewPhrases, cannotCallOffline, .de = "%1 kann nicht angerufen werden, weil %1 offline ist",
          .en = "Cannot call to %1 because %1 is Offline", .fr = "Impossible d'appeler %1 : %1 est hors ligne",
          .ru = "Невозможно вызвать %1: %1 не в сети", .vi = "Không thể gọi %1 vì %1 đang ngoại tuyến",
          .zh = "无法呼叫 %1：%1 离线")
OC_PHRASE(OperatorListViewPhrases, cannotCallYourself,
          .de = "Operator %1 kann nicht angerufen werden, weil %1 Sie sind",
          .en = "Cannot call to operator %1 because %1 is you",
          .fr = "Impossible d'appeler l'opérateur %1 : %1, c'est vous",
          .ru = "Невозможно вызвать оператора %1: %1 — это вы", .vi = "Không thể gọi nhân viên %1 vì %1 là bạn",
          .zh = "无法呼叫客服 %1：%1 是您自己")
OC_PHRASE(OperatorListViewPhrases, mailTo, .de = "E-Mail an", .en = "Mail to", .fr = "Écrire à", .ru = "Написать",
          .vi = "Gửi thư", .zh = "发邮件")
OC_PHRASE(OperatorListViewPhrases, selectAnOperatorFirst, .de = "Wählen Sie zuerst einen Operator aus",
          .en = "Select an operator first", .fr = "Sélectionnez d'abord un opérateur",
          .ru = "Сначала выберите оператора", .vi = "Hãy chọn nhân viên trước", .zh = "请先选择一名客服")
OC_PHRASE(OperatorListViewPhrases, operatorHasNoEmailAddress, .de = "Operator %1 hat keine E-Mail-Adresse",
          .en = "Operator %1 doesn't have email address", .fr = "L'opérateur %1 n'a pas d'adresse e-mail",
          .ru = "У оператора %1 нет адреса эл. почты", .vi = "Nhân viên %1 không có địa chỉ email",
          .zh = "客服 %1 没有电子邮件地址")
OC_PHRASE(OperatorListViewPhrases, writeEmailTo, .de = "E-Mail an %1 schreiben", .en = "Write E-Mail to %1",
          .fr = "Écrire un e-mail à %1", .ru = "Написать письмо %1", .vi = "Viết email cho %1", .zh = "给 %1 写邮件")

const QString& OperatorListViewPhrases::ascendingOrder()
{
    // The sort order entries pass on shared phrases, both from the same place, so that the pair
    // stays consistent in wording.
    return ViewCommonsPhrases::ascendingOrder();
}

const QString& OperatorListViewPhrases::descendingOrder()
{
    return ViewCommonsPhrases::descendingOrder();
}

// Has its own translations, unlike hideColumn and the two sort orders, which pass on shared ones.
OC_PHRASE(OperatorListViewPhrases, resizeColumnToContents, .de = "Spaltenbreite an Inhalt anpassen",
          .en = "Resize Column to Contents", .fr = "Ajuster la colonne au contenu", .ru = "Подогнать ширину столбца",
          .vi = "Vừa cột theo nội dung", .zh = "按内容调整列宽")

const QString& OperatorListViewPhrases::hideColumn()
{
    // The options page has no use for this text; its check boxes say "Show" and name the column,
    // so the two wordings are opposite in sense.
    return ViewCommonsPhrases::hideColumn();
}

// The bare noun, kept apart from showToolbar below, which is the full sentence used as a check box
// label. The operators phrase after it is the title of the options page.
OC_PHRASE(OperatorListViewPhrases, toolbar, .de = "Werkzeugleiste", .en = "Toolbar", .fr = "Barre d'outils",
          .ru = "Панель инструментов", .vi = "Thanh công cụ", .zh = "工具栏")

OC_PHRASE(OperatorListViewPhrases, operators, .de = "Operatoren", .en = "Operators", .fr = "Opérateurs",
          .ru = "Операторы", .vi = "Nhân viên", .zh = "客服")

const QString& OperatorListViewPhrases::general()
{
    // Title of the first group box on the options page; the second has its own phrase,
    // operatorListColumnsVisibility.
    return ViewCommonsPhrases::general();
}

// The order of the phrases here has no effect on the options page, whose constructor lists them
// itself. The column labels carry the quotation marks of their language: escaped straight quotes
// in German, English and Vietnamese, and typographic ones in French, Russian and Chinese, which
// need no escaping.
OC_PHRASE(OperatorListViewPhrases, operatorListColumnsVisibility, .de = "Sichtbarkeit der Spalten der Operatorliste",
          .en = "Operator List Columns Visibility", .fr = "Visibilité des colonnes de la liste des opérateurs",
          .ru = "Видимость столбцов списка операторов", .vi = "Hiển thị cột của danh sách nhân viên", .zh = "客服列表列的可见性")
OC_PHRASE(OperatorListViewPhrases, showToolbar, .de = "Werkzeugleiste anzeigen", .en = "Show toolbar",
          .fr = "Afficher la barre d'outils", .ru = "Показывать панель инструментов", .vi = "Hiện thanh công cụ",
          .zh = "显示工具栏")
OC_PHRASE(OperatorListViewPhrases, hideOfflineOperators, .de = "Operatoren ausblenden, die offline sind",
          .en = "Hide operators who are Offline", .fr = "Masquer les opérateurs hors ligne",
          .ru = "Скрывать операторов не в сети", .vi = "Ẩn nhân viên đang ngoại tuyến", .zh = "隐藏离线客服")
OC_PHRASE(OperatorListViewPhrases, showStatusColumn, .de = "Spalte \"Status\" anzeigen", .en = "Show \"Status\" column",
          .fr = "Afficher la colonne « Statut »", .ru = "Показывать столбец «Статус»", .vi = "Hiện cột \"Trạng thái\"",
          .zh = "显示“状态”列")
OC_PHRASE(OperatorListViewPhrases, showNicknameColumn, .de = "Spalte \"Spitzname\" anzeigen",
          .en = "Show \"Nickname\" column", .fr = "Afficher la colonne « Pseudo »", .ru = "Показывать столбец «Ник»",
          .vi = "Hiện cột \"Biệt danh\"", .zh = "显示“昵称”列")
OC_PHRASE(OperatorListViewPhrases, showFullNameColumn, .de = "Spalte \"Vollständiger Name\" anzeigen",
          .en = "Show \"Full Name\" column", .fr = "Afficher la colonne « Nom complet »",
          .ru = "Показывать столбец «Полное имя»", .vi = "Hiện cột \"Họ tên\"", .zh = "显示“全名”列")
OC_PHRASE(OperatorListViewPhrases, showDepartmentColumn, .de = "Spalte \"Abteilung\" anzeigen",
          .en = "Show \"Department\" column", .fr = "Afficher la colonne « Service »",
          .ru = "Показывать столбец «Отдел»", .vi = "Hiện cột \"Phòng ban\"", .zh = "显示“部门”列")
OC_PHRASE(OperatorListViewPhrases, showEmailAddressColumn, .de = "Spalte \"E-Mail-Adresse\" anzeigen",
          .en = "Show \"Email Address\" column", .fr = "Afficher la colonne « Adresse e-mail »",
          .ru = "Показывать столбец «Адрес эл. почты»", .vi = "Hiện cột \"Địa chỉ email\"", .zh = "显示“电子邮件地址”列")
OC_PHRASE(OperatorListViewPhrases, showRoomsColumn, .de = "Spalte \"Räume\" anzeigen", .en = "Show \"Rooms\" column",
          .fr = "Afficher la colonne « Salons »", .ru = "Показывать столбец «Комнаты»", .vi = "Hiện cột \"Phòng\"",
          .zh = "显示“房间”列")

} // namespace operator_list_view_impl
