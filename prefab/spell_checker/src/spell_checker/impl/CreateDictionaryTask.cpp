/*
 * Chooses the engine class by the type in the key, builds the dictionary on a pool thread and
 * emits it through done.
 */
#include "spell_checker/impl/CreateDictionaryTask.h"

#include "spell_checker/impl/Dictionary.h"
#include "spell_checker/impl/HunspellDictionary.h"
#include "spell_checker/impl/SsceDictionary.h"

#include "execution_monitor/ExecutionMonitor.h"

#include <QDebug>

namespace spell_checker_impl {

CreateDictionaryTask::CreateDictionaryTask(const DictionaryKey& key)
    : m_key(key)
{
    // A queued signal copies its arguments through the meta-type system, so the pointer type is
    // registered before done can cross threads.
    qRegisterMetaType<spell_checker_impl::Dictionary*>();
}

void CreateDictionaryTask::run()
{
    ExecutionMonitor::execute([this] { runMonitored(); });
}

void CreateDictionaryTask::runMonitored()
{
    Dictionary* dictionary = nullptr;
    switch (m_key.info().type()) {
    case DictionaryInfo::TypeSsce:
        dictionary = new SsceDictionary(m_key);
        break;
    case DictionaryInfo::TypeHunspell:
        dictionary = new HunspellDictionary(m_key);
        break;
    default:
        qCritical() << "Unhandled case:" << qint32(m_key.info().type());
        // An unknown type still yields an object, since the receiver dereferences the pointer
        // untested.
        dictionary = new DummyDictionary(m_key);
        break;
    }
    emit done(dictionary);
}

} // namespace spell_checker_impl
