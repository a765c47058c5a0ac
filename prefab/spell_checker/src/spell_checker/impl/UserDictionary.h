#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// The words the operator added, in "user_dictionaries/user-dict.dic" of the
// per-user application-data folder (UTF-8, one word per line, CR LF after
// each), shared by every profile. Each added word rewrites the file, merged
// with what other profiles wrote there since, through a temporary file so
// that the file is never left half written; a line that is not UTF-8 text
// serves no check but is written back byte for byte. A file that exists but
// cannot be read is never replaced: the words added then last for the
// session, as they do when the file cannot be written.
class UserDictionary
{
public:
    // Loads the file.
    UserDictionary();

    // Exact, case-sensitive.
    bool contains(const QString& word) const { return m_wordSet.contains(word); }
    // Adds the word and writes the file; a word already there is logged and
    // changes nothing. False when the file could not be written (logged):
    // the word then serves this session only.
    bool addWord(const QString& word);

    // In file order, then in the order added.
    const QStringList& words() const { return m_words; }

    // The file's path, after creating its folder and taking over a file left
    // in the home folder by earlier versions.
    static QString dictFilePathName();

private:
    void loadFromFile();
    bool saveToFile();
    void append(const QString& word);
    // The file's lines as bytes, without their line ends; false, with a
    // critical log line, when it exists but cannot be read.
    static bool readLines(const QString& path, QList<QByteArray>* lines);
    // False when the line is not UTF-8 text.
    static bool decodeLine(const QByteArray& line, QString* word);

    QStringList m_words;
    QSet<QString> m_wordSet;
};

} // namespace spell_checker_impl
