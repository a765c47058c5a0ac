#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;
class QObject;
class QResource;

// Whole-file reads and writes, logged opens and a byte hash of a file.
// Every failure is logged at critical level and reported by the result.
class FileUtil
{
public:
    // Property that carries the path of a file device whose own name is empty.
    static const char* const filePathNameProperty;

    // Opens the file in mode, owned by parent (or by the caller when null);
    // null after logging when it cannot be opened.
    static QFile* open(const QString& fileName, QIODevice::OpenMode mode, QObject* parent = nullptr);

    // Reads the whole file (also a ":/" resource) into *data; on failure
    // returns false and leaves *data as it was.
    static bool readAll(const QString& fileName, QByteArray* data);

    // Replaces the file's content with the bytes; true only once they are
    // written out and the file is closed.
    static bool writeAll(const QString& fileName, const QByteArray& data);
    static bool writeAll(const QString& fileName, const char* data, qint64 length);
    static bool writeAll(const QString& fileName, const QResource& resource);
    // Replaces the file by one that holds the data, in one step: a write
    // that fails (a full disk, a file-size limit, a folder that cannot be
    // written) leaves the file as it was. A device or a pipe is written
    // into, not replaced. False with why in error (when given).
    static bool replaceAll(const QString& fileName, const QByteArray& data, QString* error);

    // The short form of a path; there are no short path names here, so the
    // path comes back unchanged.
    static QString toShortPathName(const QString& path);

    // h = h * 31 + byte over the file's bytes taken as signed 8-bit values,
    // wrapping in 64 bits; *hash is untouched on failure.
    static bool int64HashCode(const QString& fileName, qint64* hash);

    static QString filePathName(const QIODevice* device);
    static bool removeFile(const QString& path);
    static bool closeAndRemove(QIODevice* device);

    // "rwt", "rw", "wa", "wt", "w", "r", or the null text.
    static QString openModeText(QIODevice::OpenMode mode);

    static QString toEncodedUrlText(const QString& text);

private:
    template <typename ChunkHandler>
    static bool readChunks(const QString& fileName, ChunkHandler handleChunk);
};
