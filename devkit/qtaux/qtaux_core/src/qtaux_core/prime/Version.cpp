/*
 * Parses, prints and compares versions of four numbers. The comparisons go through one tuple of
 * the numbers, so they agree on the order of the fields.
 */
#include "qtaux_core/prime/Version.h"

#include <QDebug>
#include <QStringList>

#include <tuple>

#include "qtaux_core/prime/Scalars.h"

// Explicit numbers make a version that is not null, even four zeros.
Version::Version(qint32 major, qint32 minor, qint32 patch, qint32 build)
    : m_isNull(false)
    , m_major(major)
    , m_minor(minor)
    , m_patch(patch)
    , m_build(build)
{
}

QString Version::toMajorMinorPatchString() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

QString Version::toFullString() const
{
    return toMajorMinorPatchString() + QLatin1Char('.') + QString::number(m_build);
}

Version Version::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    qint32 numbers[4] = {0, 0, 0, 0};
    // The count is checked before the loop because numbers has room for four; a fifth part would
    // be written past its end. "1.2" fills two slots and gives 1.2.0.0.
    bool ok = parts.size() <= 4;
    for (qsizetype i = 0; ok && i < parts.size(); ++i)
        ok = Scalars::toInt32(parts[i].trimmed(), &numbers[i]);
    if (!ok) {
        qCritical() << "Invalid version format:" << text;
        return Version();
    }
    return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}

namespace version_cpp {

auto numbersOf(const Version& v)
{
    return std::make_tuple(v.major(), v.minor(), v.patch(), v.build());
}

} // namespace version_cpp

bool Version::operator<(const Version& other) const
{
    using namespace version_cpp;
    return numbersOf(*this) < numbersOf(other);
}

bool Version::operator>(const Version& other) const
{
    using namespace version_cpp;
    return numbersOf(*this) > numbersOf(other);
}

bool Version::operator==(const Version& other) const
{
    using namespace version_cpp;
    return numbersOf(*this) == numbersOf(other);
}

bool Version::operator!=(const Version& other) const
{
    return !(*this == other);
}
