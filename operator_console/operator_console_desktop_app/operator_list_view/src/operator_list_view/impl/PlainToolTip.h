#pragma once

#include <QString>

namespace operator_list_view_impl {

// A tool tip that shows the text as it stands: text that Qt would take for
// rich text (names and addresses come from the server) is escaped and
// marked as HTML, so its tags show as typed; other text is unchanged.
QString plainToolTip(const QString& text);

} // namespace operator_list_view_impl
