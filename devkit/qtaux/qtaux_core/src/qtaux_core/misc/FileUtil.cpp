/*
 * Reads, writes, hashes and removes whole files by path. Reading and hashing share readChunks(),
 * which feeds a handler piece by piece, so a hash never needs the whole file in memory. The
 * writeAll() overloads end in the QByteArray one, which rewrites the file in place, while
 * replaceAll() prepares a new file and swaps it in. closeAndRemove() finds its path through
 * filePathName().
 */
#include "qtaux_core/misc/FileUtil.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>
#include <QUrl>
#include <QVariant>

#include <memory>

const char* const FileUtil::filePathNameProperty = "filePathNameProperty";

namespace file_util_cpp {
// A multiple of eight, so a full chunk is hashed without leftover bytes.
constexpr qint64 ChunkSize = 1048576;
} // namespace file_util_cpp

QFile* FileUtil::open(const QString& fileName, QIODevice::OpenMode mode, QObject* parent)
{
    // The smart pointer deletes the object when opening fails, even if it already has a parent;
    // release() then leaves it to the parent or the caller.
    auto file = std::make_unique<QFile>(fileName, parent);
    if (!file->open(mode)) {
        qCritical() << "Failed to open File: " << fileName << openModeText(mode);
        return nullptr;
    }
    return file.release();
}

// Calls the handler once per chunk, in file order. A read can fail after some chunks were handled,
// so callers gather into a local value and hand it out only on true.
template <typename ChunkHandler>
bool FileUtil::readChunks(const QString& fileName, ChunkHandler handleChunk)
{
    using namespace file_util_cpp;
    QFile file(fileName);
    if (!file.exists()) {
        qCritical() << "File does not exist:" << fileName << ".";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open file:" << fileName << ";" << file.errorString();
        return false;
    }
    // Left unfilled because read() overwrites it; only the first read bytes are valid for the
    // handler.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    while (!file.atEnd()) {
        const qint64 read = file.read(buffer.data(), ChunkSize);
        if (read < 0) {
            qCritical() << "Cannot read file:" << fileName << ";" << file.errorString();
            return false;
        }
        // Ends the loop when nothing more comes although atEnd() has not turned true.
        if (read == 0)
            break;
        handleChunk(buffer.constData(), read);
    }
    return true;
}

bool FileUtil::readAll(const QString& fileName, QByteArray* data)
{
    QByteArray result;
    const bool ok = readChunks(fileName, [&result](const char* bytes, qint64 length) {
        result.append(bytes, length);
    });
    if (!ok)
        return false;
    *data = result;
    return true;
}

bool FileUtil::writeAll(const QString& fileName, const QByteArray& data)
{
    std::unique_ptr<QFile> file(open(fileName, QIODevice::WriteOnly | QIODevice::Truncate));
    if (!file || !file->isOpen())
        return false;
    QByteArray remainder = data;
    // write() may take fewer bytes than offered, and the rest is offered again: if 4 of 10 are
    // taken, the last 6 remain. Empty data skips the loop and leaves an empty file.
    while (!remainder.isEmpty()) {
        const qint64 written = file->write(remainder);
        if (written < 0) {
            qCritical() << "Error write to File:" << fileName;
            return false;
        }
        if (written == remainder.size())
            break;
        remainder = remainder.right(remainder.size() - written);
    }
    // The bytes may still sit in the buffer: a full disk or a failing
    // device shows only when they are flushed and the file is closed.
    file->close();
    if (file->error() != QFileDevice::NoError) {
        qCritical() << "Error write to File:" << fileName << ";" << file->errorString();
        return false;
    }
    return true;
}

bool FileUtil::replaceAll(const QString& fileName, const QByteArray& data, QString* error)
{
    // A device or a pipe takes the bytes as they come: a copy renamed over
    // it would take its place (a plain file where the device node was).
    const QFileInfo target(fileName);
    // A directory is not caught here; it goes on to QSaveFile, whose open() refuses it.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(fileName);
        bool written = device.open(QIODevice::WriteOnly) && device.write(data) == data.size() && device.flush();
        device.close();
        // Checked after close(), so that an error which shows up only on closing counts too.
        written = written && device.error() == QFileDevice::NoError;
        if (!written && error != nullptr)
            *error = device.errorString();
        return written;
    }
    // The data goes to a temporary file that takes the target's place only in commit(); until then
    // the old content stays.
    QSaveFile file(fileName);
    bool done = file.open(QIODevice::WriteOnly);
    // The bytes wait in the buffer until the flush; a short write there
    // would go unseen by commit(), which would put the cut file in place.
    if (done && (file.write(data) != data.size() || !file.flush())) {
        done = false;
        // The reason must be read before cancelWriting(), which sets an error text of its own.
        if (error != nullptr)
            *error = file.errorString();
        file.cancelWriting();
    } else if (done) {
        done = file.commit();
    }
    // Covers a failed open or commit and keeps a reason stored above. Callers pass error in empty,
    // since text already in it would stay.
    if (!done && error != nullptr && error->isEmpty())
        *error = file.errorString();
    return done;
}

bool FileUtil::writeAll(const QString& fileName, const char* data, qint64 length)
{
    return writeAll(fileName, QByteArray(data, length));
}

bool FileUtil::writeAll(const QString& fileName, const QResource& resource)
{
    return writeAll(fileName, reinterpret_cast<const char*>(resource.data()), resource.size());
}

QString FileUtil::toShortPathName(const QString& path)
{
    return path;
}

bool FileUtil::int64HashCode(const QString& fileName, qint64* hash)
{
    // Unsigned arithmetic wraps like the signed hash is meant to. Eight bytes
    // at a time: h * 31^8 + (b0 * 31^7 + ... + b7) is the same value, with a
    // chain of one multiplication per eight bytes instead of one per byte.
    static constexpr quint64 p1 = 31u, p2 = p1 * 31u, p3 = p2 * 31u, p4 = p3 * 31u, p5 = p4 * 31u,
                             p6 = p5 * 31u, p7 = p6 * 31u, p8 = p7 * 31u;
    // Widens with the sign, so byte 0xFF counts as -1 and not as 255; going through unsigned char
    // would change the hash of files with bytes above 127.
    const auto byteAt = [](const char* bytes, qint64 i) {
        return static_cast<quint64>(static_cast<qint64>(static_cast<signed char>(bytes[i])));
    };
    // Lives outside the handler and carries over from chunk to chunk, so chunk borders do not
    // affect the result. The bytes 97 and 98 give 97 * 31 + 98 = 3105; an empty file gives 0.
    quint64 h = 0;
    const bool ok = readChunks(fileName, [&h, &byteAt](const char* bytes, qint64 length) {
        qint64 i = 0;
        for (; i + 8 <= length; i += 8) {
            const quint64 block = byteAt(bytes, i) * p7 + byteAt(bytes, i + 1) * p6 + byteAt(bytes, i + 2) * p5
                + byteAt(bytes, i + 3) * p4 + byteAt(bytes, i + 4) * p3
                + byteAt(bytes, i + 5) * p2 + byteAt(bytes, i + 6) * p1 + byteAt(bytes, i + 7);
            h = h * p8 + block;
        }
        // Takes the up to seven bytes left after the blocks.
        for (; i < length; ++i)
            h = h * 31u + byteAt(bytes, i);
    });
    if (!ok)
        return false;
    *hash = static_cast<qint64>(h);
    return true;
}

// The device's own file name goes first, then the property, which lets a device without a name
// still carry a path. The result is empty when neither is set.
QString FileUtil::filePathName(const QIODevice* device)
{
    if (!device)
        return QString();
    if (const auto* file = qobject_cast<const QFileDevice*>(device); file && !file->fileName().isEmpty())
        return file->fileName();
    return device->property(filePathNameProperty).toString();
}

bool FileUtil::removeFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFile::remove(path);
}

// Closes first because some systems refuse to remove an open file. The device object itself is not
// deleted and stays with its owner.
bool FileUtil::closeAndRemove(QIODevice* device)
{
    if (!device)
        return false;
    if (device->isOpen())
        device->close();
    return removeFile(filePathName(device));
}

// Append wins over Truncate for write-only modes, and is not shown when reading and writing are
// combined. Append or Truncate without a read or write flag gives the null text.
QString FileUtil::openModeText(QIODevice::OpenMode mode)
{
    const bool read = mode.testFlag(QIODevice::ReadOnly);
    const bool write = mode.testFlag(QIODevice::WriteOnly);
    const bool append = mode.testFlag(QIODevice::Append);
    const bool truncate = mode.testFlag(QIODevice::Truncate);
    if (read && write)
        return truncate ? QStringLiteral("rwt") : QStringLiteral("rw");
    if (write) {
        if (append)
            return QStringLiteral("wa");
        if (truncate)
            return QStringLiteral("wt");
        return QStringLiteral("w");
    }
    if (read)
        return QStringLiteral("r");
    return QString();
}

// Parses leniently, then writes the URL with percent codes: a space becomes %20, and non-ASCII
// characters become their encoded UTF-8 bytes.
QString FileUtil::toEncodedUrlText(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    return url.toString(QUrl::EncodeSpaces | QUrl::EncodeUnicode | QUrl::EncodeReserved);
}
