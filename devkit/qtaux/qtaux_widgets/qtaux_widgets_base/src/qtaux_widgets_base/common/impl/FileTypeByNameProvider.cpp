#include "qtaux_widgets_base/common/impl/FileTypeByNameProvider.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace qtaux_widgets_base_impl {

FileTypeByNameProvider::FileTypeByNameProvider()
{
    setOptions(DontUseCustomDirectoryIcons);
}

FileTypeByNameProvider* FileTypeByNameProvider::instance()
{
    static auto* provider = new FileTypeByNameProvider;
    return provider;
}

QIcon FileTypeByNameProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString FileTypeByNameProvider::type(const QFileInfo& info) const
{
    // Folders, links and the rest are told apart by what the file system
    // says of them, which reads nothing.
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);
    const QMimeType mimeType = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
}

} // namespace qtaux_widgets_base_impl
