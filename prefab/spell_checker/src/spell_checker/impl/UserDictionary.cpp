#include "spell_checker/impl/UserDictionary.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace spell_checker_impl {

namespace user_dictionary_cpp {

    const QString kFileName = QStringLiteral("user-dict.dic");

} // namespace user_dictionary_cpp

UserDictionary::UserDictionary()
{
    loadFromFile();
}

QString UserDictionary::dictFilePathName()
{
    using namespace user_dictionary_cpp;
    const QString folder = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QStringLiteral("user_dictionaries"));
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        qCritical() << "Cannot create folder for user dictionaries: " << folder;
    const QString path = QStringLiteral("%1/%2").arg(folder, kFileName);
    if (!QFileInfo::exists(path)) {
        const QString oldPath =
            QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::HomeLocation), kFileName);
        if (QFileInfo::exists(oldPath) && !QFile::copy(oldPath, path))
            qCritical() << "Cannot copy old dicts to new path";
    }
    return path;
}

void UserDictionary::addWord(const QString& word)
{
    if (contains(word)) {
        qCritical() << "Word" << word << "alredy is in user dictionary.";
        return;
    }
    append(word);
    saveToFile();
}

void UserDictionary::loadFromFile()
{
    const QString path = dictFilePathName();
    if (!QFileInfo::exists(path))
        return;
    QStringList lines;
    readLines(path, &lines);
    for (const QString& line : lines)
        append(line);
}

void UserDictionary::saveToFile()
{
    const QString path = dictFilePathName();
    // Another profile may have added words since this list was read: keep them.
    QStringList onDisk;
    if (QFileInfo::exists(path)) {
        // Words that cannot be read cannot be kept: the file stays as it is,
        // and the words added since serve this session only.
        if (!readLines(path, &onDisk)) {
            qCritical() << "User dictionary file not rewritten, since it cannot be read; the added word is kept "
                           "for this session only:"
                        << path;
            return;
        }
        const QSet<QString> known(onDisk.cbegin(), onDisk.cend());
        for (const QString& word : std::as_const(m_words)) {
            if (!known.contains(word))
                onDisk.append(word);
        }
        m_words.clear();
        m_wordSet.clear();
        for (const QString& word : std::as_const(onDisk))
            append(word);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
        return;
    }
    QByteArray bytes;
    for (const QString& word : std::as_const(m_words)) {
        bytes += word.toUtf8();
        bytes += "\r\n";
    }
    file.write(bytes);
    if (!file.commit())
        qCritical() << "Cannot create user dictionary file:" << path << "; error:" << file.errorString();
}

void UserDictionary::append(const QString& word)
{
    m_words.append(word);
    m_wordSet.insert(word);
}

bool UserDictionary::readLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open user dictionary file:" << path << "; error:" << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCritical() << "Cannot read user dictionary file:" << path << "; error:" << file.errorString();
        return false;
    }
    if (bytes.isEmpty())
        return true;
    // A line ends at LF, with a CR before it; a last line may lack its LF.
    QList<QByteArray> pieces = bytes.split('\n');
    if (bytes.endsWith('\n'))
        pieces.removeLast();
    // A line that is not UTF-8 is left out; the file then counts as one
    // that cannot be read, so that rewriting it does not lose those bytes.
    bool isUtf8 = true;
    for (QByteArray& piece : pieces) {
        if (piece.endsWith('\r'))
            piece.chop(1);
        // Stateless: a sequence cut off at the line's end is an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(piece);
        if (decoder.hasError())
            isUtf8 = false;
        else
            lines->append(line);
    }
    if (!isUtf8)
        qCritical() << "Cannot read user dictionary file:" << path << "; error: it is not UTF-8 text";
    return isUtf8;
}

} // namespace spell_checker_impl
