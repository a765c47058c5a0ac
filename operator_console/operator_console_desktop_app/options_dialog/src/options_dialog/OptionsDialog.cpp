/*
 * Keeps a single options dialog for the application, made on demand and replaced after
 * destroyInstance. The guarded pointer turns null if the dialog is deleted elsewhere, so instance
 * then makes a new one instead of returning a dangling pointer.
 */
#include "options_dialog/OptionsDialog.h"

#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"

#include "qtaux_core/internationalization/CommonPhrases.h"

#include <QPointer>

namespace options_dialog_cpp {

QPointer<OptionsDialog>& instancePointer()
{
    static QPointer<OptionsDialog> dialog;
    return dialog;
}

} // namespace options_dialog_cpp

OptionsDialog::OptionsDialog()
{
    setWindowTitle(CommonPhrases::options());
    resize(640, 480);
}

OptionsDialog* OptionsDialog::instance()
{
    QPointer<OptionsDialog>& dialog = options_dialog_cpp::instancePointer();
    if (dialog.isNull())
        dialog = new OptionsDialog();
    return dialog;
}

void OptionsDialog::destroyInstance()
{
    QPointer<OptionsDialog>& dialog = options_dialog_cpp::instancePointer();
    if (dialog.isNull())
        return;
    // Deletion waits for the event loop, so the pointer is cleared at once; otherwise instance
    // could still return the dying dialog.
    dialog->deleteLater();
    dialog = nullptr;
}

OptionsWidget* OptionsDialog::createOperatorConsoleOptionsWidget(Profile* profile, QWidget* parent)
{
    return new options_dialog_impl::OperatorConsoleOptionsWidget(profile, parent);
}

OptionsWidget* OptionsDialog::createOptionsWidget(Profile* profile)
{
    return createOperatorConsoleOptionsWidget(profile, this);
}
