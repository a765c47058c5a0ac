#pragma once

#include <QString>

namespace network_core_impl {

// The length characters of text from start on (both within text), as a text
// of their own. A text that holds its buffer alone gives the slice in that
// buffer: what follows the slice is cut off and the characters before it are
// skipped, not moved. A shared text is copied from, as mid() would.
QString sliceOf(QString text, qsizetype start, qsizetype length);

} // namespace network_core_impl
