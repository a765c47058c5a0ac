#include "qtaux_core/time/TimeUtil.h"

#include <QLocale>
#include <QStringList>

#include <limits>

namespace time_util_cpp {

constexpr qint64 millisPerSecond = 1000;
constexpr qint64 millisPerMinute = 60 * millisPerSecond;
constexpr qint64 millisPerHour = 60 * millisPerMinute;
constexpr qint64 millisPerDay = 24 * millisPerHour;

struct DurationParts
{
    qint64 days;
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
    qint64 millis;
};

// Truncating division: for a negative duration every part is 0 or negative.
DurationParts splitDuration(qint64 ms)
{
    return {ms / millisPerDay,
            (ms % millisPerDay) / millisPerHour,
            (ms % millisPerHour) / millisPerMinute,
            (ms % millisPerMinute) / millisPerSecond,
            ms % millisPerSecond};
}

constexpr qint64 millisPerOffsetWindow = 15 * millisPerMinute;

// Beyond any zone offset (whole seconds of an int) plus a quarter of an
// hour: moments this close to the ends of the 64-bit range are left to Qt,
// so the quarter's bounds and the moment plus its offset stay inside it.
constexpr qint64 rangeEndMargin = qint64(1) << 42;
constexpr qint64 lowestWindowedMillis = std::numeric_limits<qint64>::min() + rangeEndMargin;
constexpr qint64 highestWindowedMillis = std::numeric_limits<qint64>::max() - rangeEndMargin;

qint64 localOffsetMillis(qint64 ms)
{
    return qint64(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().offsetFromUtc()) * millisPerSecond;
}

// The quarter of an hour whose local offset was asked last, on this thread.
struct LocalOffsetWindow
{
    bool m_isValid = false;
    qint64 m_startMillis = 0;
    qint64 m_offsetMillis = 0;
    QByteArray m_zone; // TZ when the offset was asked
};

} // namespace time_util_cpp

QDateTime TimeUtil::millisToDateTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDate TimeUtil::millisToDate(qint64 ms)
{
    return millisToDateTime(ms).date();
}

qint64 TimeUtil::dateTimeToMillis(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    return dateTime.toMSecsSinceEpoch();
}

qint64 TimeUtil::dateToMillis(const QDate& date)
{
    return dateTimeToMillis(QDateTime(date, QTime(0, 0), Qt::UTC));
}

QString TimeUtil::millisToString(qint64 ms, const QString& format)
{
    return QLocale::c().toString(millisToDateTime(ms), format);
}

QTime TimeUtil::millisToLocalTimeOfDay(qint64 ms)
{
    using namespace time_util_cpp;
    thread_local LocalOffsetWindow window;
    if (ms < lowestWindowedMillis || ms > highestWindowedMillis)
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().time();
    const qint64 remainder = ms % millisPerOffsetWindow;
    const qint64 start = ms - (remainder < 0 ? remainder + millisPerOffsetWindow : remainder);
    const QByteArray zone = qgetenv("TZ");
    if (!window.m_isValid || window.m_startMillis != start || window.m_zone != zone) {
        const qint64 offset = localOffsetMillis(start);
        // The clocks change within this quarter: each moment asks for itself.
        if (localOffsetMillis(start + millisPerOffsetWindow - 1) != offset)
            return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().time();
        window = {true, start, offset, zone};
    }
    return QDateTime::fromMSecsSinceEpoch(ms + window.m_offsetMillis, Qt::UTC).time();
}

QString TimeUtil::formatDuration(qint64 ms, const QString& pattern)
{
    using namespace time_util_cpp;
    const DurationParts parts = splitDuration(ms);
    struct Token
    {
        const char* text;
        qint64 value;
        qint32 width; // 0: plain decimal
    };
    const Token tokens[] = {
        {"dddd", parts.days, 4},
        {"ddd", parts.days, 3},
        {"dd", parts.days, 2},
        {"d", parts.days, 0},
        {"hh", parts.hours, 2},
        {"h", parts.hours, 0},
        {"mm", parts.minutes, 2},
        {"m", parts.minutes, 0},
        {"ss", parts.seconds, 2},
        {"s", parts.seconds, 0},
        {"zzz", parts.millis, 3},
        {"z", parts.millis, 0},
    };
    QString result = pattern;
    for (const Token& token : tokens) {
        const QLatin1String text(token.text);
        if (result.contains(text))
            result.replace(text, zeroPadded(token.value, token.width));
    }
    return result;
}

QString TimeUtil::durationToString(qint64 ms)
{
    using namespace time_util_cpp;
    const bool negative = ms < 0;
    // The parts of a negative duration are negated one by one: the lowest
    // 64-bit number has no positive counterpart.
    DurationParts parts = splitDuration(ms);
    if (negative)
        parts = {-parts.days, -parts.hours, -parts.minutes, -parts.seconds, -parts.millis};
    QString text;
    auto append = [&text](qint64 value, const char* unit) {
        if (value > 0 || !text.isEmpty())
            text += QString::number(value) + QLatin1String(unit);
    };
    append(parts.days, "d:");
    append(parts.hours, "h:");
    append(parts.minutes, "m:");
    append(parts.seconds, "s:");
    append(parts.millis, "z");
    if (negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

QDateTime TimeUtil::parseTimestamp(const QString& text)
{
    const QString normalized = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toDateTime(normalized, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

qint32 TimeUtil::timestampToYyMMddHH(const QString& text)
{
    const QDateTime local = parseTimestamp(text);
    return local.toUTC().toString(QStringLiteral("yyMMddHH")).toInt();
}

QString TimeUtil::zeroPadded(qint64 value, qint32 width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}
