/*
 * Runs heap-made dialogs modally and reports whether the caller may go on. exec() checks the
 * guarded pointers on both sides of the dialog's event loop. The static file-name functions build
 * a file dialog and hand it to a ModalDialog on the stack, which deletes it on return.
 */
#include "qtaux_widgets_base/common/ModalDialog.h"

#include "qtaux_widgets_base/common/impl/FileTypeByNameProvider.h"

#include <QFileDialog>

namespace modal_dialog_cpp {

QString chosenFile(const QObject* caller, QFileDialog* fileDialog)
{
    ModalDialog modal(fileDialog, caller);
    const std::optional<int> result = modal.exec();
    // An empty result also differs from Accepted, so a dialog that went while open is never read
    // below.
    if (result != QDialog::Accepted)
        return QString();
    return fileDialog->selectedFiles().value(0);
}

} // namespace modal_dialog_cpp

ModalDialog::ModalDialog(QDialog* dialog, const QObject* caller)
    : m_dialog(dialog)
    , m_caller(caller)
    , m_hasCaller(caller != nullptr)
{
}

ModalDialog::~ModalDialog()
{
    // The guarded pointer is null once a parent has deleted the dialog, and deleting null does
    // nothing.
    delete m_dialog.data();
}

std::optional<int> ModalDialog::exec()
{
    if (!m_dialog || (m_hasCaller && !m_caller))
        return std::nullopt;
    const int result = m_dialog->exec();
    // Either object may have been destroyed during the event loop. m_hasCaller tells a caller that
    // went from one never given, as both read null here.
    if (!m_dialog || (m_hasCaller && !m_caller))
        return std::nullopt;
    return result;
}

QFileDialog* ModalDialog::newFileDialog(QWidget* parent, const QString& caption, const QString& path,
                                        const QString& filter)
{
    auto* dialog = new QFileDialog(parent, caption, path, filter);
    dialog->setIconProvider(qtaux_widgets_base_impl::FileTypeByNameProvider::instance());
    return dialog;
}

QString ModalDialog::getSaveFileName(const QObject* caller, QWidget* parent, const QString& caption,
                                     const QString& path, const QString& filter)
{
    QFileDialog* dialog = newFileDialog(parent, caption, path, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    return modal_dialog_cpp::chosenFile(caller, dialog);
}

QString ModalDialog::getOpenFileName(const QObject* caller, QWidget* parent, const QString& caption,
                                     const QString& path, const QString& filter)
{
    QFileDialog* dialog = newFileDialog(parent, caption, path, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return modal_dialog_cpp::chosenFile(caller, dialog);
}
