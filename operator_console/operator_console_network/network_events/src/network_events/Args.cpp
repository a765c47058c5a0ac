#include "network_events/Args.h"

#include "prime/CsvUtil.h"
#include "prime/Scalars.h"

#include <QDebug>

namespace {

bool needsLengthPrefix(const QString& arg)
{
    if (arg.isEmpty())
        return true;
    for (QChar c : arg) {
        switch (c.unicode()) {
        case '.': case ' ': case '\t': case '\n': case '\r': case '\f':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

void Args::add(const QString& text)
{
    m_args.append(text);
}

void Args::add(qint64 number)
{
    m_args.append(QString::number(number));
}

void Args::add(const Args& nested)
{
    m_args.append(nested.toArgsString());
}

bool Args::get(int index, QString* result) const
{
    if (!isValidIndex(index))
        return false;
    *result = m_args.at(index);
    return true;
}

bool Args::getInt32(int index, int* result) const
{
    return isValidIndex(index) && Scalars::toInt32(m_args.at(index), result, 10);
}

bool Args::getInt64(int index, qint64* result) const
{
    return isValidIndex(index) && Scalars::toInt64(m_args.at(index), result, 10);
}

bool Args::getFloat(int index, float* result) const
{
    return isValidIndex(index) && Scalars::toFloat(m_args.at(index), result);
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
    return isValidIndex(index) && CsvUtil::parseInt64List(m_args.at(index), result, 10);
}

bool Args::getOrderedMap(int index, StringToStringOrderedMap* result) const
{
    int count = 0;
    if (!getInt32(index, &count)) {
        qCritical() << "Invalid args:" << toString();
        return false;
    }
    StringToStringOrderedMap map;
    for (int k = 0; k < count; ++k) {
        QString key;
        QString value;
        if (!get(index + 1 + 2 * k, &key) || !get(index + 2 + 2 * k, &value)) {
            qCritical() << "Invalid args:" << toString();
            return false;
        }
        map.insert(key, value);
    }
    *result = map;
    return true;
}

bool Args::loadFromArgsString(const QString& argsString)
{
    QStringList parsed;
    const QStringView text(argsString);
    const qsizetype length = text.size();
    qsizetype pos = 0;
    while (pos < length) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char(' ')) {
            ++pos;
        } else if (c == QLatin1Char('.')) {
            const qsizetype closingDot = text.indexOf(QLatin1Char('.'), pos + 1);
            if (closingDot < 0) {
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
            const qsizetype taken = qMin<qsizetype>(argLength, length - start);
            parsed.append(text.mid(start, taken).toString());
            pos = start + taken;
        } else {
            // A plain argument runs up to the next space or full stop and is
            // cut out in one piece.
            const qsizetype start = pos;
            while (pos < length && text.at(pos) != QLatin1Char(' ') && text.at(pos) != QLatin1Char('.'))
                ++pos;
            parsed.append(text.mid(start, pos - start).toString());
        }
    }
    m_args = parsed;
    return true;
}

QString Args::toArgsString() const
{
    QString result;
    for (const QString& arg : m_args) {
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

QString Args::toString() const
{
    return QStringLiteral("Args[") + m_args.join(QStringLiteral(", ")) + QLatin1Char(']');
}
