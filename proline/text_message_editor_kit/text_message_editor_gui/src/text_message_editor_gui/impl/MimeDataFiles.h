#pragma once

#include <QFileInfo>
#include <QList>
#include <QStringList>

class QMimeData;

namespace text_message_editor_gui_impl {

// True when one of the data's URLs is a local file or folder that exists.
bool hasLocalFiles(const QMimeData* source);

// The absolute paths of the data's local files in URL order, a folder
// standing for the files inside it, at most maxFilesPerUrl for each URL.
QStringList localFilePaths(const QMimeData* source, int maxFilesPerUrl);

// The file itself, or up to maxCount files of the folder, depth first in
// listing order. Links that lead back to a folder already walked are not
// followed again.
QList<QFileInfo> collectFiles(const QFileInfo& info, int maxCount);

} // namespace text_message_editor_gui_impl
