/*
 * Defines the window's texts, one OC_PHRASE entry for each accessor the class declares, with
 * German, English, French, Russian and Chinese wording side by side. Some texts are complete
 * labels or messages, others are patterns whose %1 and %2 the caller fills in, and one is a prefix
 * to which the caller appends. Error texts are used in two steps: FilesTransferManager stores one
 * of them in a record, and the row's status line puts it into the "failed" pattern. A new text
 * needs both its declaration in the header and its entry here, or the program does not link.
 */
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace files_transfer_dialog_impl {

// Translations of a pattern must keep the same markers with the same meaning, since the caller's
// arguments do not depend on the language: in "sentOf" %1 is the part sent and %2 the whole, so 3
// and 10 give "Sent 3 of 10". "failed" takes the stored error as %1, which makes "Failed:
// NetworkProfile is not ready." out of two entries. "fileTransferError" ends with its separator,
// because the error description follows directly; the Chinese text has a full-width colon and no
// space there. "networkProfileNotReady" and "operatorConsole" read the same in all five languages.
OC_PHRASE(FilesTransferPhrases, queued, .de = "In Warteschlange", .en = "Queued", .fr = "En attente", .ru = "В очереди",
          .zh = "排队中")
OC_PHRASE(FilesTransferPhrases, sentOf, .de = "%1 von %2 gesendet", .en = "Sent %1 of %2", .fr = "%1 envoyés sur %2",
          .ru = "Отправлено %1 из %2", .zh = "已发送 %1 / %2")
OC_PHRASE(FilesTransferPhrases, failed, .de = "Fehlgeschlagen: %1", .en = "Failed: %1", .fr = "Échec : %1",
          .ru = "Ошибка: %1", .zh = "失败：%1")
OC_PHRASE(FilesTransferPhrases, terminated, .de = "Abgebrochen", .en = "Terminated", .fr = "Interrompu",
          .ru = "Прервано", .zh = "已终止")
OC_PHRASE(FilesTransferPhrases, completed, .de = "Abgeschlossen", .en = "Completed", .fr = "Terminé", .ru = "Завершено",
          .zh = "已完成")
OC_PHRASE(FilesTransferPhrases, unknown, .de = "Unbekannt", .en = "Unknown", .fr = "Inconnu", .ru = "Неизвестно",
          .zh = "未知")
OC_PHRASE(FilesTransferPhrases, fileNotFound, .de = "Datei nicht gefunden.", .en = "File not found.",
          .fr = "Fichier introuvable.", .ru = "Файл не найден.", .zh = "找不到文件。")
OC_PHRASE(FilesTransferPhrases, fileTooLong, .de = "Datei zu groß: %1. Die Dateigröße darf %2 nicht überschreiten.",
          .en = "File too long: %1. File length should not exceed %2.",
          .fr = "Fichier trop volumineux : %1. La taille du fichier ne doit pas dépasser %2.",
          .ru = "Файл слишком большой: %1. Размер файла не должен превышать %2.", .zh = "文件过大：%1。文件大小不应超过 %2。")
OC_PHRASE(FilesTransferPhrases, inviteVisitorFirst,
          .de = "Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein.",
          .en = "Cannot transfer file. Invite a visitor first.",
          .fr = "Impossible de transférer le fichier. Invitez d'abord un visiteur.",
          .ru = "Невозможно передать файл. Сначала пригласите посетителя.", .zh = "无法传输文件。请先邀请访客。")
OC_PHRASE(FilesTransferPhrases, networkProfileNotReady, .de = "NetworkProfile is not ready.",
          .en = "NetworkProfile is not ready.", .fr = "NetworkProfile is not ready.",
          .ru = "NetworkProfile is not ready.", .zh = "NetworkProfile is not ready.")
OC_PHRASE(FilesTransferPhrases, cannotOpenFile, .de = "Datei kann nicht zum Lesen geöffnet werden.",
          .en = "Cannot open file for reading.", .fr = "Impossible d'ouvrir le fichier en lecture.",
          .ru = "Невозможно открыть файл для чтения.", .zh = "无法打开文件进行读取。")
OC_PHRASE(FilesTransferPhrases, fileTransferError, .de = "Fehler bei der Dateiübertragung: ",
          .en = "File transfer error: ", .fr = "Erreur de transfert de fichier : ", .ru = "Ошибка передачи файла: ",
          .zh = "文件传输错误：")
OC_PHRASE(FilesTransferPhrases, filesTransferManager, .de = "Dateiübertragungs-Manager", .en = "Files transfer manager",
          .fr = "Gestionnaire de transfert de fichiers", .ru = "Менеджер передачи файлов", .zh = "文件传输管理器")
OC_PHRASE(FilesTransferPhrases, operatorConsole, .de = "Operator Console", .en = "Operator Console",
          .fr = "Operator Console", .ru = "Operator Console", .zh = "Operator Console")
OC_PHRASE(FilesTransferPhrases, terminate, .de = "Abbrechen", .en = "Terminate", .fr = "Interrompre", .ru = "Прервать",
          .zh = "终止")
OC_PHRASE(FilesTransferPhrases, repeat, .de = "Wiederholen", .en = "Repeat", .fr = "Répéter", .ru = "Повторить",
          .zh = "重试")
OC_PHRASE(FilesTransferPhrases, terminateAllTransfers, .de = "Alle Übertragungen abbrechen",
          .en = "Terminate All Transfers", .fr = "Interrompre tous les transferts", .ru = "Прервать все передачи",
          .zh = "终止所有传输")
OC_PHRASE(FilesTransferPhrases, openFileLocation, .de = "Dateispeicherort öffnen", .en = "Open File Location",
          .fr = "Ouvrir l'emplacement du fichier", .ru = "Открыть папку с файлом", .zh = "打开文件位置")
OC_PHRASE(FilesTransferPhrases, remove, .de = "Entfernen", .en = "Remove", .fr = "Supprimer", .ru = "Удалить",
          .zh = "移除")
OC_PHRASE(FilesTransferPhrases, room, .de = "Raum", .en = "Room", .fr = "Salon", .ru = "Комната", .zh = "房间")
OC_PHRASE(FilesTransferPhrases, invalidRoom, .de = "Ungültiger Raum", .en = "Invalid Room", .fr = "Salon non valide",
          .ru = "Неверная комната", .zh = "无效房间")

} // namespace files_transfer_dialog_impl
