/*
 * Supplies the texts of the logger's user interface in English, Russian, Chinese, German and
 * French. Each phrase function holds its own table in a static Tr and returns what tr.text() gives
 * at the time of the call. severityName chooses among the severity phrases by value. A further
 * language needs an entry in each table.
 */
#include "LoggerGuiPhrases.h"

#include "internationalization/Tr.h"

const QString& LoggerGuiPhrases::logViewer()
{
    // Built on the first call only, and C++ makes other threads wait while that happens. Being
    // static, tr also outlives the call, which matters because the function returns a reference
    // and not a copy.
    static const Tr tr({
        {Tr::English, "Log Viewer"},
        {Tr::Russian, "Просмотр журнала"},
        {Tr::Chinese, "日志查看器"},
        {Tr::German, "Protokollanzeige"},
        {Tr::French, "Visionneuse de journaux"},
    });
    return tr.text();
}

// The non-English texts stand in the source as plain characters, so the file has to be saved in
// the encoding the compiler expects.
const QString& LoggerGuiPhrases::writeLogEventsToSystemConsole()
{
    static const Tr tr({
        {Tr::English, "Write log events to system console"},
        {Tr::Russian, "Записывать события журнала в системную консоль"},
        {Tr::Chinese, "将日志事件写入系统控制台"},
        {Tr::German, "Protokollereignisse in die Systemkonsole schreiben"},
        {Tr::French, "Écrire les événements du journal dans la console système"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::writeLogEventsToLogFile()
{
    static const Tr tr({
        {Tr::English, "Write log events to log file"},
        {Tr::Russian, "Записывать события журнала в файл журнала"},
        {Tr::Chinese, "将日志事件写入日志文件"},
        {Tr::German, "Protokollereignisse in die Protokolldatei schreiben"},
        {Tr::French, "Écrire les événements du journal dans le fichier journal"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::openLogFolder()
{
    static const Tr tr({
        {Tr::English, "Open log folder"},
        {Tr::Russian, "Открыть папку журналов"},
        {Tr::Chinese, "打开日志文件夹"},
        {Tr::German, "Protokollordner öffnen"},
        {Tr::French, "Ouvrir le dossier des journaux"},
    });
    return tr.text();
}

// The colon is part of the text in each language, so the caller must not add one.
const QString& LoggerGuiPhrases::enableLogEventFilter()
{
    static const Tr tr({
        {Tr::English, "Enable (wildcard-based) log event filter:"},
        {Tr::Russian, "Включить фильтр событий журнала (по шаблонам):"},
        {Tr::Chinese, "启用（基于通配符的）日志事件过滤器："},
        {Tr::German, "(Platzhalterbasierten) Protokollereignisfilter aktivieren:"},
        {Tr::French, "Activer le filtre d'événements du journal (à caractères génériques) :"},
    });
    return tr.text();
}

// French sets a space before the colon, which is why the punctuation is translated along with the
// words.
const QString& LoggerGuiPhrases::logSeverity()
{
    static const Tr tr({
        {Tr::English, "Log severity:"},
        {Tr::Russian, "Уровень журналирования:"},
        {Tr::Chinese, "日志级别："},
        {Tr::German, "Protokollstufe:"},
        {Tr::French, "Niveau de journalisation :"},
    });
    return tr.text();
}

// The unit is translated too, MB in English but Mo in French, so it can't be added from outside as
// a fixed text.
const QString& LoggerGuiPhrases::maxSizeOfLogFileInMb()
{
    static const Tr tr({
        {Tr::English, "Max size of log file in MB:"},
        {Tr::Russian, "Максимальный размер файла журнала в МБ:"},
        {Tr::Chinese, "日志文件最大大小（MB）："},
        {Tr::German, "Maximale Größe der Protokolldatei in MB:"},
        {Tr::French, "Taille maximale du fichier journal en Mo :"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::maxNumberOfLogFiles()
{
    static const Tr tr({
        {Tr::English, "Max number of log files"},
        {Tr::Russian, "Максимальное количество файлов журнала:"},
        {Tr::Chinese, "日志文件最大数量："},
        {Tr::German, "Maximale Anzahl der Protokolldateien:"},
        {Tr::French, "Nombre maximal de fichiers journaux :"},
    });
    return tr.text();
}

// This and the four phrases after it are the names severityName returns. An entry is written out
// even where a language shares the English word, as French does here.
const QString& LoggerGuiPhrases::fatal()
{
    static const Tr tr({
        {Tr::English, "Fatal"},
        {Tr::Russian, "Фатальная ошибка"},
        {Tr::Chinese, "致命"},
        {Tr::German, "Schwerwiegend"},
        {Tr::French, "Fatal"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::critical()
{
    static const Tr tr({
        {Tr::English, "Critical"},
        {Tr::Russian, "Критическая ошибка"},
        {Tr::Chinese, "严重"},
        {Tr::German, "Kritisch"},
        {Tr::French, "Critique"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::warning()
{
    static const Tr tr({
        {Tr::English, "Warning"},
        {Tr::Russian, "Предупреждение"},
        {Tr::Chinese, "警告"},
        {Tr::German, "Warnung"},
        {Tr::French, "Avertissement"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::info()
{
    static const Tr tr({
        {Tr::English, "Info"},
        {Tr::Russian, "Информация"},
        {Tr::Chinese, "信息"},
        {Tr::German, "Info"},
        {Tr::French, "Info"},
    });
    return tr.text();
}

const QString& LoggerGuiPhrases::debug()
{
    static const Tr tr({
        {Tr::English, "Debug"},
        {Tr::Russian, "Отладка"},
        {Tr::Chinese, "调试"},
        {Tr::German, "Debug"},
        {Tr::French, "Débogage"},
    });
    return tr.text();
}

// Calls the phrase function anew each time and so keeps no text of its own. A new severity needs
// both a phrase and a case here, or its name comes out empty.
const QString& LoggerGuiPhrases::severityName(LogSeverity severity)
{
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
    // Reached for a value outside the five cases. It is static because a reference is returned: a
    // local string would be gone by the time the caller reads it.
    static const QString empty;
    return empty;
}
