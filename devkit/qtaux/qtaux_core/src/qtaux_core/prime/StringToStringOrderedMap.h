#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A map of texts that keeps its keys in insertion order, for configuration
// trees and descriptions whose order matters. Lookups and insert() are
// linear: the maps held here are small.
class StringToStringOrderedMap
{
public:
    using Pair = QPair<QString, QString>;

    StringToStringOrderedMap() = default;
    // The map that insert() would make of the pairs in their order (a later
    // pair with a key seen before replaces that key's value in place), in
    // time linear in their number: an XML element may carry thousands of
    // attributes, and a chat-server argument list thousands of pairs.
    explicit StringToStringOrderedMap(const QList<Pair>& pairs);

    // Replaces the value of a present key in place, else appends the pair.
    void insert(const QString& key, const QString& value);

    // Copies the value of key into value and returns true when present;
    // leaves value untouched otherwise.
    bool find(const QString& key, QString& value) const;

    // The pair at index in insertion order; false when out of range.
    bool at(int index, QString& key, QString& value) const;

    int size() const { return static_cast<int>(m_pairs.size()); }

    // "StringToStringOrderedMap[k1=v1, k2=v2]" in insertion order.
    QString toString() const;
    const QList<Pair>& pairs() const { return m_pairs; }

    bool operator==(const StringToStringOrderedMap& other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const StringToStringOrderedMap& other) const { return !(*this == other); }

private:
    QList<Pair> m_pairs;
};
