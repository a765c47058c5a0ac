#pragma once

#include <QStringView>

namespace emoticons_impl {

// Whether the emoji characters at [position, position + length) of the text
// stand alone, rather than being one part of a longer emoji sequence that
// the emoticon table does not hold whole: joined to a neighbour by a
// zero-width joiner, or followed (after an optional emoji presentation
// selector) by a skin-tone modifier, a zero-width joiner, a keycap mark or a
// tag character. A sequence that does not stand alone stays text as it was
// written, for the emoji font to draw whole.
bool standsAlone(QStringView text, qsizetype position, qsizetype length);

} // namespace emoticons_impl
