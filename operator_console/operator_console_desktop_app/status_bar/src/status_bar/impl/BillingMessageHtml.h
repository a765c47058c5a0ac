#pragma once

#include <QString>

class QUrl;

namespace status_bar_impl {

// The billing message comes from the service and is shown as rich text, so
// it is cut down to harmless markup first: only the tags b, i, u, br, font,
// span, p and a survive, a link keeps only an http or https target and a
// font only its colour; every other tag is dropped (its text stays) and
// every other attribute removed. Runs in time linear in the text.
class BillingMessageHtml
{
public:
    static QString sanitized(const QString& html);
    // Only web links are opened from the status bar.
    static bool isOpenableLink(const QUrl& url);
};

} // namespace status_bar_impl
