/*
 * Builds a message box with two buttons: yes has the manager apply the stored language, no just
 * closes the box. The manager is held through a QPointer, so a click after it is destroyed does
 * nothing.
 */
#include "operator_console_app/impl/RestartForNewDisplayLanguageDialog.h"

#include "operator_console_app/impl/AppShellPhrases.h"
#include "operator_console_app/impl/DisplayLanguageManager.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QTimer>

namespace operator_console_app_impl {

RestartForNewDisplayLanguageDialog::RestartForNewDisplayLanguageDialog(DisplayLanguageManager* manager,
                                                                       QWidget* parent)
    : MMessageBox(parent)
    , m_manager(manager)
    , m_yesButton(new MButton(AppShellPhrases::yesRestartNow(), this))
    , m_noButton(new MButton(AppShellPhrases::noRestartLater(), this))
{
    setWindowTitle(AppShellPhrases::applicationRestartRequired());
    setText(MMessageBox::toHtml(AppShellPhrases::languageSettingsWillBeApplied()));
    setButtons({m_yesButton, m_noButton});
    connect(m_yesButton, &MButton::clicked, this, &RestartForNewDisplayLanguageDialog::restartNow);
    connect(m_noButton, &MButton::clicked, this, &QWidget::close);
    // The focus is set from the event loop, once construction is over. The button is the timer's
    // context object, so the call is dropped if the button is destroyed first.
    QTimer::singleShot(0, m_yesButton, [button = m_yesButton] { button->setFocus(); });
}

void RestartForNewDisplayLanguageDialog::restartNow()
{
    // The dialog stays: it goes with the window it was opened over.
    if (m_manager)
        m_manager->applyStoredDisplayLanguage();
}

} // namespace operator_console_app_impl
