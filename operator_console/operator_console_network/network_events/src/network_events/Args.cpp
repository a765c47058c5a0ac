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
    if (index < 0 || index >= size())
        return false;
    *result = m_args.at(index);
    return true;
}

bool Args::getInt32(int index, int* result) const
{
    QString text;
    return get(index, &text) && Scalars::toInt32(text, result, 10);
}

bool Args::getInt64(int index, qint64* result) const
{
    QString text;
    return get(index, &text) && Scalars::toInt64(text, result, 10);
}

bool Args::getFloat(int index, float* result) const
{
    QString text;
    return get(index, &text) && Scalars::toFloat(text, result);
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
    QString pending;
    const qsizetype length = argsString.size();
    qsizetype pos = 0;
    while (pos < length) {
        const QChar c = argsString.at(pos);
        if (c == QLatin1Char(' ')) {
            if (!pending.isEmpty()) {
                parsed.append(pending);
                pending.clear();
            }
            ++pos;
        } else if (c == QLatin1Char('.')) {
            if (!pending.isEmpty()) {
                parsed.append(pending);
                pending.clear();
            }
            const qsizetype closingDot = argsString.indexOf(QLatin1Char('.'), pos + 1);
            if (closingDot < 0) {
                qCritical() << "Missing trailing dot in length prefix of commandString:" << argsString;
                return false;
            }
            const QString lengthText = argsString.mid(pos + 1, closingDot - pos - 1);
            int argLength = 0;
            if (!Scalars::toInt32(lengthText, &argLength, 10) || argLength < 0) {
                qCritical() << "Cannot parse string as int32:" << lengthText << "; commandString:" << argsString;
                return false;
            }
            const qsizetype start = closingDot + 1;
            const qsizetype taken = qMin<qsizetype>(argLength, length - start);
            parsed.append(argsString.mid(start, taken));
            pos = start + taken;
        } else {
            pending.append(c);
            ++pos;
        }
    }
    if (!pending.isEmpty())
        parsed.append(pending);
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
