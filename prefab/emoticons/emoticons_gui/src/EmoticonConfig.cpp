/*
 * Hands out the one process-wide emoticon source setting, and signals only when an atomic exchange
 * shows that it changed.
 */
#include "EmoticonConfig.h"

EmoticonConfig* EmoticonConfig::instance()
{
    static EmoticonConfig config;
    return &config;
}

int EmoticonConfig::emoticonsSource() const
{
    return m_emoticonsSource.loadAcquire();
}

void EmoticonConfig::setEmoticonsSource(int source)
{
    if (m_emoticonsSource.fetchAndStoreAcquireRelease(source) != source) {
        emit emoticonsSourceChanged();
    }
}
