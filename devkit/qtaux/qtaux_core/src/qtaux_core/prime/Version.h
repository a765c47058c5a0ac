#pragma once

#include <QString>

// A program version of up to four numbers: major, minor, patch and build.
// The default value is the null version; comparisons ignore the null flag.
class Version
{
public:
    Version() = default;
    Version(qint32 major, qint32 minor, qint32 patch, qint32 build);

    bool isNull() const { return m_isNull; }
    qint32 major() const { return m_major; }
    qint32 minor() const { return m_minor; }
    qint32 patch() const { return m_patch; }
    qint32 build() const { return m_build; }

    // "major.minor.patch" and "major.minor.patch.build".
    QString toMajorMinorPatchString() const;
    QString toFullString() const;

    // One to four dot-separated decimal numbers; missing trailing numbers
    // are 0. Anything else is logged and gives the null version.
    static Version fromString(const QString& text);

    bool operator<(const Version& other) const;
    bool operator>(const Version& other) const;
    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const;

private:
    bool m_isNull = true;
    qint32 m_major = 0;
    qint32 m_minor = 0;
    qint32 m_patch = 0;
    qint32 m_build = 0;
};
