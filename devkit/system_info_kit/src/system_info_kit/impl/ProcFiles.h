#pragma once

#include <QByteArray>
#include <QString>

namespace system_info_kit_impl {

// Readers of "key: value" files of the process file system.
class ProcFiles
{
public:
    // The value of the first line whose key is key (blanks around the key
    // and after the colon removed); false when the file or key is missing.
    static bool field(const QString& path, const QByteArray& key, QString* value);

    // A "<number> kB" field in bytes.
    static bool kilobyteField(const QString& path, const QByteArray& key, qint64* bytes);
};

} // namespace system_info_kit_impl
