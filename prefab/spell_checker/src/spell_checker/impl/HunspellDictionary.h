#pragma once

#include "spell_checker/impl/Dictionary.h"

#include <memory>

class Hunspell;
class QTextCodec;

namespace spell_checker_impl {

// A Hunspell word list with its affix file, spoken to in the dictionary's
// own encoding. Without the case flag a word is checked in capitals (which
// Hunspell accepts for a word it holds in any case); the dictionary named
// "Romanian" reads the cedilla letters ţ and ş as the comma-below letters
// its word list uses. Built on a worker thread, used on the GUI thread.
class HunspellDictionary : public Dictionary
{
public:
    explicit HunspellDictionary(const DictionaryKey& key);
    ~HunspellDictionary() override;

    bool isCorrect(const QString& word) override;
    QStringList suggestions(const QString& word) override;

    // The Qt codec name for the dictionary's encoding; empty, with a critical
    // log line, for an encoding we do not read.
    QString getCodecName() const;

private:
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_caseSensitive = true;
    // Decided once when built; null when the encoding is not supported,
    // and then the dictionary accepts and proposes nothing.
    QTextCodec* m_codec = nullptr;
};

} // namespace spell_checker_impl
