#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One record of comma-separated fields, and lists of integers in that form.
// Fields with surrounding white space, commas, quotes or line breaks are
// quoted, with inner quotes doubled.
class CsvUtil
{
public:
    static QString joinLine(const QStringList& fields);
    // False for a malformed line (a quote inside an unquoted field, or
    // anything but white space and a comma after a closing quote); fields is
    // then left as it was. An empty or blank line gives no fields.
    static bool parseLine(const QString& line, QStringList* fields);

    static QString joinIntList(const QList<qint32>& values, int base = 10);
    static QString joinInt64List(const QList<qint64>& values, int base = 10);
    // False, with values left as they were, when the line is malformed or a
    // field is not a number in the base.
    static bool parseIntList(const QString& line, QList<qint32>* values, int base = 10);
    static bool parseInt64List(const QString& line, QList<qint64>* values, int base = 10);
};
