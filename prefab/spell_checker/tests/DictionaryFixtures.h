/*
 * Gives a test a temporary dictionaries folder and writes small Hunspell and word-list
 * dictionaries into it. The constructor points the program's folder lookup at it and the
 * destructor takes that back, so an object has to live as long as the test uses its dictionaries.
 * The add functions return the DictionaryInfo for the files they wrote, ready for building a key.
 */
#pragma once

#include "spell_checker/impl/DictionariesFolder.h"
#include "spell_checker/impl/DictionaryInfo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCodec>

// A dictionaries folder of the test's own with tiny dictionaries written on
// demand; the spell checker looks there while it lives.
class DictionaryFixtures
{
public:
    DictionaryFixtures() { spell_checker_impl::DictionariesFolder::setDictionariesDirPathOverride(path()); }
    // The body runs before m_dir is destroyed, so the override ends while the folder still exists.
    ~DictionaryFixtures() { spell_checker_impl::DictionariesFolder::setDictionariesDirPathOverride(QString()); }

    // The override is shared by the whole process, and a copy's destructor would end it too early.
    DictionaryFixtures(const DictionaryFixtures&) = delete;
    DictionaryFixtures& operator=(const DictionaryFixtures&) = delete;

    QString path() const { return m_dir.path(); }

    // A Hunspell pair "<stem>.dic"/"<stem>.aff" in the folder <name>: the
    // affix file declares encoding, the words are written with the Qt codec.
    spell_checker_impl::DictionaryInfo addHunspell(const QString& name, const QStringList& words,
                                                   const QByteArray& encoding = "UTF-8", const QByteArray& codecName = "UTF-8",
                                                   const QString& stem = QStringLiteral("words"))
    {
        // Hunspell and Qt may name one character set differently, such as "microsoft-cp1251" and
        // "Windows-1251", hence the two parameters.
        QTextCodec* codec = QTextCodec::codecForName(codecName);
        const QString folder = makeFolder(name);
        // Hunspell expects the number of words on the first line.
        QByteArray dic = QByteArray::number(words.size()) + '\n';
        for (const QString& word : words)
            dic += codec->fromUnicode(word) + '\n';
        // TRY lists the letters Hunspell tries when it builds suggestions.
        write(folder + "/" + stem + ".aff", "SET " + encoding + "\nTRY abcdefghijklmnopqrstuvwxyz\n");
        write(folder + "/" + stem + ".dic", dic);
        return spell_checker_impl::DictionaryInfo(name, folder + "/" + stem + ".dic", folder + "/" + stem + ".aff",
                                                  spell_checker_impl::DictionaryInfo::TypeHunspell);
    }

    // A word-list pair "<stem>.clx"/"<stem>.tlx" in the folder <name>.
    spell_checker_impl::DictionaryInfo addSsce(const QString& name, const QStringList& mainWords,
                                               const QStringList& textWords = {}, const QString& stem = QStringLiteral("words"))
    {
        const QString folder = makeFolder(name);
        write(folder + "/" + stem + ".clx", mainWords.join('\n').toUtf8() + '\n');
        // Without text words the file holds a single line break, which adds no words because blank
        // lines are skipped on loading.
        write(folder + "/" + stem + ".tlx", textWords.join('\n').toUtf8() + '\n');
        return spell_checker_impl::DictionaryInfo(name, folder + "/" + stem + ".clx", folder + "/" + stem + ".tlx",
                                                  spell_checker_impl::DictionaryInfo::TypeSsce);
    }

    QString makeFolder(const QString& name) const
    {
        // mkpath also succeeds for an existing folder, so two dictionaries can be put into one by
        // using the same name.
        QDir(path()).mkpath(name);
        return QDir(path()).absoluteFilePath(name);
    }

    static void write(const QString& filePath, const QByteArray& bytes)
    {
        // Replaces an existing file. The destructor closes it, so the bytes are written out when
        // the function returns.
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};
