#pragma once

#include "spell_checker/impl/DictionaryKey.h"
#include "spell_checker/impl/SpellCheckerConfig.h"
#include "spell_checker/impl/UserDictionary.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// The spell checker of one profile under one set of settings: judges words
// (ignore list, user dictionary, numbers, the settings' word rules, then the
// selected dictionaries from the pool), ranks corrections and remembers
// ignored words. Settings never change: a change builds a new session.
// GUI thread only.
class SpellCheckerSession : public QObject
{
    Q_OBJECT
public:
    SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent);
    // Empties the dictionary pool.
    ~SpellCheckerSession() override;

    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // False, with a log line, when the user dictionary holds the word already.
    bool addWordToUserDictionary(const QString& word);
    void ignoreWord(const QString& word);

    const QList<DictionaryKey>& dictionaryKeys() const { return m_dictionaryKeys; }

signals:
    // A dictionary finished loading, or the pool was emptied.
    void configured();
    // An added word was written to the user dictionary's file at path, or
    // could not be (then it serves this session only).
    void userDictionaryWritten(bool written, const QString& path);

private:
    bool isCorrectInDictionaries(const QString& word) const;
    bool isIgnoredByMixedCase(const QString& word) const;

    SpellCheckerConfig m_config;
    UserDictionary m_userDictionary;
    QSet<QString> m_ignoredWords;
    QList<DictionaryKey> m_dictionaryKeys;
};

} // namespace spell_checker_impl
