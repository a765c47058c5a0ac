/*
 * Finds a value by its key in text files made of "key: value" lines, and converts sizes given in
 * kilobytes to bytes.
 */
#include "system_info_kit/impl/ProcFiles.h"

#include <QFile>

namespace system_info_kit_impl {

bool ProcFiles::field(const QString& path, const QByteArray& key, QString* value)
{
    // Files of /proc report a size of 0, so read line by line.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (;;) {
        const QByteArray line = file.readLine();
        // Empty means the end of the file; a blank line would still hold its newline.
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        QByteArray rest = line.mid(colon + 1);
        if (rest.endsWith('\n'))
            rest.chop(1);
        // Only leading blanks go, so trailing ones stay part of the value.
        while (rest.startsWith(' ') || rest.startsWith('\t'))
            rest.remove(0, 1);
        *value = QString::fromUtf8(rest);
        return true;
    }
    return false;
}

bool ProcFiles::kilobyteField(const QString& path, const QByteArray& key, qint64* bytes)
{
    QString text;
    if (!field(path, key, &text))
        return false;
    bool ok = false;
    // Takes the part before the first space: "2048 kB" gives 2048, stored as 2097152 bytes.
    const qint64 kilobytes = text.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    if (!ok)
        return false;
    *bytes = kilobytes * 1024;
    return true;
}

} // namespace system_info_kit_impl
