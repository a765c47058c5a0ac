#pragma once

#include <QHashFunctions>
#include <QString>

namespace spell_checker_impl {

// One installed dictionary: its name (its folder's name), the engine that
// reads it and the paths of its main and companion files.
class DictionaryInfo
{
public:
    enum Type : qint32
    {
        TypeSsce = 0,
        TypeHunspell = 1,
    };

    // The null info.
    DictionaryInfo() = default;
    DictionaryInfo(const QString& name, const QString& dictFilePathName, const QString& additionalFilePathName,
                   Type type);

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    // The ".clx" lexicon or the ".dic" word list.
    const QString& dictFilePathName() const { return m_dictFilePathName; }
    // The ".tlx" text lexicon or the ".aff" affix file.
    const QString& additionalFilePathName() const { return m_additionalFilePathName; }
    Type type() const { return m_type; }

    QString toString() const;

    bool operator==(const DictionaryInfo& other) const = default;

private:
    bool m_isNull = true;
    QString m_name;
    QString m_dictFilePathName;
    QString m_additionalFilePathName;
    Type m_type = TypeSsce;
};

size_t qHash(const DictionaryInfo& info, size_t seed = 0);

} // namespace spell_checker_impl
