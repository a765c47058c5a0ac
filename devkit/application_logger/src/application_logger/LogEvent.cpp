#include "application_logger/LogEvent.h"

#include <QDateTime>
#include <QHash>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <atomic>
#include <limits>
#include <memory>
#include <optional>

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

const QString kNetworkErrorPrefix = QStringLiteral("NETWORK_ERROR:");

// Whether a "[pre]" or "[/pre]" marker begins at the index at of text.
// Compared character by character: brackets are common in log lines (every
// data frame's line has one), markers rare.
bool isPreMarkerAt(QStringView text, qsizetype at)
{
    const auto isAt = [text, at](QLatin1StringView marker) {
        if (text.size() - at < marker.size())
            return false;
        for (qsizetype i = 0; i < marker.size(); ++i) {
            if (text[at + i] != QLatin1Char(marker[i]))
                return false;
        }
        return true;
    };
    return isAt(QLatin1StringView("[pre]")) || isAt(QLatin1StringView("[/pre]"));
}

// Whether text holds a "[pre]" or "[/pre]" marker; looked for from each "[",
// which is quicker than a search for the whole markers in long lines.
bool containsPreMarker(QStringView text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('[')); at >= 0; at = text.indexOf(QLatin1Char('['), at + 1)) {
        if (isPreMarkerAt(text, at))
            return true;
    }
    return false;
}

// The texts of one message context: its file, function and category names,
// and the function's short name with its size in a text line. The names are
// nearly always string literals; an entry keeps their bytes, so that a
// place now holding other text is told apart.
struct ContextTexts
{
    const char* file = nullptr;
    const char* function = nullptr;
    const char* category = nullptr;
    QByteArray fileBytes;
    QByteArray functionBytes;
    QByteArray categoryBytes;
    QString fileText;
    QString functionText;
    QString categoryText;
    QString shortName;
    qsizetype shortNameSize = LogEvent::TextParts::kUncounted;
    bool isSet = false;
};

// What the text of an entry is built from, worked out once for each thread.
// A thread's caches are destroyed when it ends, the main thread's as the
// process exits and before the static objects, whose destructors may still
// log: from then on the thread works every text out anew.
struct TextCaches
{
    // A program logs from a few hundred places: the contexts are found by
    // their names' addresses in a table of that size, one look a message; a
    // context whose slot another one took is worked out again.
    static constexpr quint64 kContextSlots = 512;
    std::unique_ptr<ContextTexts[]> contexts;
    // The short names of events made from their parts.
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

qsizetype plainUtf8Size(QStringView text, bool* backslash = nullptr);

// Whether name, which may be null, still holds the bytes kept of it.
bool holdsBytes(const char* name, const QByteArray& bytes)
{
    return name == nullptr || qstrcmp(bytes.constData(), name) == 0;
}

void setContextTexts(ContextTexts& texts, const QMessageLogContext& context)
{
    texts.file = context.file;
    texts.function = context.function;
    texts.category = context.category;
    texts.fileBytes = QByteArray(context.file);
    texts.functionBytes = QByteArray(context.function);
    texts.categoryBytes = QByteArray(context.category);
    texts.fileText = QString::fromUtf8(context.file);
    texts.functionText = QString::fromUtf8(context.function);
    texts.categoryText = QString::fromUtf8(context.category);
    texts.shortName = LogEvent::shortMethodNameFromSignature(texts.functionText);
    texts.shortNameSize = plainUtf8Size(texts.shortName);
    texts.isSet = true;
}

// The texts of the context from this thread's table; null once it is gone.
const ContextTexts* contextTexts(const QMessageLogContext& context)
{
    TextCaches* caches = textCaches();
    if (caches == nullptr)
        return nullptr;
    if (!caches->contexts)
        caches->contexts.reset(new ContextTexts[TextCaches::kContextSlots]);
    const quint64 mixed = quint64(quintptr(context.function)) * 0x9e3779b97f4a7c15ULL
        ^ quint64(quintptr(context.file)) * 0xc2b2ae3d27d4eb4fULL
        ^ quint64(quintptr(context.category)) * 0x165667b19e3779f9ULL;
    ContextTexts& texts = caches->contexts[(mixed >> 32) % TextCaches::kContextSlots];
    if (!texts.isSet || texts.function != context.function || texts.file != context.file
        || texts.category != context.category || !holdsBytes(context.function, texts.functionBytes)
        || !holdsBytes(context.file, texts.fileBytes) || !holdsBytes(context.category, texts.categoryBytes)) {
        setContextTexts(texts, context);
    }
    return &texts;
}

QString secondText(qint64 second)
{
    return QDateTime::fromMSecsSinceEpoch(second * 1000).toLocalTime().toString(QStringLiteral("hh:mm:ss:"));
}

qint64 millisOf(qint64 timestamp)
{
    const qint64 millis = timestamp % 1000;
    return millis < 0 ? millis + 1000 : millis;
}

// Appends the "zzz" of the timestamp.
void appendMillis(QString& text, qint64 timestamp)
{
    const qint64 millis = millisOf(timestamp);
    text += QLatin1Char(char('0' + millis / 100));
    text += QLatin1Char(char('0' + millis / 10 % 10));
    text += QLatin1Char(char('0' + millis % 10));
}

#if defined(__SSE2__)
// Where the eight characters need no closer look: plain ASCII from the blank
// up, and neither "[" (a marker may begin there) nor a backslash.
Q_ALWAYS_INLINE __m128i plainCharacters(__m128i block)
{
    const __m128i ascii = _mm_and_si128(_mm_cmpgt_epi16(block, _mm_set1_epi16(0x1f)),
                                        _mm_cmplt_epi16(block, _mm_set1_epi16(0x80)));
    const __m128i looked = _mm_or_si128(_mm_cmpeq_epi16(block, _mm_set1_epi16('[')),
                                        _mm_cmpeq_epi16(block, _mm_set1_epi16('\\')));
    return _mm_andnot_si128(looked, ascii);
}
#endif

// The size of text in UTF-8 as one part of a text line; -1 where only the
// line itself tells: a line break (which the line indents), a "[pre]" marker
// (which it drops), a surrogate without its pair (left to the encoder).
// Where backslash is given, it is set when a backslash comes before the
// count ends (an early -1 leaves the rest unlooked at).
// Log lines are long and mostly ASCII: one pass looks at sixteen or eight
// characters together where the processor allows, and only a block holding
// anything else is looked at character by character.
qsizetype plainUtf8Size(QStringView text, bool* backslash)
{
    const char16_t* const data = text.utf16();
    const qsizetype n = text.size();
    qsizetype size = 0;
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        if (i + 16 <= n) {
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 8));
            if (_mm_movemask_epi8(_mm_and_si128(plainCharacters(first), plainCharacters(second))) == 0xffff) {
                size += 16;
                i += 16;
                continue;
            }
        }
        if (i + 8 <= n
            && _mm_movemask_epi8(plainCharacters(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)))) == 0xffff) {
            size += 8;
            i += 8;
            continue;
        }
#endif
        const qsizetype blockEnd = qMin(n, i + 8);
        while (i < blockEnd) {
            const char16_t c = data[i];
            if (c < 0x80) {
                if (c == u'\n' || c == u'\r')
                    return -1;
                if (c == u'[' && isPreMarkerAt(text, i))
                    return -1;
                if (c == u'\\' && backslash != nullptr)
                    *backslash = true;
                size += 1;
            } else if (c < 0x800) {
                size += 2;
            } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
                size += 4;
                ++i;
            } else if (QChar::isSurrogate(c)) {
                return -1;
            } else {
                size += 3;
            }
            ++i;
        }
    }
    return size;
}

qsizetype decimalSize(qint64 number)
{
    qsizetype size = number < 0 ? 2 : 1;
    for (number /= 10; number != 0; number /= 10)
        ++size;
    return size;
}

std::atomic<quint64> s_madeTextCount{0};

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
    const ContextTexts* cached = contextTexts(context);
    std::optional<ContextTexts> uncached;
    if (cached == nullptr)
        setContextTexts(uncached.emplace(), context);
    const ContextTexts& names = cached != nullptr ? *cached : *uncached;
    // One pass counts the message's size in a text line and finds whether
    // it may need unescaping (a message unescaped is counted when needed).
    bool hasBackslash = false;
    qsizetype messageSize = plainUtf8Size(text, &hasBackslash);
    if (messageSize == -1)
        hasBackslash = text.contains(QLatin1Char('\\'));
    if (hasBackslash)
        messageSize = TextParts::kUncounted;
    LogEvent event(LogSeverity::fromQtMsgType(type), names.categoryText, names.fileText, names.functionText,
                   context.line, context.version, hasBackslash ? unescapeMessage(text) : text,
                   QDateTime::currentMSecsSinceEpoch());
    event.m_shortMethodName = names.shortName;
    event.m_shortMethodNameSize = names.shortNameSize;
    event.m_messageSize = messageSize;
    return event;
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

// The "hh:mm:ss:" of the timestamp's local time.
QString LogEvent::secondTextOf(qint64 timestamp)
{
    using namespace log_event_cpp;
    const qint64 second = (timestamp - millisOf(timestamp)) / 1000;
    TextCaches* caches = textCaches();
    if (caches == nullptr)
        return secondText(second);
    if (second != caches->second) {
        caches->secondText = secondText(second);
        caches->second = second;
    }
    return caches->secondText;
}

// The local time of the event as "hh:mm:ss:zzz".
QString LogEvent::timeText() const
{
    using namespace log_event_cpp;
    QString text = secondTextOf(m_timestamp);
    appendMillis(text, m_timestamp);
    return text;
}

LogEvent::TextParts LogEvent::textParts() const
{
    TextParts parts;
    parts.secondText = secondTextOf(m_timestamp);
    parts.method = shortMethodName();
    parts.message = m_message;
    parts.timestamp = m_timestamp;
    parts.line = m_line;
    parts.severity = m_severity;
    parts.methodSize = m_shortMethodNameSize;
    parts.messageSize = m_messageSize;
    return parts;
}

QByteArray LogEvent::makeText(const TextParts& parts)
{
    using namespace log_event_cpp;
    s_madeTextCount.fetch_add(1, std::memory_order_relaxed);
    // Built in one buffer: the message may be long and is copied once.
    const QString severity = parts.severity.name().toUpper();
    const QString lineNumber = QString::number(parts.line);
    const QString message = indentedContinuationLines(parts.message);
    QString line;
    line.reserve(parts.secondText.size() + 3 + severity.size() + parts.method.size() + lineNumber.size() + message.size() + 6);
    line += parts.secondText;
    appendMillis(line, parts.timestamp);
    line += QLatin1Char(' ');
    line += severity;
    line += QLatin1Char(' ');
    line += parts.method;
    line += QLatin1Char(':');
    line += lineNumber;
    line += QLatin1String(" - ");
    line += message;
    if (containsPreMarker(line)) {
        line.remove(QLatin1String("[pre]"));
        line.remove(QLatin1String("[/pre]"));
    }
    return line.toUtf8();
}

qsizetype LogEvent::textSize(const TextParts& parts)
{
    using namespace log_event_cpp;
    // A marker cannot span two parts: the blanks, the colon and the dash
    // between them are none of its characters.
    const qsizetype second = plainUtf8Size(parts.secondText);
    const qsizetype method = parts.methodSize == TextParts::kUncounted ? plainUtf8Size(parts.method) : parts.methodSize;
    const qsizetype message = parts.messageSize == TextParts::kUncounted ? plainUtf8Size(parts.message) : parts.messageSize;
    if (second < 0 || method < 0 || message < 0)
        return -1;
    return second + 3 + 1 + parts.severity.name().size() + 1 + method + 1 + decimalSize(parts.line) + 3 + message;
}

quint64 LogEvent::madeTextCount()
{
    return log_event_cpp::s_madeTextCount.load(std::memory_order_relaxed);
}

const QByteArray& LogEvent::text() const
{
    if (m_text.isEmpty())
        m_text = makeText(textParts());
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
