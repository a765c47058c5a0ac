#pragma once

#include <QUrl>

namespace core_actions_impl {

// The service's pages and endpoints that the core actions and the login
// dialog open or hand on, built from the configured service addresses.
class ServicePages
{
public:
    static QUrl errorReportUploadUrl();
    // The support chat with the source "error_report" and the login names.
    static QUrl supportChatUrl(const QString& companyLogin, const QString& operatorLogin);
    static QUrl chatAppsPageUrl();
    static QUrl homePageUrl();
    static QUrl passwordRecoveryUrl();
};

} // namespace core_actions_impl
