/*
 * Holds the picture source in one process-wide atomic and signals its changes.
 */
#include "emoticons_gui/impl/EmoticonConfig.h"

EmoticonConfig* EmoticonConfig::instance()
{
    static EmoticonConfig config;
    return &config;
}

int EmoticonConfig::emoticonsSource() const
{
    return m_emoticonsSource.load(std::memory_order_acquire);
}

void EmoticonConfig::setEmoticonsSource(int source)
{
    // The exchange returns the old value, so when two threads set the same new source just one of
    // them emits.
    if (m_emoticonsSource.exchange(source, std::memory_order_acq_rel) != source) {
        emit emoticonsSourceChanged();
    }
}
