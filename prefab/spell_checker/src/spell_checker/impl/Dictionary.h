#pragma once

#include "spell_checker/impl/DictionaryKey.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// A dictionary of one engine, built for one key: whether it accepts a word
// and which corrections it proposes. One that failed to load accepts
// nothing and proposes nothing.
class Dictionary
{
public:
    explicit Dictionary(const DictionaryKey& key)
        : m_key(key)
    {
    }
    virtual ~Dictionary() = default;

    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    virtual bool isCorrect(const QString& word) = 0;
    // In the engine's order.
    virtual QStringList suggestions(const QString& word) = 0;

    const DictionaryKey& key() const { return m_key; }

private:
    DictionaryKey m_key;
};

// Stands in while the real dictionary loads: accepts every word.
class DummyDictionary : public Dictionary
{
public:
    using Dictionary::Dictionary;

    bool isCorrect(const QString&) override { return true; }
    QStringList suggestions(const QString&) override { return {}; }
};

} // namespace spell_checker_impl

Q_DECLARE_METATYPE(spell_checker_impl::Dictionary*)
