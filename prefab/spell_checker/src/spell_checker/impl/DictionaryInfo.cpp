/*
 * Holds the description of an installed dictionary as a plain value, with a text form for logs and
 * a hash for use in keys.
 */
#include "spell_checker/impl/DictionaryInfo.h"

namespace spell_checker_impl {

DictionaryInfo::DictionaryInfo(const QString& name, const QString& dictFilePathName,
                               const QString& additionalFilePathName, Type type)
    : m_isNull(false)
    , m_name(name)
    , m_dictFilePathName(dictFilePathName)
    , m_additionalFilePathName(additionalFilePathName)
    , m_type(type)
{
}

QString DictionaryInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("DictionaryInfo[Null]");
    // A type outside the enum is printed as its number.
    const QString typeName = m_type == TypeSsce ? QStringLiteral("SSCE")
        : m_type == TypeHunspell                ? QStringLiteral("Hunspell")
                                                : QString::number(m_type);
    // One arg call fills all four places in a single pass, so a "%2" inside a path is left as it
    // is.
    return QStringLiteral("DictionaryInfo[m_name=%1, m_type=%2, m_dictFilePathName=%3, m_additionalFilePathName=%4]")
        .arg(m_name, typeName, m_dictFilePathName, m_additionalFilePathName);
}

// Hashes the same five fields that the defaulted equality compares, so equal infos have equal
// hashes.
size_t qHash(const DictionaryInfo& info, size_t seed)
{
    return ::qHash(info.isNull(), seed) + ::qHash(info.name(), seed) + ::qHash(info.dictFilePathName(), seed)
        + ::qHash(info.additionalFilePathName(), seed) + ::qHash(qint32(info.type()), seed);
}

} // namespace spell_checker_impl
