#pragma once

#include <QAction>

class LoginConfig;
class ViewContext;

namespace core_actions_impl {

// Opens the error report dialog for the profile's login.
class SendErrorReportAction : public QAction
{
public:
    SendErrorReportAction(ViewContext* viewContext, QObject* parent);

    // "Account Name: <company>\r\nOperator Login: <operator>\r\n\r\n".
    static QString leadingText(const LoginConfig& loginConfig);

    void onTriggered();

private:
    void showDialog();

    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
