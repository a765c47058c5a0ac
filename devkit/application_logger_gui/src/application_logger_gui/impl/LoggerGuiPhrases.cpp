/*
 * Defines the translated texts and maps a severity to its name. The severity names serve both the
 * clickable label and its menu, so the two agree. The functions return references, which callers
 * copy into their widgets when these are built or updated.
 */
#include "application_logger_gui/impl/LoggerGuiPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// Each entry pairs a static function declared in the header with its texts, so a new phrase needs
// both places. The texts come in German, English, French, Russian and Chinese; the settings
// widget's test expects English for Vietnamese, which has no text here. Keep the order .de, .en,
// .fr, .ru, .zh, since C++ designated initializers must follow the order in which the fields are
// declared.
OC_PHRASE(LoggerGuiPhrases, logViewer, .de = "Protokollanzeige", .en = "Log Viewer", .fr = "Visionneuse de journaux",
          .ru = "Просмотр журнала", .zh = "日志查看器")
OC_PHRASE(LoggerGuiPhrases, writeLogEventsToSystemConsole, .de = "Protokollereignisse in die Systemkonsole schreiben",
          .en = "Write log events to system console", .fr = "Écrire les événements du journal dans la console système",
          .ru = "Записывать события журнала в системную консоль", .zh = "将日志事件写入系统控制台")
OC_PHRASE(LoggerGuiPhrases, writeLogEventsToLogFile, .de = "Protokollereignisse in die Protokolldatei schreiben",
          .en = "Write log events to log file", .fr = "Écrire les événements du journal dans le fichier journal",
          .ru = "Записывать события журнала в файл журнала", .zh = "将日志事件写入日志文件")
OC_PHRASE(LoggerGuiPhrases, openLogFolder, .de = "Protokollordner öffnen", .en = "Open log folder",
          .fr = "Ouvrir le dossier des journaux", .ru = "Открыть папку журналов", .zh = "打开日志文件夹")
OC_PHRASE(LoggerGuiPhrases, enableLogEventFilter, .de = "(Platzhalterbasierten) Protokollereignisfilter aktivieren:",
          .en = "Enable (wildcard-based) log event filter:",
          .fr = "Activer le filtre d'événements du journal (à caractères génériques) :",
          .ru = "Включить фильтр событий журнала (по шаблонам):", .zh = "启用（基于通配符的）日志事件过滤器：")
OC_PHRASE(LoggerGuiPhrases, logSeverity, .de = "Protokollstufe:", .en = "Log severity:",
          .fr = "Niveau de journalisation :", .ru = "Уровень журналирования:", .zh = "日志级别：")
OC_PHRASE(LoggerGuiPhrases, maxSizeOfLogFileInMb, .de = "Maximale Größe der Protokolldatei in MB:",
          .en = "Max size of log file in MB:", .fr = "Taille maximale du fichier journal en Mo :",
          .ru = "Максимальный размер файла журнала в МБ:", .zh = "日志文件最大大小（MB）：")
OC_PHRASE(LoggerGuiPhrases, maxNumberOfLogFiles, .de = "Maximale Anzahl der Protokolldateien:",
          .en = "Max number of log files", .fr = "Nombre maximal de fichiers journaux :",
          .ru = "Максимальное количество файлов журнала:", .zh = "日志文件最大数量：")
OC_PHRASE(LoggerGuiPhrases, fatal, .de = "Schwerwiegend", .en = "Fatal", .fr = "Fatal", .ru = "Фатальная ошибка",
          .zh = "致命")
OC_PHRASE(LoggerGuiPhrases, critical, .de = "Kritisch", .en = "Critical", .fr = "Critique", .ru = "Критическая ошибка",
          .zh = "严重")
OC_PHRASE(LoggerGuiPhrases, warning, .de = "Warnung", .en = "Warning", .fr = "Avertissement", .ru = "Предупреждение",
          .zh = "警告")
OC_PHRASE(LoggerGuiPhrases, info, .de = "Info", .en = "Info", .fr = "Info", .ru = "Информация", .zh = "信息")
OC_PHRASE(LoggerGuiPhrases, debug, .de = "Debug", .en = "Debug", .fr = "Débogage", .ru = "Отладка", .zh = "调试")

const QString& LoggerGuiPhrases::severityName(LogSeverity severity)
{
    // A new severity needs a case here as well as a phrase above; without the case its label and
    // its menu entry would have no text. In English the value Info, for example, leads to info()
    // and so to "Info".
    switch (severity.value()) {
    case LogSeverity::Fatal:
        return fatal();
    case LogSeverity::Critical:
        return critical();
    case LogSeverity::Warning:
        return warning();
    case LogSeverity::Info:
        return info();
    case LogSeverity::Debug:
        return debug();
    }
    // Reached by a value that matches no case. It is static because a reference to an ordinary
    // local string would dangle after the return.
    static const QString empty;
    return empty;
}
