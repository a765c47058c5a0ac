/*
 * Percent-encodes text for a URL path: "a/b c" becomes "a%2Fb%20c".
 */
#include "qtaux_network/network/UrlPathSegment.h"

#include <QUrl>

QString UrlPathSegment::encode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
