#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// The words the operator added, in "user_dictionaries/user-dict.dic" of the
// per-user application-data folder (UTF-8, one word per line, CR LF after
// each), shared by every profile. Each added word rewrites the file, merged
// with what other profiles wrote there since, through a temporary file so
// that the file is never left half written. A file that exists but cannot be
// read is never replaced: the words added then last for the session.
class UserDictionary
{
public:
    // Loads the file.
    UserDictionary();

    // Exact, case-sensitive.
    bool contains(const QString& word) const { return m_wordSet.contains(word); }
    // Adds the word and writes the file; a word already there is logged and changes nothing.
    void addWord(const QString& word);

    // In file order, then in the order added.
    const QStringList& words() const { return m_words; }

    // The file's path, after creating its folder and taking over a file left
    // in the home folder by earlier versions.
    static QString dictFilePathName();

private:
    void loadFromFile();
    void saveToFile();
    void append(const QString& word);
    // The file's lines; false, with a critical log line, when it exists but cannot be read.
    static bool readLines(const QString& path, QStringList* lines);

    QStringList m_words;
    QSet<QString> m_wordSet;
};

} // namespace spell_checker_impl
