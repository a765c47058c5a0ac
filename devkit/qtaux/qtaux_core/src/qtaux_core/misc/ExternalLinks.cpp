/*
 * Sorts links by scheme and passes only accepted ones to the desktop; open() asks isOpenable()
 * first, so both follow the same rule.
 */
#include "qtaux_core/misc/ExternalLinks.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

bool ExternalLinks::isOpenable(const QUrl& url, Allowed allowed)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return allowed == WebAndMail && !url.path().isEmpty();
    return false;
}

bool ExternalLinks::open(const QUrl& url, Allowed allowed)
{
    if (!isOpenable(url, allowed)) {
        // Only the scheme is logged, which keeps addresses out of the log.
        qWarning() << "Link not opened:" << url.scheme();
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
}
