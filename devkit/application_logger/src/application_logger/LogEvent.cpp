#include "application_logger/LogEvent.h"

#include <QDateTime>
#include <QHash>

#include <limits>

namespace log_event_cpp {

// Undoes the escaping that the quoting debug stream applies to strings.
QString unescapeMessage(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString result = text;
    result.replace(QLatin1String("\\r\\n"), QLatin1String("\r\n"));
    result.replace(QLatin1String("\\r"), QLatin1String("\r\n"));
    result.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    result.replace(QLatin1String("\\t"), QLatin1String("\t"));
    result.replace(QLatin1String("\\\""), QLatin1String("\""));
    return result;
}

// Every line break of a message (CR LF, CR or LF) becomes CR LF followed by
// an indent, so that each continuation line starts with a blank while every
// entry starts with its time: text from outside cannot forge an entry.
QString indentedContinuationLines(const QString& message)
{
    static const QLatin1String continuation("\r\n    ");
    // Most messages are one line: they stay as they are, uncopied.
    if (!message.contains(QLatin1Char('\n')) && !message.contains(QLatin1Char('\r')))
        return message;
    QString result;
    result.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < message.size() && message.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += continuation;
        } else if (c == QLatin1Char('\n')) {
            result += continuation;
        } else {
            result += c;
        }
    }
    return result;
}

QString fromUtf8OrEmpty(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

const QString kNetworkErrorPrefix = QStringLiteral("NETWORK_ERROR:");

// Whether text holds a "[pre]" or "[/pre]" marker; looked for from each "[",
// which is quicker than a search for the whole markers in long lines.
bool containsPreMarker(QStringView text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('[')); at >= 0; at = text.indexOf(QLatin1Char('['), at + 1)) {
        const QStringView rest = text.mid(at);
        if (rest.startsWith(QLatin1String("[pre]")) || rest.startsWith(QLatin1String("[/pre]")))
            return true;
    }
    return false;
}

// What the text of an entry is built from, worked out once for each thread.
// A thread's caches are destroyed when it ends, the main thread's as the
// process exits and before the static objects, whose destructors may still
// log: from then on the thread works every text out anew.
struct TextCaches
{
    // A program logs from a few hundred functions.
    QHash<QString, QString> shortNameBySignature;
    // Time zones differ from UTC by whole seconds: the hours, minutes and
    // seconds change once per second.
    qint64 second = std::numeric_limits<qint64>::min();
    QString secondText;

    ~TextCaches();
};

// Trivially destructible, so it stays readable for the whole life of its
// thread.
thread_local bool t_textCachesGone = false;

TextCaches::~TextCaches()
{
    t_textCachesGone = true;
}

// This thread's caches; null once they are gone.
TextCaches* textCaches()
{
    if (t_textCachesGone)
        return nullptr;
    thread_local TextCaches t_caches;
    return &t_caches;
}

QString secondText(qint64 second)
{
    return QDateTime::fromMSecsSinceEpoch(second * 1000).toLocalTime().toString(QStringLiteral("hh:mm:ss:"));
}

} // namespace log_event_cpp

LogEvent::LogEvent(LogSeverity severity, const QString& category, const QString& file,
                   const QString& function, int line, int version, const QString& message,
                   qint64 timestamp)
    : m_isNull(false)
    , m_severity(severity)
    , m_category(category)
    , m_file(file)
    , m_function(function)
    , m_line(line)
    , m_version(version)
    , m_message(message)
    , m_timestamp(timestamp)
{
}

LogEvent LogEvent::fromMessage(QtMsgType type, const QMessageLogContext& context,
                               const QString& text)
{
    using namespace log_event_cpp;
    return LogEvent(LogSeverity::fromQtMsgType(type), fromUtf8OrEmpty(context.category),
                    fromUtf8OrEmpty(context.file), fromUtf8OrEmpty(context.function),
                    context.line, context.version, unescapeMessage(text),
                    QDateTime::currentMSecsSinceEpoch());
}

const QString& LogEvent::shortMethodName() const
{
    using namespace log_event_cpp;
    if (m_shortMethodName.isEmpty()) {
        TextCaches* caches = textCaches();
        if (caches == nullptr) {
            m_shortMethodName = shortMethodNameFromSignature(m_function);
            return m_shortMethodName;
        }
        const auto known = caches->shortNameBySignature.constFind(m_function);
        if (known != caches->shortNameBySignature.constEnd()) {
            m_shortMethodName = known.value();
        } else {
            m_shortMethodName = shortMethodNameFromSignature(m_function);
            if (caches->shortNameBySignature.size() >= 4096)
                caches->shortNameBySignature.clear();
            caches->shortNameBySignature.insert(m_function, m_shortMethodName);
        }
    }
    return m_shortMethodName;
}

// The local time of the event as "hh:mm:ss:zzz".
QString LogEvent::timeText() const
{
    using namespace log_event_cpp;
    const qint64 millis = m_timestamp % 1000 < 0 ? m_timestamp % 1000 + 1000 : m_timestamp % 1000;
    const qint64 second = (m_timestamp - millis) / 1000;
    QString text;
    if (TextCaches* caches = textCaches()) {
        if (second != caches->second) {
            caches->secondText = secondText(second);
            caches->second = second;
        }
        text = caches->secondText;
    } else {
        text = secondText(second);
    }
    text += QLatin1Char(char('0' + millis / 100));
    text += QLatin1Char(char('0' + millis / 10 % 10));
    text += QLatin1Char(char('0' + millis % 10));
    return text;
}

const QByteArray& LogEvent::text() const
{
    using namespace log_event_cpp;
    if (m_text.isEmpty()) {
        // Built in one buffer: the message may be long and is copied once.
        const QString time = timeText();
        const QString severity = m_severity.name().toUpper();
        const QString& method = shortMethodName();
        const QString lineNumber = QString::number(m_line);
        const QString message = indentedContinuationLines(m_message);
        QString line;
        line.reserve(time.size() + severity.size() + method.size() + lineNumber.size() + message.size() + 6);
        line += time;
        line += QLatin1Char(' ');
        line += severity;
        line += QLatin1Char(' ');
        line += method;
        line += QLatin1Char(':');
        line += lineNumber;
        line += QLatin1String(" - ");
        line += message;
        if (containsPreMarker(line)) {
            line.remove(QLatin1String("[pre]"));
            line.remove(QLatin1String("[/pre]"));
        }
        m_text = line.toUtf8();
    }
    return m_text;
}

QString LogEvent::htmlMessage() const
{
    using namespace log_event_cpp;
    QString message = m_message.toHtmlEscaped();
    if (message.startsWith(kNetworkErrorPrefix)) {
        message.replace(0, kNetworkErrorPrefix.size(),
                        QLatin1String("<span style=\"color:#800060; font-weight: bold;\">")
                            + kNetworkErrorPrefix + QLatin1String("</span>"));
    }
    message.replace(
        QLatin1String("[pre]"),
        QLatin1String("<pre style=\"color: #700000; font-family: courier, serif; font-size: 9pt;\">"));
    message.replace(QLatin1String("[/pre]"), QLatin1String("</pre>"));
    return message;
}

const QString& LogEvent::html() const
{
    if (m_html.isEmpty()) {
        m_html = QLatin1String("<font style=\"color: #204080;\">") + timeText()
            + QLatin1String("</font>") + QLatin1String(" <span style=\"")
            + severityStyle(m_severity) + QLatin1String("\">&#160;")
            + m_severity.name().toUpper() + QLatin1String("&#160;</span> ")
            + QLatin1String(" <b>") + shortMethodName() + QLatin1Char(':')
            + QString::number(m_line) + QLatin1String("</b> - ") + htmlMessage();
    }
    return m_html;
}

QString LogEvent::shortMethodNameFromSignature(const QString& signature)
{
    QString name = signature;
    const qsizetype parenthesis = name.lastIndexOf(QLatin1Char('('));
    if (parenthesis >= 0)
        name.truncate(parenthesis);
    const QLatin1String thiscall(" __thiscall ");
    const qsizetype thiscallAt = name.indexOf(thiscall);
    if (thiscallAt >= 0)
        name.remove(thiscallAt, thiscall.size() - 1);
    if (name.startsWith(QLatin1String("void ")))
        name.remove(0, 5);
    const QStringList parts = name.split(QLatin1String("::"), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        return parts.at(parts.size() - 2) + QLatin1String("::") + parts.last();
    if (parts.size() == 1)
        return parts.first();
    return QString();
}

QString LogEvent::severityStyle(LogSeverity severity)
{
    switch (severity.value()) {
    case LogSeverity::Fatal:
    case LogSeverity::Critical: return QStringLiteral("color: yellow; background-color: red");
    case LogSeverity::Warning: return QStringLiteral("color: red; background-color: yellow;");
    case LogSeverity::Info: return QStringLiteral("color: blue;");
    case LogSeverity::Debug: return QStringLiteral("color: green;");
    }
    return QStringLiteral("color: red;");
}
