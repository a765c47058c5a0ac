#pragma once

#include "qtaux_core/prime/Version.h"

#include <QMetaType>
#include <QString>

class StringToStringOrderedMap;

namespace live_update_impl {

// One answer of the update server: the offered setup program and whether to
// show it and whether the running version may still be used.
class LiveUpdateInfo
{
public:
    LiveUpdateInfo() = default;

    const Version& version() const { return m_version; }
    const QString& filename() const { return m_filename; }
    const QString& downloadLink() const { return m_downloadLink; }
    qint64 size() const { return m_size; }
    qint64 checksum() const { return m_checksum; }
    bool isCritical() const { return m_isCritical; }
    bool isNotify() const { return m_isNotify; }
    // 64 lower-case hexadecimal digits, or empty when the server sent none.
    const QString& sha256() const { return m_sha256; }

    // Takes the reply's keys; all seven required keys must be valid, and
    // "Sha256", when present, must be 64 hexadecimal digits. On failure
    // nothing changes.
    bool parse(const StringToStringOrderedMap& params);

    QString toString() const;

    bool operator==(const LiveUpdateInfo& other) const;
    bool operator!=(const LiveUpdateInfo& other) const { return !(*this == other); }

private:
    Version m_version;
    QString m_filename;
    QString m_downloadLink;
    qint64 m_size = 0;
    qint64 m_checksum = 0;
    bool m_isCritical = false;
    bool m_isNotify = false;
    QString m_sha256;
};

} // namespace live_update_impl

Q_DECLARE_METATYPE(live_update_impl::LiveUpdateInfo)
