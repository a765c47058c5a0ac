#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

// What every harness shares: the parsers log what they reject, which would
// only slow a fuzzing run down, so messages are dropped; and inputs are read
// as the UTF-8 text the console would have decoded from a server's bytes.
namespace fuzz_support {

void silenceMessages();
QString textOf(const uint8_t* data, size_t size);

// Ends the run as a finding, with the reason on the error output.
[[noreturn]] void finding(const char* what);

// Keeps a parser linear in its input. The input's first two bytes cut the
// rest into a prefix, a middle piece and a suffix; the work is timed (in
// processor time) on the prefix, the middle piece repeated and the suffix,
// once at about `length` bytes and once at about eight times that, and on
// suspicion three times again at a quarter of both. Work that grows clearly
// faster than the input at every step (a ratio quadratic work reaches and
// linear work does not, on its fastest of a few runs) is a finding. An input
// without a middle piece is not checked.
void checkLinear(const uint8_t* data, size_t size, qsizetype length,
                 const std::function<void(const QByteArray& input)>& work);

} // namespace fuzz_support
