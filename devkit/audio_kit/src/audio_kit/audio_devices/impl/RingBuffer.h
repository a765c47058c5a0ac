#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

namespace audio_kit_impl {

// Lock-free byte queue between exactly one writing and one reading thread.
// One byte of the storage always stays free, so that a full queue differs
// from an empty one. Nothing allocates after construction.
class alignas(64) RingBuffer
{
public:
    explicit RingBuffer(int capacity);
    ~RingBuffer();

    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    int capacity() const { return m_size - 1; }
    int usedBytes() const;
    bool isEmpty() const;
    bool isFull() const;

    // Bytes actually written: at most the free space.
    int write(const char* data, int n);
    // Bytes actually read: at most the readable bytes.
    int read(char* data, int n);

private:
    const int m_size;
    char* m_storage;
    alignas(64) std::atomic<int> m_readIndex{0};
    alignas(64) std::atomic<int> m_writeIndex{0};
};

} // namespace audio_kit_impl
