/*
 * Copies, replaces, compares and prints the named child trees of an option level, each held
 * through an owning raw pointer. Trees enter the list only through findOrCreate and put; clear,
 * shared by assignment and the destructor, frees them. Opts holds such a list by value, so
 * copying, comparing and dumping recurse through Opts down the whole tree.
 */
#include "application_config_core/OptsChildren.h"

#include "application_config_core/Opts.h"

#include <utility>

OptsChildren::OptsChildren(const OptsChildren& other)
{
    appendCopies(other);
}

OptsChildren& OptsChildren::operator=(const OptsChildren& other)
{
    // Without this check, assigning a list to itself would clear the source before it is copied.
    if (this != &other) {
        clear();
        appendCopies(other);
    }
    return *this;
}

OptsChildren::~OptsChildren()
{
    clear();
}

bool OptsChildren::at(int index, QString* name, const Opts** child) const
{
    if (index < 0 || index >= size())
        return false;
    *name = m_children[index].first;
    *child = m_children[index].second;
    return true;
}

Opts* OptsChildren::find(const QString& name) const
{
    for (const auto& entry : m_children) {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}

Opts* OptsChildren::findOrCreate(const QString& name)
{
    if (Opts* child = find(name))
        return child;
    Opts* child = new Opts;
    m_children.append(qMakePair(name, child));
    return child;
}

void OptsChildren::put(const QString& name, Opts* child)
{
    for (auto& entry : m_children) {
        if (entry.first == name) {
            // Storing the pointer already held must not delete it, or the entry would dangle. A
            // replacement keeps the old child's position in the order.
            if (entry.second != child)
                delete entry.second;
            entry.second = child;
            return;
        }
    }
    m_children.append(qMakePair(name, child));
}

void OptsChildren::appendCopies(const OptsChildren& other)
{
    // A copy of each child first: other may be this list itself.
    QList<QPair<QString, Opts*>> copies;
    for (const auto& entry : other.m_children)
        copies.append(qMakePair(entry.first, new Opts(*entry.second)));
    for (const auto& copy : copies)
        put(copy.first, copy.second);
}

void OptsChildren::clear()
{
    // The list is emptied before the deletes, so it holds no pointer to a freed child while they
    // run.
    const QList<QPair<QString, Opts*>> children = std::exchange(m_children, {});
    for (const auto& entry : children)
        delete entry.second;
}

bool OptsChildren::operator==(const OptsChildren& other) const
{
    if (size() != other.size())
        return false;
    // Order counts: children a, b differ from b, a even when the trees under each name are equal.
    for (int i = 0; i < size(); ++i) {
        if (m_children[i].first != other.m_children[i].first || *m_children[i].second != *other.m_children[i].second)
            return false;
    }
    return true;
}

QString OptsChildren::toString() const
{
    QString text;
    for (const auto& entry : m_children) {
        if (Opts::isSecretName(entry.first))
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += entry.first + QLatin1Char('=') + entry.second->toString();
    }
    return QStringLiteral("OptsChildren[") + text + QLatin1Char(']');
}

void OptsChildren::toJson(QJsonObject* json) const
{
    for (const auto& entry : m_children) {
        if (!Opts::isSecretName(entry.first))
            json->insert(entry.first, entry.second->toJson());
    }
}
