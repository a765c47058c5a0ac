#pragma once

#include "spell_checker/impl/DictionaryKey.h"

#include <QObject>
#include <QRunnable>

namespace spell_checker_impl {

class Dictionary;

// Builds the engine dictionary of one key on a worker thread and hands it
// over with done; the thread pool deletes the task after it ran.
class CreateDictionaryTask : public QObject, public QRunnable
{
    Q_OBJECT
public:
    explicit CreateDictionaryTask(const DictionaryKey& key);

    void run() override;

signals:
    // Passes ownership of the new dictionary.
    void done(spell_checker_impl::Dictionary* dictionary);

private:
    void runMonitored();

    DictionaryKey m_key;
};

} // namespace spell_checker_impl
