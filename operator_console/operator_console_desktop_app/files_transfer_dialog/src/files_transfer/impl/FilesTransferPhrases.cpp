/*
 * Supplies the user-visible texts of the files transfer window in the display language. Each
 * method keeps its own function-local static Tr, built on the first call, and returns by reference
 * what its text() yields. Texts with %1 or %2 are templates that the caller fills with
 * QString::arg, so a translation must keep the same markers, though the words around them may
 * move. Texts without markers are used as they stand, as a state, a command, a reason or a part of
 * the window title.
 */
#include "files_transfer/impl/FilesTransferPhrases.h"

#include "internationalization/Tr.h"

// Entries stand in the order English, Russian, German, French, Chinese;
// other display languages get the English text.

namespace files_transfer_dialog_impl {

// Shown for a new record too, since Queued is the status a FileTransferInfo starts with.
const QString& FilesTransferPhrases::queued()
{
    static const Tr tr({
        {Tr::English, "Queued"},
        {Tr::Russian, "В очереди"},
        {Tr::German, "In Warteschlange"},
        {Tr::French, "En attente"},
        {Tr::Chinese, "排队中"},
    });
    return tr.text();
}

// arg() returns a new string, so filling this shared template leaves its markers in place for the
// next call.
const QString& FilesTransferPhrases::sentOf()
{
    // %1 is the sent size and %2 the total, both already formatted with their units: 1.50KB and
    // 10.2KB give "Sent 1.50KB of 10.2KB" and, in German, "1.50KB von 10.2KB gesendet".
    static const Tr tr({
        {Tr::English, "Sent %1 of %2"},
        {Tr::Russian, "Отправлено %1 из %2"},
        {Tr::German, "%1 von %2 gesendet"},
        {Tr::French, "%1 envoyés sur %2"},
        {Tr::Chinese, "已发送 %1 / %2"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::failed()
{
    // %1 takes the record's error string, which can itself be a phrase from here: with
    // fileNotFound() the row reads "Failed: File not found."
    static const Tr tr({
        {Tr::English, "Failed: %1"},
        {Tr::Russian, "Ошибка: %1"},
        {Tr::German, "Fehlgeschlagen: %1"},
        {Tr::French, "Échec : %1"},
        {Tr::Chinese, "失败：%1"},
    });
    return tr.text();
}

// The state, not the command: terminate() holds the action's text. A translation needs both forms,
// as in German "Abgebrochen" here and "Abbrechen" there.
const QString& FilesTransferPhrases::terminated()
{
    static const Tr tr({
        {Tr::English, "Terminated"},
        {Tr::Russian, "Прервано"},
        {Tr::German, "Abgebrochen"},
        {Tr::French, "Interrompu"},
        {Tr::Chinese, "已终止"},
    });
    return tr.text();
}

// FilesTransferInfoPool takes a record off its list in the same call that sets it to Completed, so
// this text belongs to a record that is already leaving.
const QString& FilesTransferPhrases::completed()
{
    static const Tr tr({
        {Tr::English, "Completed"},
        {Tr::Russian, "Завершено"},
        {Tr::German, "Abgeschlossen"},
        {Tr::French, "Terminé"},
        {Tr::Chinese, "已完成"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::unknown()
{
    // The fallback of FileTransferInfo::currentStatusString for a status value that none of its
    // cases covers.
    static const Tr tr({
        {Tr::English, "Unknown"},
        {Tr::Russian, "Неизвестно"},
        {Tr::German, "Unbekannt"},
        {Tr::French, "Inconnu"},
        {Tr::Chinese, "未知"},
    });
    return tr.text();
}

// Stored as a record's error string when its file is missing on disk. It is a full sentence with
// its own full stop because it follows the prefix of failed().
const QString& FilesTransferPhrases::fileNotFound()
{
    static const Tr tr({
        {Tr::English, "File not found."},
        {Tr::Russian, "Файл не найден."},
        {Tr::German, "Datei nicht gefunden."},
        {Tr::French, "Fichier introuvable."},
        {Tr::Chinese, "找不到文件。"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::fileTooLong()
{
    // %1 is the file's actual size and %2 the limit, both formatted by the pool's checkFile. The
    // finished text is stored in the record, so it keeps the language it was filled in, and is
    // later put into failed() as its %1.
    static const Tr tr({
        {Tr::English, "File too long: %1. File length should not exceed %2."},
        {Tr::Russian, "Файл слишком большой: %1. Размер файла не должен превышать %2."},
        {Tr::German, "Datei zu groß: %1. Die Dateigröße darf %2 nicht überschreiten."},
        {Tr::French, "Fichier trop volumineux : %1. La taille du fichier ne doit pas dépasser %2."},
        {Tr::Chinese, "文件过大：%1。文件大小不应超过 %2。"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::inviteVisitorFirst()
{
    static const Tr tr({
        {Tr::English, "Cannot transfer file. Invite a visitor first."},
        {Tr::Russian, "Невозможно передать файл. Сначала пригласите посетителя."},
        {Tr::German, "Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein."},
        {Tr::French, "Impossible de transférer le fichier. Invitez d'abord un visiteur."},
        {Tr::Chinese, "无法传输文件。请先邀请访客。"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::networkProfileNotReady()
{
    // One text for all five languages, so this reason reads the same whatever the display language
    // is.
    static const Tr tr({
        {Tr::English, "NetworkProfile is not ready."},
        {Tr::Russian, "NetworkProfile is not ready."},
        {Tr::German, "NetworkProfile is not ready."},
        {Tr::French, "NetworkProfile is not ready."},
        {Tr::Chinese, "NetworkProfile is not ready."},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::cannotOpenFile()
{
    static const Tr tr({
        {Tr::English, "Cannot open file for reading."},
        {Tr::Russian, "Невозможно открыть файл для чтения."},
        {Tr::German, "Datei kann nicht zum Lesen geöffnet werden."},
        {Tr::French, "Impossible d'ouvrir le fichier en lecture."},
        {Tr::Chinese, "无法打开文件进行读取。"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::fileTransferError()
{
    // Has no marker: the text ends in a space, or in Chinese in a full-width colon, so that a
    // detail can be appended directly. A translation that drops this ending would run into the
    // detail.
    static const Tr tr({
        {Tr::English, "File transfer error: "},
        {Tr::Russian, "Ошибка передачи файла: "},
        {Tr::German, "Fehler bei der Dateiübertragung: "},
        {Tr::French, "Erreur de transfert de fichier : "},
        {Tr::Chinese, "文件传输错误："},
    });
    return tr.text();
}

// Used in two places, as the first part of the window title and as the tooltip of the files
// transfer button, so a change shows in both.
const QString& FilesTransferPhrases::filesTransferManager()
{
    static const Tr tr({
        {Tr::English, "Files transfer manager"},
        {Tr::Russian, "Менеджер передачи файлов"},
        {Tr::German, "Dateiübertragungs-Manager"},
        {Tr::French, "Gestionnaire de transfert de fichiers"},
        {Tr::Chinese, "文件传输管理器"},
    });
    return tr.text();
}

// The last part of the window title, after the profile name; identical in each language.
const QString& FilesTransferPhrases::operatorConsole()
{
    static const Tr tr({
        {Tr::English, "Operator Console"},
        {Tr::Russian, "Operator Console"},
        {Tr::German, "Operator Console"},
        {Tr::French, "Operator Console"},
        {Tr::Chinese, "Operator Console"},
    });
    return tr.text();
}

// Read once, when Actions builds its QAction, which keeps its own copy of the text; the same holds
// for the other four commands.
const QString& FilesTransferPhrases::terminate()
{
    static const Tr tr({
        {Tr::English, "Terminate"},
        {Tr::Russian, "Прервать"},
        {Tr::German, "Abbrechen"},
        {Tr::French, "Interrompre"},
        {Tr::Chinese, "终止"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::repeat()
{
    static const Tr tr({
        {Tr::English, "Repeat"},
        {Tr::Russian, "Повторить"},
        {Tr::German, "Wiederholen"},
        {Tr::French, "Répéter"},
        {Tr::Chinese, "重试"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::terminateAllTransfers()
{
    static const Tr tr({
        {Tr::English, "Terminate All Transfers"},
        {Tr::Russian, "Прервать все передачи"},
        {Tr::German, "Alle Übertragungen abbrechen"},
        {Tr::French, "Interrompre tous les transferts"},
        {Tr::Chinese, "终止所有传输"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::openFileLocation()
{
    static const Tr tr({
        {Tr::English, "Open File Location"},
        {Tr::Russian, "Открыть папку с файлом"},
        {Tr::German, "Dateispeicherort öffnen"},
        {Tr::French, "Ouvrir l'emplacement du fichier"},
        {Tr::Chinese, "打开文件位置"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::remove()
{
    static const Tr tr({
        {Tr::English, "Remove"},
        {Tr::Russian, "Удалить"},
        {Tr::German, "Entfernen"},
        {Tr::French, "Supprimer"},
        {Tr::Chinese, "移除"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::room()
{
    static const Tr tr({
        {Tr::English, "Room"},
        {Tr::Russian, "Комната"},
        {Tr::German, "Raum"},
        {Tr::French, "Salon"},
        {Tr::Chinese, "房间"},
    });
    return tr.text();
}

const QString& FilesTransferPhrases::invalidRoom()
{
    static const Tr tr({
        {Tr::English, "Invalid Room"},
        {Tr::Russian, "Неверная комната"},
        {Tr::German, "Ungültiger Raum"},
        {Tr::French, "Salon non valide"},
        {Tr::Chinese, "无效房间"},
    });
    return tr.text();
}

} // namespace files_transfer_dialog_impl
