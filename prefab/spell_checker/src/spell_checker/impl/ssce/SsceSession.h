#pragma once

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace spell_checker_impl {

// One session of the word-list engine: the words of its lexicons and its
// options. Every public call takes the session's own lock.
class SsceSession
{
public:
    struct Suggestion
    {
        QString text;
        int distance = 0;
    };

    // A word of this many UTF-16 units or more is neither accepted nor
    // given suggestions, as Hunspell refuses words from its own limit of 100
    // on: splitting a long word both at its apostrophes and into two words
    // costs the cube of its length.
    static constexpr qsizetype kMaxWordLength = 100;

    // The lexicon's id within the session, or an engine error code.
    qint16 openLexicon(const QString& path);
    void setOption(quint32 option, quint32 value);
    // Every option set, in the order set.
    QList<std::pair<quint32, quint32>> options();
    bool accepts(const QString& word);
    // Nearest first, at most kSsceMaxSuggestions.
    QList<Suggestion> suggest(const QString& word);

private:
    struct Entry
    {
        QString word;
        QString folded;
    };

    // The value last set for the option; 0 when never set.
    bool option(quint32 option) const;
    void addWord(const QString& word);
    bool acceptsLocked(const QString& word) const;
    bool contains(const QString& word) const;
    bool isCompound(const QString& word) const;
    static QString matchCase(const QString& suggestion, const QString& typed);

    QMutex m_mutex;
    int m_lexiconCount = 0;
    QList<std::pair<quint32, quint32>> m_options;
    QSet<QString> m_words;
    QSet<QString> m_foldedWords;
    // The words by length, each in lexicon order, for suggestions.
    std::vector<std::vector<Entry>> m_entriesByLength;
};

} // namespace spell_checker_impl
