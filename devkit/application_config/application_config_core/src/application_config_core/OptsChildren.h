#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class Opts;

// The named child trees of one level of an option tree, in insertion order.
// The list owns its children; copies are deep.
class OptsChildren
{
public:
    OptsChildren() = default;
    OptsChildren(const OptsChildren& other);
    OptsChildren& operator=(const OptsChildren& other);
    ~OptsChildren();

    int size() const { return static_cast<int>(m_children.size()); }

    // The name and child at index; false when index is out of range.
    bool at(int index, QString* name, const Opts** child) const;
    // The child of exactly this name, or null.
    Opts* find(const QString& name) const;
    // The child of this name, appended empty when missing.
    Opts* findOrCreate(const QString& name);
    // Stores child under name (taking it over), in place of a present one.
    void put(const QString& name, Opts* child);
    // Stores a deep copy of every child of other under its name, in order.
    void appendCopies(const OptsChildren& other);
    void clear();

    bool operator==(const OptsChildren& other) const;
    bool operator!=(const OptsChildren& other) const { return !(*this == other); }

    // "OptsChildren[name=Opts[...], ...]"; children with secret names are left out.
    QString toString() const;
    // Inserts each child's JSON form under its name.
    void toJson(QJsonObject* json) const;

private:
    QList<QPair<QString, Opts*>> m_children;
};
