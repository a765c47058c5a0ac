#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace model_entities_impl {

// An ordered list of (label, value) texts in insertion order; a label may
// occur more than once. The base of the talker details and the visitor's
// custom fields.
class LabelValuePairs
{
public:
    using Pair = QPair<QString, QString>;

    void add(const QString& label, const QString& value) { m_pairs.append(Pair(label, value)); }

    int size() const { return static_cast<int>(m_pairs.size()); }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    const Pair& at(int index) const { return m_pairs.at(index); }
    const QList<Pair>& pairs() const { return m_pairs; }
    QList<Pair>::const_iterator begin() const { return m_pairs.cbegin(); }
    QList<Pair>::const_iterator end() const { return m_pairs.cend(); }

    bool operator==(const LabelValuePairs& other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const LabelValuePairs& other) const { return m_pairs != other.m_pairs; }

protected:
    // className + "[" + label=value pairs joined by ", " + "]".
    QString dump(const QString& className) const;

private:
    QList<Pair> m_pairs;
};

} // namespace model_entities_impl
