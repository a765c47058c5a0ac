/*
 * Keeps one dictionary per key and owns them all. A request for an unknown key stores a
 * placeholder and starts a task; the task's signal comes back to the pool, which swaps in the
 * result and emits changed.
 */
#include "spell_checker/impl/DictionaryPool.h"

#include "spell_checker/impl/CreateDictionaryTask.h"
#include "spell_checker/impl/Dictionary.h"

#include <QThreadPool>
#include <QTimer>

namespace spell_checker_impl {

DictionaryPool* DictionaryPool::instance()
{
    static DictionaryPool pool;
    return &pool;
}

DictionaryPool::~DictionaryPool()
{
    // Nobody hears a change any more: no announcement.
    deleteAll();
}

Dictionary* DictionaryPool::dictionary(const DictionaryKey& key)
{
    const auto found = m_dictionariesByKey.constFind(key);
    if (found != m_dictionariesByKey.cend())
        return found.value();
    Dictionary* placeholder = new DummyDictionary(key);
    // Stored before the load ends, so further requests for this key find it and start no second
    // task.
    m_dictionariesByKey.insert(key, placeholder);
    auto* task = new CreateDictionaryTask(key);
    connect(task, &CreateDictionaryTask::done, this, &DictionaryPool::onCreateDictionaryTaskFinished);
    QThreadPool::globalInstance()->start(task, 0);
    return placeholder;
}

void DictionaryPool::clear()
{
    deleteAll();
    QTimer::singleShot(0, this, &DictionaryPool::changed);
}

void DictionaryPool::onCreateDictionaryTaskFinished(Dictionary* dictionary)
{
    // After a clear during the load there may be no entry; value then gives null, which delete
    // accepts.
    delete m_dictionariesByKey.value(dictionary->key(), nullptr);
    m_dictionariesByKey.insert(dictionary->key(), dictionary);
    emit changed();
}

void DictionaryPool::deleteAll()
{
    qDeleteAll(m_dictionariesByKey);
    m_dictionariesByKey.clear();
}

} // namespace spell_checker_impl
