#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "internationalization/Tr.h"

namespace room_details_dialog {

OC_PHRASE(RoomDetailsPhrases, visitor, .de = "Besucher", .en = "Visitor", .fr = "Visiteur", .ru = "Посетитель",
          .vi = "Khách truy cập", .zh = "访客")
OC_PHRASE(RoomDetailsPhrases, operatorTitle, .de = "Operator", .en = "Operator", .fr = "Opérateur", .ru = "Оператор",
          .vi = "Nhân viên", .zh = "客服")
OC_PHRASE(RoomDetailsPhrases, location, .de = "Standort", .en = "Location", .fr = "Emplacement", .ru = "Местоположение",
          .vi = "Vị trí", .zh = "位置")
OC_PHRASE(RoomDetailsPhrases, localTime, .de = "Ortszeit", .en = "Local time", .fr = "Heure locale",
          .ru = "Местное время", .vi = "Giờ địa phương", .zh = "当地时间")
OC_PHRASE(RoomDetailsPhrases, ip, .de = "IP", .en = "IP", .fr = "IP", .ru = "IP", .vi = "IP", .zh = "IP")
OC_PHRASE(RoomDetailsPhrases, host, .de = "Host", .en = "Host", .fr = "Hôte", .ru = "Хост", .vi = "Máy chủ", .zh = "主机")
OC_PHRASE(RoomDetailsPhrases, currentPage, .de = "Aktuelle Seite", .en = "Current page", .fr = "Page actuelle",
          .ru = "Текущая страница", .vi = "Trang hiện tại", .zh = "当前页面")
OC_PHRASE(RoomDetailsPhrases, referrer, .de = "Verweis", .en = "Referrer", .fr = "Référent", .ru = "Источник перехода",
          .vi = "Nguồn giới thiệu", .zh = "来源")
OC_PHRASE(RoomDetailsPhrases, browser, .de = "Browser", .en = "Browser", .fr = "Navigateur", .ru = "Браузер",
          .vi = "Trình duyệt", .zh = "浏览器")
OC_PHRASE(RoomDetailsPhrases, os, .de = "BS", .en = "OS", .fr = "SE", .ru = "ОС", .vi = "HĐH", .zh = "操作系统")
OC_PHRASE(RoomDetailsPhrases, userAgent, .de = "User-Agent", .en = "User agent", .fr = "Agent utilisateur",
          .ru = "User agent", .vi = "User agent", .zh = "用户代理")
OC_PHRASE(RoomDetailsPhrases, fullName, .de = "Vollständiger Name", .en = "Full name", .fr = "Nom complet",
          .ru = "Полное имя", .vi = "Họ tên", .zh = "全名")
OC_PHRASE(RoomDetailsPhrases, email, .de = "E-Mail", .en = "Email", .fr = "E-mail", .ru = "Эл. почта", .vi = "Email",
          .zh = "电子邮件")
OC_PHRASE(RoomDetailsPhrases, departments, .de = "Abteilungen", .en = "Departments", .fr = "Services", .ru = "Отделы",
          .vi = "Phòng ban", .zh = "部门")
OC_PHRASE(RoomDetailsPhrases, room, .de = "Räume", .en = "Room", .fr = "Salon", .ru = "Комнаты", .vi = "Phòng",
          .zh = "房间")
OC_PHRASE(RoomDetailsPhrases, presence, .de = "Status", .en = "Presence", .fr = "Présence", .ru = "Статус",
          .vi = "Trạng thái", .zh = "状态")
OC_PHRASE(RoomDetailsPhrases, saveAs, .de = "Speichern unter...", .en = "Save as...", .fr = "Enregistrer sous...",
          .ru = "Сохранить как...", .vi = "Lưu thành...", .zh = "另存为...")
OC_PHRASE(RoomDetailsPhrases, copyToClipboard, .de = "In die Zwischenablage kopieren", .en = "Copy to clipboard",
          .fr = "Copier dans le presse-papiers", .ru = "Копировать в буфер обмена", .vi = "Sao chép vào bộ nhớ tạm",
          .zh = "复制到剪贴板")
OC_PHRASE(RoomDetailsPhrases, copyRoomDetailsToClipboard, .de = "Raumdetails in die Zwischenablage kopieren",
          .en = "Copy room details to clipboard", .fr = "Copier les détails du salon dans le presse-papiers",
          .ru = "Копировать сведения о комнате в буфер обмена", .vi = "Sao chép chi tiết phòng vào bộ nhớ tạm",
          .zh = "将房间详情复制到剪贴板")
OC_PHRASE(RoomDetailsPhrases, saveRoomDetailsAs, .de = "Raumdetails speichern unter...",
          .en = "Save room details as...", .fr = "Enregistrer les détails du salon sous...",
          .ru = "Сохранить сведения о комнате как...", .vi = "Lưu chi tiết phòng thành...", .zh = "将房间详情另存为...")
OC_PHRASE(RoomDetailsPhrases, selectAll, .de = "Alles auswählen", .en = "Select all", .fr = "Tout sélectionner",
          .ru = "Выделить всё", .vi = "Chọn tất cả", .zh = "全选")
OC_PHRASE(RoomDetailsPhrases, copySelectedTextToClipboard, .de = "Markierten Text in die Zwischenablage kopieren",
          .en = "Copy selected text to clipboard", .fr = "Copier le texte sélectionné dans le presse-papiers",
          .ru = "Копировать выделенный текст в буфер обмена", .vi = "Sao chép văn bản đã chọn vào bộ nhớ tạm",
          .zh = "将所选文本复制到剪贴板")
OC_PHRASE(RoomDetailsPhrases, saveFile, .de = "Datei speichern", .en = "Save File", .fr = "Enregistrer le fichier",
          .ru = "Сохранить файл", .vi = "Lưu tệp", .zh = "保存文件")
OC_PHRASE(RoomDetailsPhrases, textFilesFilter, .de = "Textdateien (*.txt)", .en = "Text files (*.txt)",
          .fr = "Fichiers texte (*.txt)", .ru = "Текстовые файлы (*.txt)", .vi = "Tệp văn bản (*.txt)",
          .zh = "文本文件 (*.txt)")
OC_PHRASE(RoomDetailsPhrases, fileCannotBeSaved, .de = "Die Datei kann nicht gespeichert werden!",
          .en = "File cannot be saved!", .fr = "Le fichier ne peut pas être enregistré !",
          .ru = "Не удаётся сохранить файл!", .vi = "Không thể lưu tệp!", .zh = "无法保存文件！")
OC_PHRASE(RoomDetailsPhrases, roomDetailsOf, .de = "Raumdetails vom %1.", .en = "Room details of %1.",
          .fr = "Détails du salon du %1.", .ru = "Сведения о комнате от %1.", .vi = "Chi tiết phòng ngày %1.",
          .zh = "房间详情 %1。")
OC_PHRASE(RoomDetailsPhrases, visitorPart, .de = " Besucher - %1.", .en = " Visitor - %1.", .fr = " Visiteur - %1.",
          .ru = " Посетитель - %1.", .vi = " Khách truy cập - %1.", .zh = " 访客 - %1。")
OC_PHRASE(RoomDetailsPhrases, operatorsPart, .de = " Operatoren - %1", .en = " Operators - %1",
          .fr = " Opérateurs - %1", .ru = " Операторы - %1", .vi = " Nhân viên - %1", .zh = " 客服 - %1")

} // namespace room_details_dialog
