#pragma once

#include <QByteArray>
#include <QMessageBox>

#include <functional>

class QAbstractButton;

namespace operator_console_app_impl {

// The running instance's answer to a second start: the program already
// runs; several logins at once take several profiles, which the open button
// leads to. It stays on top of the main windows and has no parent, and
// shows in the colours of the main window the operator works in.
class ShowProfileManagerMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    // The only message a second instance sends to the first.
    static const QByteArray& wakeUpMessage();

    // Makes a box and runs it; the open button calls showProfileManager.
    static void popup(const std::function<void()>& showProfileManager);

    explicit ShowProfileManagerMessageBox(const std::function<void()>& showProfileManager);

    // Runs the box modally; deletes it later. The result nobody uses.
    int exec() override;

    QAbstractButton* openButton() const { return m_openButton; }
    QAbstractButton* closeButton() const { return m_closeButton; }

private:
    std::function<void()> m_showProfileManager;
    QAbstractButton* m_openButton;
    QAbstractButton* m_closeButton;
};

} // namespace operator_console_app_impl
