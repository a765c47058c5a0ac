#pragma once

#include <QFileIconProvider>

namespace qtaux_widgets_base_impl {

// The icons and types of a file dialog's entries, judged by their names
// only. Qt's own guesses a file's type from its first bytes where the name
// does not tell: a FIFO, a device or a kernel file such as /proc/kmsg never
// answers, and the dialog (and its window) waits with it.
class FileTypeByNameProvider : public QFileIconProvider
{
public:
    FileTypeByNameProvider();

    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The one the program's file dialogs share; never freed, for a dialog's
    // file model may still ask it while it goes.
    static FileTypeByNameProvider* instance();
};

} // namespace qtaux_widgets_base_impl
