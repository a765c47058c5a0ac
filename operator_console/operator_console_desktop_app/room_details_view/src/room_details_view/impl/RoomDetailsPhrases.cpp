/*
 * Supplies the texts of the room details view in German, English, French, Russian, Vietnamese and
 * Chinese. Texts worded for this view are OC_PHRASE entries that carry their translations with
 * them; the other accessors hand on a phrase of ViewCommonsPhrases, so a change of wording there
 * shows up here too. Callers get a reference to a QString either way and cannot tell the two kinds
 * apart.
 */
#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace room_details_dialog {

// The languages are named with designated initializers, which C++ accepts only in the order of the
// members they set, so every entry keeps the order de, en, fr, ru, vi, zh. This text and the next
// one begin a section title and are followed by a name, as in "Visitor - Anna" or "Operator -
// op1".
OC_PHRASE(RoomDetailsPhrases, visitor, .de = "Besucher", .en = "Visitor", .fr = "Visiteur", .ru = "Посетитель",
          .vi = "Khách truy cập", .zh = "访客")
OC_PHRASE(RoomDetailsPhrases, operatorTitle, .de = "Operator", .en = "Operator", .fr = "Opérateur", .ru = "Оператор",
          .vi = "Nhân viên", .zh = "客服")

const QString& RoomDetailsPhrases::location()
{
    return ViewCommonsPhrases::visitorLocation();
}

const QString& RoomDetailsPhrases::localTime()
{
    return ViewCommonsPhrases::localTime();
}

const QString& RoomDetailsPhrases::ip()
{
    return ViewCommonsPhrases::ip();
}

const QString& RoomDetailsPhrases::host()
{
    return ViewCommonsPhrases::host();
}

// Captions are written here without a colon and with ordinary spaces. The generator adds the colon
// and makes the spaces non-breaking, so this one ends up in the page as "Current&nbsp;page:".
OC_PHRASE(RoomDetailsPhrases, currentPage, .de = "Aktuelle Seite", .en = "Current page", .fr = "Page actuelle",
          .ru = "Текущая страница", .vi = "Trang hiện tại", .zh = "当前页面")

const QString& RoomDetailsPhrases::referrer()
{
    return ViewCommonsPhrases::referrer();
}

const QString& RoomDetailsPhrases::browser()
{
    return ViewCommonsPhrases::browser();
}

const QString& RoomDetailsPhrases::os()
{
    return ViewCommonsPhrases::os();
}

OC_PHRASE(RoomDetailsPhrases, userAgent, .de = "User-Agent", .en = "User agent", .fr = "Agent utilisateur",
          .ru = "User agent", .vi = "User agent", .zh = "用户代理")
OC_PHRASE(RoomDetailsPhrases, fullName, .de = "Vollständiger Name", .en = "Full name", .fr = "Nom complet",
          .ru = "Полное имя", .vi = "Họ tên", .zh = "全名")
OC_PHRASE(RoomDetailsPhrases, email, .de = "E-Mail", .en = "Email", .fr = "E-mail", .ru = "Эл. почта", .vi = "Email",
          .zh = "电子邮件")

const QString& RoomDetailsPhrases::departments()
{
    return ViewCommonsPhrases::departments();
}

OC_PHRASE(RoomDetailsPhrases, room, .de = "Räume", .en = "Room", .fr = "Salon", .ru = "Комнаты", .vi = "Phòng",
          .zh = "房间")
OC_PHRASE(RoomDetailsPhrases, presence, .de = "Status", .en = "Presence", .fr = "Présence", .ru = "Статус",
          .vi = "Trạng thái", .zh = "状态")
OC_PHRASE(RoomDetailsPhrases, saveAs, .de = "Speichern unter...", .en = "Save as...", .fr = "Enregistrer sous...",
          .ru = "Сохранить как...", .vi = "Lưu thành...", .zh = "另存为...")

const QString& RoomDetailsPhrases::copyToClipboard()
{
    return ViewCommonsPhrases::copyToClipboard();
}

// The context menu shows this text and the next one for actions on the whole document, whatever is
// selected; copySelectedTextToClipboard below is the entry for a selection.
OC_PHRASE(RoomDetailsPhrases, copyRoomDetailsToClipboard, .de = "Raumdetails in die Zwischenablage kopieren",
          .en = "Copy room details to clipboard", .fr = "Copier les détails du salon dans le presse-papiers",
          .ru = "Копировать сведения о комнате в буфер обмена", .vi = "Sao chép chi tiết phòng vào bộ nhớ tạm",
          .zh = "将房间详情复制到剪贴板")
OC_PHRASE(RoomDetailsPhrases, saveRoomDetailsAs, .de = "Raumdetails speichern unter...",
          .en = "Save room details as...", .fr = "Enregistrer les détails du salon sous...",
          .ru = "Сохранить сведения о комнате как...", .vi = "Lưu chi tiết phòng thành...", .zh = "将房间详情另存为...")

const QString& RoomDetailsPhrases::selectAll()
{
    return ViewCommonsPhrases::selectAll();
}

// Some of the texts from here on have a form the code depends on. The filter must keep "(*.txt)"
// in every translation, because Qt's file dialogs read the pattern from the parentheses. The last
// three are joined into one suggested file name, so the visitor and operator parts start with a
// space and each keeps its %1: "Room details of 21-03-2025." plus " Visitor - Anna." plus "
// Operators - Full op1 (op1)".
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
