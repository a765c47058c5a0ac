/*
 * Keeps the added words twice in memory, as a list for their order and as a set for lookup, and
 * syncs them with a file. Construction reads the file; later it is read again when a new word is
 * added, where addWord() puts the word in memory and saveToFile() merges memory with the disk.
 * Both directions share readLines() and decodeLine(), so they agree on what a line and a word are.
 */
#include "spell_checker/impl/UserDictionary.h"

#include "qtaux_core/misc/FileUtil.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        // Reached only while the new file is missing, so the old file cannot overwrite words saved
        // since; it is copied, not moved, and stays in the home folder.
        const QString oldPath =
            QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::HomeLocation), kFileName);
        if (QFileInfo::exists(oldPath) && !QFile::copy(oldPath, path))
            qCritical() << "Cannot copy old dicts to new path";
    }
    return path;
}

bool UserDictionary::addWord(const QString& word)
{
    // True here means that nothing failed, not that something was written.
    if (contains(word)) {
        qCritical() << "Word" << word << "alredy is in user dictionary.";
        return true;
    }
    // Must come before saving, as saveToFile() takes the words to write from m_words.
    append(word);
    return saveToFile();
}

void UserDictionary::loadFromFile()
{
    const QString path = dictFilePathName();
    if (!QFileInfo::exists(path))
        return;
    QList<QByteArray> lines;
    // A failed read leaves the list empty, and the dictionary then starts without words.
    readLines(path, &lines);
    bool isUtf8 = true;
    for (const QByteArray& line : std::as_const(lines)) {
        QString word;
        if (decodeLine(line, &word))
            append(word);
        else
            isUtf8 = false;
    }
    if (!isUtf8)
        qCritical() << "User dictionary file has lines that are not UTF-8 text; they are kept in the file as they are:"
                    << path;
}

bool UserDictionary::saveToFile()
{
    const QString path = dictFilePathName();
    // Another profile may have added words since this list was read: keep
    // them, and keep a line that is not UTF-8 text byte for byte.
    QList<QByteArray> onDisk;
    if (QFileInfo::exists(path) && !readLines(path, &onDisk)) {
        qCritical() << "User dictionary file not rewritten, since it cannot be read; the added word is kept "
                       "for this session only:"
                    << path;
        return false;
    }
    QStringList words;
    QSet<QString> known;
    QByteArray bytes;
    for (const QByteArray& line : std::as_const(onDisk)) {
        QString word;
        if (decodeLine(line, &word)) {
            words.append(word);
            known.insert(word);
            bytes += word.toUtf8();
        } else {
            bytes += line;
        }
        bytes += "\r\n";
    }
    // Disk lines come first, then the words that only memory holds: a, b on disk and a, c in
    // memory give a, b, c. A word that an earlier failed save left in memory goes out here too.
    for (const QString& word : std::as_const(m_words)) {
        if (known.contains(word))
            continue;
        words.append(word);
        known.insert(word);
        bytes += word.toUtf8();
        bytes += "\r\n";
    }
    // Memory takes the merged state before the write, so words from other profiles count from now
    // on and a failed write does not lose the new word.
    m_words = words;
    m_wordSet = known;

    QString error;
    if (!FileUtil::replaceAll(path, bytes, &error)) {
        qCritical() << "Cannot write user dictionary file:" << path << "; error:" << error;
        return false;
    }
    return true;
}

void UserDictionary::append(const QString& word)
{
    m_words.append(word);
    m_wordSet.insert(word);
}

bool UserDictionary::readLines(const QString& path, QList<QByteArray>* lines)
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
    // Splitting an empty array yields one empty piece, which would otherwise load as an empty
    // word.
    if (bytes.isEmpty())
        return true;
    // A line ends at LF, with a CR before it; a last line may lack its LF.
    QList<QByteArray> pieces = bytes.split('\n');
    // A file of a LF b LF splits into a, b and an empty piece after the last LF, which is not a
    // line.
    if (bytes.endsWith('\n'))
        pieces.removeLast();
    for (QByteArray& piece : pieces) {
        if (piece.endsWith('\r'))
            piece.chop(1);
        lines->append(piece);
    }
    return true;
}

bool UserDictionary::decodeLine(const QByteArray& line, QString* word)
{
    // Stateless: a sequence cut off at the line's end is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *word = decoder(line);
    return !decoder.hasError();
}

} // namespace spell_checker_impl
