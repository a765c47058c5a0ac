#pragma once

#include <QMap>
#include <QString>

namespace emoticons_impl {

// The title of every built-in category, by category name, in the display
// language current at the call (English where that language has none).
QMap<QString, QString> emoticonCategoryTitles();

} // namespace emoticons_impl
