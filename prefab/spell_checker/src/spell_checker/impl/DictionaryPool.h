#pragma once

#include "spell_checker/impl/DictionaryKey.h"

#include <QHash>
#include <QObject>

namespace spell_checker_impl {

class Dictionary;

// The process's loaded dictionaries by key, shared by every profile. The
// first request for a key answers with a placeholder that accepts every
// word and loads the real dictionary on the global worker pool; its arrival
// replaces the placeholder and is announced. GUI thread only.
class DictionaryPool : public QObject
{
    Q_OBJECT
public:
    static DictionaryPool* instance();

    ~DictionaryPool() override;

    // Never null; use at once, do not keep (the pool deletes what it replaces or drops).
    Dictionary* dictionary(const DictionaryKey& key);
    // Drops every dictionary; changed follows on the next event-loop turn.
    void clear();

signals:
    void changed();

private slots:
    void onCreateDictionaryTaskFinished(spell_checker_impl::Dictionary* dictionary);

private:
    DictionaryPool() = default;

    void deleteAll();

    QHash<DictionaryKey, Dictionary*> m_dictionariesByKey;
};

} // namespace spell_checker_impl
