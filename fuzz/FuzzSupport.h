#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every harness shares: the parsers log what they reject, which would
// only slow a fuzzing run down, so messages are dropped; and inputs are read
// as the UTF-8 text the console would have decoded from a server's bytes.
namespace fuzz_support {

void silenceMessages();
QString textOf(const uint8_t* data, size_t size);

} // namespace fuzz_support
