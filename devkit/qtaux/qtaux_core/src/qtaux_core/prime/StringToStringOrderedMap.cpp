/*
 * Keeps text pairs in one list, whose order is the insertion order, and finds keys by scanning it.
 * The list holds a key once, because both ways of filling it overwrite the value of a known key
 * instead of appending. Only the bulk constructor builds a temporary hash index.
 */
#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QHash>

StringToStringOrderedMap::StringToStringOrderedMap(const QList<Pair>& pairs)
{
    // Maps a key to its place in m_pairs. The pairs (a,1), (b,2), (a,3) give a=3, b=2: the third
    // finds a at 0 and overwrites there.
    QHash<QString, qsizetype> indexOfKey;
    indexOfKey.reserve(pairs.size());
    m_pairs.reserve(pairs.size());
    for (const Pair& pair : pairs) {
        const auto known = indexOfKey.constFind(pair.first);
        if (known != indexOfKey.cend()) {
            m_pairs[*known].second = pair.second;
            continue;
        }
        // The size before the append is the index the new pair will get, so this must come first.
        indexOfKey.insert(pair.first, m_pairs.size());
        m_pairs.append(pair);
    }
}

void StringToStringOrderedMap::insert(const QString& key, const QString& value)
{
    for (Pair& pair : m_pairs) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append(Pair(key, value));
}

bool StringToStringOrderedMap::find(const QString& key, QString& value) const
{
    for (const Pair& pair : m_pairs) {
        if (pair.first == key) {
            value = pair.second;
            return true;
        }
    }
    return false;
}

bool StringToStringOrderedMap::at(int index, QString& key, QString& value) const
{
    if (index < 0 || index >= m_pairs.size())
        return false;
    key = m_pairs[index].first;
    value = m_pairs[index].second;
    return true;
}

QString StringToStringOrderedMap::toString() const
{
    QString text;
    for (const Pair& pair : m_pairs) {
        // Even an empty key and value add "=", so text is empty only before the first pair.
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += pair.first + QLatin1Char('=') + pair.second;
    }
    return QStringLiteral("StringToStringOrderedMap[") + text + QLatin1Char(']');
}
