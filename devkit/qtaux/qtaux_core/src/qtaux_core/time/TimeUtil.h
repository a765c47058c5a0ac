#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Conversions between milliseconds since the epoch and Qt's date values (in
// UTC), duration texts, and the classic "ddd MMM d HH:mm:ss yyyy" stamps.
class TimeUtil
{
public:
    TimeUtil() = delete;

    static QDateTime millisToDateTime(qint64 ms);
    static QDate millisToDate(qint64 ms);
    // 0 for an invalid date-time or date.
    static qint64 dateTimeToMillis(const QDateTime& dateTime);
    static qint64 dateToMillis(const QDate& date);
    // The UTC moment written with Qt's date-time format and English names.
    static QString millisToString(qint64 ms, const QString& format);
    // The moment's time of day in the local time zone. The zone's offset is
    // asked of the system once per quarter of an hour of UTC time (each
    // asking reads the zone's file again) and reused for the other moments
    // of a quarter that has one offset throughout. A change of TZ is seen at
    // once, a change of the system's zone file from the next quarter on.
    // Moments within 2^42 ms of the ends of the 64-bit range are asked of
    // the system each time; where it has no local time the time is invalid.
    static QTime millisToLocalTimeOfDay(qint64 ms);

    // Replaces the tokens dddd ddd dd d, hh h, mm m, ss s, zzz z of the
    // pattern (in that order) by the duration's days, hours, minutes,
    // seconds and milliseconds. Days are never folded into the hours.
    static QString formatDuration(qint64 ms, const QString& pattern);
    // "1d:1h:1m:1s:1z", leaving out leading zero parts; "" for 0.
    static QString durationToString(qint64 ms);

    // A local date-time, invalid when the text has another layout.
    static QDateTime parseTimestamp(const QString& text);
    // The stamp's UTC time as the number yyMMddHH; 0 when invalid.
    static qint32 timestampToYyMMddHH(const QString& text);

private:
    // Zeros in front until the text has the width (a minus sign counts).
    static QString zeroPadded(qint64 value, qint32 width);
};
