/*
 * Shows a stay-on-top box and calls the given function if the open button ended it. popup creates
 * the box and exec runs it in a nested event loop, then schedules its deletion. The box must
 * therefore be on the heap, and a caller must not delete it after exec.
 */
#include "operator_console_app/impl/ShowProfileManagerMessageBox.h"

#include "operator_console_app/impl/AppShellPhrases.h"

#include "qtaux_widgets_base/common/MPaletteFollower.h"

#include <QPointer>
#include <QPushButton>

namespace operator_console_app_impl {

const QByteArray& ShowProfileManagerMessageBox::wakeUpMessage()
{
    // Being static, the message outlives the call and the returned reference stays valid.
    static const QByteArray message("wake_up!");
    return message;
}

void ShowProfileManagerMessageBox::popup(const std::function<void()>& showProfileManager)
{
    (new ShowProfileManagerMessageBox(showProfileManager))->exec();
}

ShowProfileManagerMessageBox::ShowProfileManagerMessageBox(const std::function<void()>& showProfileManager)
    : QMessageBox(nullptr)
    , m_showProfileManager(showProfileManager)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    MPaletteFollower::followMainWindow(this);
    setWindowTitle(AppShellPhrases::operatorConsoleAlreadyRunning());
    setText(AppShellPhrases::cantRunMoreThanOneInstance());
    setInformativeText(AppShellPhrases::createAdditionalProfilesHint());
    m_openButton = addButton(AppShellPhrases::openProfileManager(), QMessageBox::AcceptRole);
    m_closeButton = addButton(AppShellPhrases::close(), QMessageBox::RejectRole);
    setDefaultButton(static_cast<QPushButton*>(m_openButton));
    // Escape counts as the close button, so it does not lead to the profile manager.
    setEscapeButton(m_closeButton);
}

int ShowProfileManagerMessageBox::exec()
{
    // The program may end while the box is open (Exit from the tray, or
    // from a window under another nested loop), taking the box along.
    const QPointer<ShowProfileManagerMessageBox> self = this;
    const int result = QMessageBox::exec();
    // If the box was destroyed in the nested loop, its members are gone; only locals may be used.
    if (!self)
        return result;
    if (clickedButton() == m_openButton && m_showProfileManager)
        m_showProfileManager();
    deleteLater();
    return result;
}

} // namespace operator_console_app_impl
