/*
 * Moves bytes through a circular buffer without locks: the writer alone stores the write index and
 * the reader alone the read index. Each side copies first and then publishes its index with
 * release order, which the other side loads with acquire, so it never touches bytes still being
 * copied.
 */
#include "audio_kit/audio_devices/impl/RingBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace audio_kit_impl {

RingBuffer::RingBuffer(int capacity)
    : m_size(std::max(0, capacity) + 1)
    , m_storage(static_cast<char*>(::operator new(size_t(m_size), std::align_val_t(64))))
{
}

RingBuffer::~RingBuffer()
{
    ::operator delete(m_storage, std::align_val_t(64));
}

int RingBuffer::usedBytes() const
{
    const int r = m_readIndex.load(std::memory_order_acquire);
    const int w = m_writeIndex.load(std::memory_order_acquire);
    // After a wrap the write index is the smaller one: with m_size 8, read 6 and write 2, 4 bytes
    // are used.
    return w >= r ? w - r : w + m_size - r;
}

bool RingBuffer::isEmpty() const
{
    return m_writeIndex.load(std::memory_order_acquire) == m_readIndex.load(std::memory_order_acquire);
}

bool RingBuffer::isFull() const
{
    // Relaxed is enough for the writing thread, which stored this index itself.
    const int w = m_writeIndex.load(std::memory_order_relaxed);
    return (w + 1) % m_size == m_readIndex.load(std::memory_order_acquire);
}

int RingBuffer::write(const char* data, int n)
{
    const int w = m_writeIndex.load(std::memory_order_relaxed);
    const int r = m_readIndex.load(std::memory_order_acquire);
    // With m_size 8, write 6 and read 2, this gives 3: bytes 6, 7 and 0. Byte 1 stays free.
    const int free = w < r ? r - w - 1 : m_size + r - w - 1;
    const int m = std::min(free, n);
    if (m <= 0)
        return 0;
    // The part up to the end of the storage goes first, and what is left continues at its start.
    const int first = std::min(m, m_size - w);
    std::memcpy(m_storage + w, data, size_t(first));
    if (m > first)
        std::memcpy(m_storage, data + first, size_t(m - first));
    m_writeIndex.store((w + m) % m_size, std::memory_order_release);
    return m;
}

int RingBuffer::read(char* data, int n)
{
    const int r = m_readIndex.load(std::memory_order_relaxed);
    const int w = m_writeIndex.load(std::memory_order_acquire);
    const int avail = w < r ? m_size + w - r : w - r;
    const int m = std::min(avail, n);
    if (m <= 0)
        return 0;
    const int first = std::min(m, m_size - r);
    std::memcpy(data, m_storage + r, size_t(first));
    if (m > first)
        std::memcpy(data + first, m_storage, size_t(m - first));
    // Releases the space to the writer, so it must come after both copies.
    m_readIndex.store((r + m) % m_size, std::memory_order_release);
    return m;
}

} // namespace audio_kit_impl
