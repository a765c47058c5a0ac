#pragma once

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QPointer>

class MButton;

namespace operator_console_app_impl {

class DisplayLanguageManager;

// Offers to apply a newly stored display language at once ("Yes, restart
// now ", which rebuilds the windows inside the running process) or at the
// next start ("No, restart later", which closes the dialog).
class RestartForNewDisplayLanguageDialog : public MMessageBox
{
    Q_OBJECT

public:
    RestartForNewDisplayLanguageDialog(DisplayLanguageManager* manager, QWidget* parent);

    MButton* yesButton() const { return m_yesButton; }
    MButton* noButton() const { return m_noButton; }

private:
    void restartNow();

    QPointer<DisplayLanguageManager> m_manager;
    MButton* m_yesButton;
    MButton* m_noButton;
};

} // namespace operator_console_app_impl
