/*
 * Applies the same web-only rule to the links kept in the message and to those opened on a click.
 */
#include "status_bar/impl/BillingMessageHtml.h"

#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_core/prime/SafeHtml.h"

#include <QUrl>

namespace status_bar_impl {

QString BillingMessageHtml::sanitized(const QString& html)
{
    return SafeHtml::sanitized(html, ExternalLinks::WebOnly);
}

bool BillingMessageHtml::isOpenableLink(const QUrl& url)
{
    return ExternalLinks::isOpenable(url, ExternalLinks::WebOnly);
}

} // namespace status_bar_impl
