#pragma once

#include <QList>
#include <QString>

// Which audio device to use; empty id and name stand for the system's
// default device.
class MediaDeviceInfo
{
public:
    MediaDeviceInfo() = default; // the default device
    MediaDeviceInfo(const QString& id, const QString& name);

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }

    bool isDefaultDevice() const { return m_id.isEmpty() && m_name.isEmpty(); }

    // The translated "Use System Setting" for the default device, else the name.
    QString displayName() const;

    QString toString() const;

    // The entry equal to wanted, else the first of the same name (its id
    // changed), else the first entry; the default device for an empty list.
    static MediaDeviceInfo findIn(const QList<MediaDeviceInfo>& list, const MediaDeviceInfo& wanted);

    bool operator==(const MediaDeviceInfo& other) const = default;

private:
    QString m_id;
    QString m_name;
};
