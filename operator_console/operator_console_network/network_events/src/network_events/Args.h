#pragma once

#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The argument list of the chat-server protocol: ordered texts with one text
// form, the args string, in which arguments are separated by spaces and an
// argument that is empty or holds a full stop or white space is written as
// "." length "." text. Numbers are kept as decimal texts; a nested list is
// kept as its args string.
//
// A list read from an args string keeps that string and where each argument
// lies in it: numbers are read in place, and a text is cut out only when it
// is asked for.
class Args
{
public:
    Args() = default;

    void add(const QString& text);
    void add(qint64 number);
    void add(const Args& nested);

    // Each reader returns false and leaves *result untouched when the index
    // is out of range or the text does not convert.
    bool get(int index, QString* result) const;
    bool getInt32(int index, int* result) const;
    bool getInt64(int index, qint64* result) const;
    bool getFloat(int index, float* result) const;
    bool getBool(int index, bool* result) const;
    bool getInt64List(int index, QList<qint64>* result) const;
    // A pair count at index followed by that many key/value texts, stored
    // flat; logs "Invalid args:" when the count or a pair is missing. With a
    // null result the pairs are only checked, not copied.
    bool getOrderedMap(int index, StringToStringOrderedMap* result) const;

    int size() const { return static_cast<int>(m_args.size()); }
    bool isEmpty() const { return m_args.isEmpty(); }
    QStringList toStringList() const;

    // Replaces the arguments with those of argsString; on a malformed length
    // prefix logs it, keeps the arguments and returns false.
    bool loadFromArgsString(const QString& argsString);
    QString toArgsString() const;

    // "Args[" + arguments joined by ", " + "]".
    QString toString() const;

    friend bool operator==(const Args& a, const Args& b);
    friend bool operator!=(const Args& a, const Args& b) { return !(a == b); }

private:
    // One argument: the length characters of m_source from start on, or,
    // when start is negative, the text m_added[-start - 1].
    struct Argument
    {
        qsizetype start;
        qsizetype length;
    };

    bool isValidIndex(int index) const { return index >= 0 && index < size(); }
    QStringView view(int index) const;
    void addText(const QString& text);

    // The args string the arguments were read from.
    QString m_source;
    // The texts added one by one.
    QStringList m_added;
    QList<Argument> m_args;
};
