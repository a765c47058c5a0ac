/*
 * Keeps an ordered argument list and converts it to and from its args string. Loading records only
 * where each argument lies in the kept source string, while adding stores a separate text marked
 * by a negative start. The number readers, comparison and writing go through view, which resolves
 * both kinds. Loading either replaces the whole list or, on a malformed prefix, leaves it as it
 * was.
 */
#include "network_events/Args.h"

#include "qtaux_core/prime/CsvUtil.h"
#include "qtaux_core/prime/Scalars.h"

#include <QDebug>

namespace args_cpp {

bool needsLengthPrefix(QStringView arg)
{
    // Without a prefix an empty argument would vanish, because the parser skips runs of spaces; it
    // is written as ".0." instead.
    if (arg.isEmpty())
        return true;
    for (QChar c : arg) {
        switch (c.unicode()) {
        case '.':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\f':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace args_cpp

void Args::addText(const QString& text)
{
    m_added.append(text);
    // Counted after the append, so the first added text gets start -1, not 0, which is a real
    // offset in m_source.
    m_args.append(Argument{-m_added.size(), text.size()});
}

void Args::add(const QString& text)
{
    addText(text);
}

void Args::add(qint64 number)
{
    addText(QString::number(number));
}

void Args::add(const Args& nested)
{
    // The nested list becomes one argument: {"a", "b c"} gives "a .3.b c", which is later written
    // as ".8.a .3.b c".
    addText(nested.toArgsString());
}

QStringView Args::view(int index) const
{
    // Needs a valid index. The view owns no text, so it must not outlive a change to this list.
    const Argument& argument = m_args.at(index);
    if (argument.start < 0)
        return m_added.at(-argument.start - 1);
    return QStringView(m_source).mid(argument.start, argument.length);
}

bool Args::get(int index, QString* result) const
{
    if (!isValidIndex(index))
        return false;
    const Argument& argument = m_args.at(index);
    *result = argument.start < 0 ? m_added.at(-argument.start - 1) : m_source.mid(argument.start, argument.length);
    return true;
}

bool Args::getInt32(int index, int* result) const
{
    // The index test must come first, since view does not check it.
    return isValidIndex(index) && Scalars::toInt32(view(index), result, 10);
}

bool Args::getInt64(int index, qint64* result) const
{
    return isValidIndex(index) && Scalars::toInt64(view(index), result, 10);
}

bool Args::getFloat(int index, float* result) const
{
    return isValidIndex(index) && Scalars::toFloat(view(index), result);
}

bool Args::getBool(int index, bool* result) const
{
    int value = 0;
    if (!getInt32(index, &value))
        return false;
    *result = value != 0;
    return true;
}

bool Args::getInt64List(int index, QList<qint64>* result) const
{
    QString text;
    return get(index, &text) && CsvUtil::parseInt64List(text, result, 10);
}

bool Args::getOrderedMap(int index, StringToStringOrderedMap* result) const
{
    int count = 0;
    if (!getInt32(index, &count)) {
        qCritical() << "Invalid args:" << toString();
        return false;
    }
    // The pairs come from the peer, thousands of them at times: the map is
    // made of them at once, in time linear in their number. The count is the
    // peer's too; no more room is taken than the arguments can fill.
    QList<StringToStringOrderedMap::Pair> pairs;
    // The index is valid here, so the upper bound is never negative: with 6 arguments and index 1,
    // at most (6 - 1 - 1) / 2 = 2 pairs are reserved, whatever the count says.
    if (result != nullptr)
        pairs.reserve(qBound(0, count, (size() - index - 1) / 2));
    for (int k = 0; k < count; ++k) {
        // With index 3, pair k = 1 has its key at 6 and its value at 7.
        const int keyIndex = index + 1 + 2 * k;
        if (!isValidIndex(keyIndex) || !isValidIndex(keyIndex + 1)) {
            qCritical() << "Invalid args:" << toString();
            return false;
        }
        if (result != nullptr) {
            QString key;
            QString value;
            get(keyIndex, &key);
            get(keyIndex + 1, &value);
            pairs.append({key, value});
        }
    }
    if (result != nullptr)
        *result = StringToStringOrderedMap(pairs);
    return true;
}

bool Args::loadFromArgsString(const QString& argsString)
{
    QList<Argument> parsed;
    // Room for the arguments of most events at once.
    parsed.reserve(32);
    const QStringView text(argsString);
    const qsizetype length = text.size();
    qsizetype pos = 0;
    while (pos < length) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char(' ')) {
            ++pos;
        } else if (c == QLatin1Char('.')) {
            // The length text is short: looked for directly.
            qsizetype closingDot = pos + 1;
            while (closingDot < length && text.at(closingDot) != QLatin1Char('.'))
                ++closingDot;
            if (closingDot == length) {
                qCritical() << "Missing trailing dot in length prefix of commandString:" << argsString;
                return false;
            }
            const QStringView lengthText = text.mid(pos + 1, closingDot - pos - 1);
            int argLength = 0;
            if (!Scalars::toInt32(lengthText, &argLength, 10) || argLength < 0) {
                qCritical() << "Cannot parse string as int32:" << lengthText.toString() << "; commandString:"
                            << argsString;
                return false;
            }
            const qsizetype start = closingDot + 1;
            // A length beyond the end is cut to what is left. In ".3.a b c" the text starts at 3
            // and takes "a b", so parsing resumes at 6.
            const qsizetype taken = qMin<qsizetype>(argLength, length - start);
            parsed.append(Argument{start, taken});
            pos = start + taken;
        } else {
            // A plain argument (a short one, as a rule) runs up to the next
            // space or full stop.
            const qsizetype start = pos;
            while (pos < length && text.at(pos) != QLatin1Char(' ') && text.at(pos) != QLatin1Char('.'))
                ++pos;
            parsed.append(Argument{start, pos - start});
        }
    }
    // Members change only after the whole string has parsed, so the failure returns above keep the
    // old list. Parsed starts are never negative, so the added texts can go.
    m_source = argsString;
    m_added.clear();
    m_args = parsed;
    return true;
}

QString Args::toArgsString() const
{
    using namespace args_cpp;
    QString result;
    for (int i = 0; i < size(); ++i) {
        const QStringView arg = view(i);
        // Works as a test for the first argument because even an empty one writes ".0.".
        if (!result.isEmpty())
            result.append(QLatin1Char(' '));
        if (needsLengthPrefix(arg)) {
            result.append(QLatin1Char('.'));
            result.append(QString::number(arg.size()));
            result.append(QLatin1Char('.'));
        }
        result.append(arg);
    }
    return result;
}

QStringList Args::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (int i = 0; i < size(); ++i) {
        QString text;
        get(i, &text);
        texts.append(text);
    }
    return texts;
}

QString Args::toString() const
{
    // For reading only: {"a, b"} and {"a", "b"} give the same text.
    return QStringLiteral("Args[") + toStringList().join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool operator==(const Args& a, const Args& b)
{
    // Lists are equal by their texts, however stored: an added number 5 equals a loaded "5".
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.view(i) != b.view(i))
            return false;
    }
    return true;
}
