#pragma once

#include "spell_checker/impl/Dictionary.h"

namespace spell_checker_impl {

// A lexicon pair (".clx" with its ".tlx") in a session of its own of the
// SSCE engine, with the engine options of its key. Built on a worker
// thread, used on the GUI thread.
class SsceDictionary : public Dictionary
{
public:
    explicit SsceDictionary(const DictionaryKey& key);
    ~SsceDictionary() override;

    bool isCorrect(const QString& word) override;
    QStringList suggestions(const QString& word) override;

    // -1 without a session.
    qint16 sessionId() const { return m_sessionId; }

private:
    qint16 m_sessionId = -1;
};

} // namespace spell_checker_impl
