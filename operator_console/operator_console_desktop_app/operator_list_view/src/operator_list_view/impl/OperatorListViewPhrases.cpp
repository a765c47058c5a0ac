#include "operator_list_view/impl/OperatorListViewPhrases.h"

#include "internationalization/Tr.h"

#define OC_OPERATOR_LIST_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& OperatorListViewPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace operator_list_view_impl {

OC_OPERATOR_LIST_PHRASE(status, "Status", "Status", "Statut", "Статус", "Trạng thái", "状态")
OC_OPERATOR_LIST_PHRASE(nickName, "Spitzname", "Nick Name", "Pseudo", "Ник", "Biệt danh", "昵称")
OC_OPERATOR_LIST_PHRASE(fullName, "Vollständiger Name", "Full Name", "Nom complet", "Полное имя", "Họ tên", "全名")
OC_OPERATOR_LIST_PHRASE(departments, "Abteilungen", "Departments", "Services", "Отделы", "Phòng ban", "部门")
OC_OPERATOR_LIST_PHRASE(emailAddress, "E-Mail-Adresse", "Email Address", "Adresse e-mail", "Адрес эл. почты",
                        "Địa chỉ email", "电子邮件地址")
OC_OPERATOR_LIST_PHRASE(rooms, "Räume", "Rooms", "Salons", "Комнаты", "Phòng", "房间")

OC_OPERATOR_LIST_PHRASE(call, "Anrufen", "Call", "Appeler", "Вызвать", "Gọi", "呼叫")
OC_OPERATOR_LIST_PHRASE(room, "Raum", "Room", "Salon", "Комната", "Phòng", "房间")
OC_OPERATOR_LIST_PHRASE(cannotCallNoOperatorSelected, "Anruf nicht möglich, weil kein Operator ausgewählt ist",
                        "Cannot call to operator because no operator selected",
                        "Impossible d'appeler : aucun opérateur sélectionné",
                        "Невозможно вызвать оператора: оператор не выбран",
                        "Không thể gọi vì chưa chọn nhân viên", "无法呼叫：未选择客服")
OC_OPERATOR_LIST_PHRASE(callToOperator, "Operator %1 anrufen", "Call to operator %1", "Appeler l'opérateur %1",
                        "Вызвать оператора %1", "Gọi nhân viên %1", "呼叫客服 %1")
OC_OPERATOR_LIST_PHRASE(switchToPrivateRoomWithOperator, "Zum privaten Raum mit Operator %1 wechseln",
                        "Switch to private room with operator %1", "Aller au salon privé avec l'opérateur %1",
                        "Перейти в личную комнату с оператором %1", "Chuyển sang phòng riêng với nhân viên %1",
                        "切换到与客服 %1 的私聊房间")
OC_OPERATOR_LIST_PHRASE(cannotCallAlreadyInCurrentRoom,
                        "Operator %1 kann nicht angerufen werden, weil Sie bereits im aktuellen Raum mit ihm sind.",
                        "Cannot call to operator %1 because you are already in current room with this operator.",
                        "Impossible d'appeler l'opérateur %1 : vous êtes déjà dans le salon actuel avec lui.",
                        "Невозможно вызвать оператора %1: вы уже в текущей комнате с этим оператором.",
                        "Không thể gọi nhân viên %1 vì bạn đã ở trong phòng hiện tại với nhân viên này.",
                        "无法呼叫客服 %1：您已在与该客服的当前房间中。")
OC_OPERATOR_LIST_PHRASE(cannotCallOffline, "%1 kann nicht angerufen werden, weil %1 offline ist",
                        "Cannot call to %1 because %1 is Offline", "Impossible d'appeler %1 : %1 est hors ligne",
                        "Невозможно вызвать %1: %1 не в сети", "Không thể gọi %1 vì %1 đang ngoại tuyến",
                        "无法呼叫 %1：%1 离线")
OC_OPERATOR_LIST_PHRASE(cannotCallYourself, "Operator %1 kann nicht angerufen werden, weil %1 Sie sind",
                        "Cannot call to operator %1 because %1 is you",
                        "Impossible d'appeler l'opérateur %1 : %1, c'est vous",
                        "Невозможно вызвать оператора %1: %1 — это вы",
                        "Không thể gọi nhân viên %1 vì %1 là bạn", "无法呼叫客服 %1：%1 是您自己")
OC_OPERATOR_LIST_PHRASE(mailTo, "E-Mail an", "Mail to", "Écrire à", "Написать", "Gửi thư", "发邮件")
OC_OPERATOR_LIST_PHRASE(selectAnOperatorFirst, "Wählen Sie zuerst einen Operator aus", "Select an operator first",
                        "Sélectionnez d'abord un opérateur", "Сначала выберите оператора", "Hãy chọn nhân viên trước",
                        "请先选择一名客服")
OC_OPERATOR_LIST_PHRASE(operatorHasNoEmailAddress, "Operator %1 hat keine E-Mail-Adresse",
                        "Operator %1 doesn't have email address", "L'opérateur %1 n'a pas d'adresse e-mail",
                        "У оператора %1 нет адреса эл. почты", "Nhân viên %1 không có địa chỉ email",
                        "客服 %1 没有电子邮件地址")
OC_OPERATOR_LIST_PHRASE(writeEmailTo, "E-Mail an %1 schreiben", "Write E-Mail to %1", "Écrire un e-mail à %1",
                        "Написать письмо %1", "Viết email cho %1", "给 %1 写邮件")

OC_OPERATOR_LIST_PHRASE(ascendingOrder, "Aufsteigend sortieren", "Ascending Order", "Ordre croissant",
                        "По возрастанию", "Thứ tự tăng dần", "升序")
OC_OPERATOR_LIST_PHRASE(descendingOrder, "Absteigend sortieren", "Descending Order", "Ordre décroissant",
                        "По убыванию", "Thứ tự giảm dần", "降序")
OC_OPERATOR_LIST_PHRASE(resizeColumnToContents, "Spaltenbreite an Inhalt anpassen", "Resize Column to Contents",
                        "Ajuster la colonne au contenu", "Подогнать ширину столбца", "Vừa cột theo nội dung",
                        "按内容调整列宽")
OC_OPERATOR_LIST_PHRASE(hideColumn, "Spalte ausblenden", "Hide Column", "Masquer la colonne", "Скрыть столбец",
                        "Ẩn cột", "隐藏列")
OC_OPERATOR_LIST_PHRASE(toolbar, "Werkzeugleiste", "Toolbar", "Barre d'outils", "Панель инструментов",
                        "Thanh công cụ", "工具栏")

OC_OPERATOR_LIST_PHRASE(operators, "Operatoren", "Operators", "Opérateurs", "Операторы", "Nhân viên", "客服")
OC_OPERATOR_LIST_PHRASE(general, "Allgemein", "General", "Général", "Общие", "Chung", "常规")
OC_OPERATOR_LIST_PHRASE(operatorListColumnsVisibility, "Sichtbarkeit der Spalten der Operatorliste",
                        "Operator List Columns Visibility", "Visibilité des colonnes de la liste des opérateurs",
                        "Видимость столбцов списка операторов", "Hiển thị cột của danh sách nhân viên",
                        "客服列表列的可见性")
OC_OPERATOR_LIST_PHRASE(showToolbar, "Werkzeugleiste anzeigen", "Show toolbar", "Afficher la barre d'outils",
                        "Показывать панель инструментов", "Hiện thanh công cụ", "显示工具栏")
OC_OPERATOR_LIST_PHRASE(hideOfflineOperators, "Operatoren ausblenden, die offline sind",
                        "Hide operators who are Offline", "Masquer les opérateurs hors ligne",
                        "Скрывать операторов не в сети", "Ẩn nhân viên đang ngoại tuyến", "隐藏离线客服")
OC_OPERATOR_LIST_PHRASE(showStatusColumn, "Spalte \"Status\" anzeigen", "Show \"Status\" column",
                        "Afficher la colonne « Statut »", "Показывать столбец «Статус»", "Hiện cột \"Trạng thái\"",
                        "显示“状态”列")
OC_OPERATOR_LIST_PHRASE(showNicknameColumn, "Spalte \"Spitzname\" anzeigen", "Show \"Nickname\" column",
                        "Afficher la colonne « Pseudo »", "Показывать столбец «Ник»", "Hiện cột \"Biệt danh\"",
                        "显示“昵称”列")
OC_OPERATOR_LIST_PHRASE(showFullNameColumn, "Spalte \"Vollständiger Name\" anzeigen", "Show \"Full Name\" column",
                        "Afficher la colonne « Nom complet »", "Показывать столбец «Полное имя»",
                        "Hiện cột \"Họ tên\"", "显示“全名”列")
OC_OPERATOR_LIST_PHRASE(showDepartmentColumn, "Spalte \"Abteilung\" anzeigen", "Show \"Department\" column",
                        "Afficher la colonne « Service »", "Показывать столбец «Отдел»", "Hiện cột \"Phòng ban\"",
                        "显示“部门”列")
OC_OPERATOR_LIST_PHRASE(showEmailAddressColumn, "Spalte \"E-Mail-Adresse\" anzeigen",
                        "Show \"Email Address\" column", "Afficher la colonne « Adresse e-mail »",
                        "Показывать столбец «Адрес эл. почты»", "Hiện cột \"Địa chỉ email\"", "显示“电子邮件地址”列")
OC_OPERATOR_LIST_PHRASE(showRoomsColumn, "Spalte \"Räume\" anzeigen", "Show \"Rooms\" column",
                        "Afficher la colonne « Salons »", "Показывать столбец «Комнаты»", "Hiện cột \"Phòng\"",
                        "显示“房间”列")

} // namespace operator_list_view_impl
