#pragma once

#include <QImage>
#include <QString>

// What a User-Agent text says: the operating system and the browser (or the
// robot), each with name, version, display text and icon. The null record
// stands for a text in which nothing was recognised.
class UserAgentInfo
{
public:
    UserAgentInfo() = default;
    UserAgentInfo(const QString& browserName, const QString& browserVersion, const QString& browserDisplayText,
                  const QString& browserIconPath, const QImage& browserIcon, const QString& osName,
                  const QString& osVersion, const QString& osDisplayText, const QString& osIconPath,
                  const QImage& osIcon);

    bool isNull() const { return m_isNull; }
    const QString& browserName() const { return m_browserName; }
    const QString& browserVersion() const { return m_browserVersion; }
    const QString& browserDisplayText() const { return m_browserDisplayText; }
    const QString& browserIconPath() const { return m_browserIconPath; }
    const QImage& browserIcon() const { return m_browserIcon; }
    const QString& osName() const { return m_osName; }
    const QString& osVersion() const { return m_osVersion; }
    const QString& osDisplayText() const { return m_osDisplayText; }
    const QString& osIconPath() const { return m_osIconPath; }
    const QImage& osIcon() const { return m_osIcon; }

    QString toString() const;

private:
    bool m_isNull = true;
    QString m_browserName;
    QString m_browserVersion;
    QString m_browserDisplayText;
    QString m_browserIconPath;
    QImage m_browserIcon;
    QString m_osName;
    QString m_osVersion;
    QString m_osDisplayText;
    QString m_osIconPath;
    QImage m_osIcon;
};
