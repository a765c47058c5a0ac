#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "internationalization/Tr.h"

#define OC_ROOM_DETAILS_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& RoomDetailsPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace room_details_dialog {

OC_ROOM_DETAILS_PHRASE(visitor, "Besucher", "Visitor", "Visiteur", "Посетитель", "Khách truy cập", "访客")
OC_ROOM_DETAILS_PHRASE(operatorTitle, "Operator", "Operator", "Opérateur", "Оператор", "Nhân viên", "客服")
OC_ROOM_DETAILS_PHRASE(location, "Standort", "Location", "Emplacement", "Местоположение", "Vị trí", "位置")
OC_ROOM_DETAILS_PHRASE(localTime, "Ortszeit", "Local time", "Heure locale", "Местное время", "Giờ địa phương",
                       "当地时间")
OC_ROOM_DETAILS_PHRASE(ip, "IP", "IP", "IP", "IP", "IP", "IP")
OC_ROOM_DETAILS_PHRASE(host, "Host", "Host", "Hôte", "Хост", "Máy chủ", "主机")
OC_ROOM_DETAILS_PHRASE(currentPage, "Aktuelle Seite", "Current page", "Page actuelle", "Текущая страница",
                       "Trang hiện tại", "当前页面")
OC_ROOM_DETAILS_PHRASE(referrer, "Verweis", "Referrer", "Référent", "Источник перехода", "Nguồn giới thiệu", "来源")
OC_ROOM_DETAILS_PHRASE(browser, "Browser", "Browser", "Navigateur", "Браузер", "Trình duyệt", "浏览器")
OC_ROOM_DETAILS_PHRASE(os, "BS", "OS", "SE", "ОС", "HĐH", "操作系统")
OC_ROOM_DETAILS_PHRASE(userAgent, "User-Agent", "User agent", "Agent utilisateur", "User agent", "User agent",
                       "用户代理")
OC_ROOM_DETAILS_PHRASE(fullName, "Vollständiger Name", "Full name", "Nom complet", "Полное имя", "Họ tên", "全名")
OC_ROOM_DETAILS_PHRASE(email, "E-Mail", "Email", "E-mail", "Эл. почта", "Email", "电子邮件")
OC_ROOM_DETAILS_PHRASE(departments, "Abteilungen", "Departments", "Services", "Отделы", "Phòng ban", "部门")
OC_ROOM_DETAILS_PHRASE(room, "Räume", "Room", "Salon", "Комнаты", "Phòng", "房间")
OC_ROOM_DETAILS_PHRASE(presence, "Status", "Presence", "Présence", "Статус", "Trạng thái", "状态")
OC_ROOM_DETAILS_PHRASE(saveAs, "Speichern unter...", "Save as...", "Enregistrer sous...", "Сохранить как...",
                       "Lưu thành...", "另存为...")
OC_ROOM_DETAILS_PHRASE(copyToClipboard, "In die Zwischenablage kopieren", "Copy to clipboard",
                       "Copier dans le presse-papiers", "Копировать в буфер обмена", "Sao chép vào bộ nhớ tạm",
                       "复制到剪贴板")
OC_ROOM_DETAILS_PHRASE(copyRoomDetailsToClipboard, "Raumdetails in die Zwischenablage kopieren",
                       "Copy room details to clipboard", "Copier les détails du salon dans le presse-papiers",
                       "Копировать сведения о комнате в буфер обмена", "Sao chép chi tiết phòng vào bộ nhớ tạm",
                       "将房间详情复制到剪贴板")
OC_ROOM_DETAILS_PHRASE(saveRoomDetailsAs, "Raumdetails speichern unter...", "Save room details as...",
                       "Enregistrer les détails du salon sous...", "Сохранить сведения о комнате как...",
                       "Lưu chi tiết phòng thành...", "将房间详情另存为...")
OC_ROOM_DETAILS_PHRASE(selectAll, "Alles auswählen", "Select all", "Tout sélectionner", "Выделить всё", "Chọn tất cả",
                       "全选")
OC_ROOM_DETAILS_PHRASE(copySelectedTextToClipboard, "Markierten Text in die Zwischenablage kopieren",
                       "Copy selected text to clipboard", "Copier le texte sélectionné dans le presse-papiers",
                       "Копировать выделенный текст в буфер обмена", "Sao chép văn bản đã chọn vào bộ nhớ tạm",
                       "将所选文本复制到剪贴板")
OC_ROOM_DETAILS_PHRASE(saveFile, "Datei speichern", "Save File", "Enregistrer le fichier", "Сохранить файл",
                       "Lưu tệp", "保存文件")
OC_ROOM_DETAILS_PHRASE(textFilesFilter, "Textdateien (*.txt)", "Text files (*.txt)", "Fichiers texte (*.txt)",
                       "Текстовые файлы (*.txt)", "Tệp văn bản (*.txt)", "文本文件 (*.txt)")
OC_ROOM_DETAILS_PHRASE(fileCannotBeSaved, "Die Datei kann nicht gespeichert werden!", "File cannot be saved!",
                       "Le fichier ne peut pas être enregistré !", "Не удаётся сохранить файл!",
                       "Không thể lưu tệp!", "无法保存文件！")
OC_ROOM_DETAILS_PHRASE(roomDetailsOf, "Raumdetails vom %1.", "Room details of %1.", "Détails du salon du %1.",
                       "Сведения о комнате от %1.", "Chi tiết phòng ngày %1.", "房间详情 %1。")
OC_ROOM_DETAILS_PHRASE(visitorPart, " Besucher - %1.", " Visitor - %1.", " Visiteur - %1.", " Посетитель - %1.",
                       " Khách truy cập - %1.", " 访客 - %1。")
OC_ROOM_DETAILS_PHRASE(operatorsPart, " Operatoren - %1", " Operators - %1", " Opérateurs - %1", " Операторы - %1",
                       " Nhân viên - %1", " 客服 - %1")

} // namespace room_details_dialog
