#pragma once

#include <QString>

class QUrl;

namespace status_bar_impl {

// The billing message comes from the service and is shown as rich text, so
// it goes through the shared sanitizer first, with web links only.
class BillingMessageHtml
{
public:
    static QString sanitized(const QString& html);
    // Only web links are opened from the status bar.
    static bool isOpenableLink(const QUrl& url);
};

} // namespace status_bar_impl
