/*
 * Turns a referrer into a ReferrerInfo by finding its source in the shared ReferrerSourceList, and
 * answers icon lookups from the same list. The list is created on first use, or earlier on a pool
 * thread through warmUp.
 */
#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"

#include "qtaux_gui/PrimaryScreenDpi.h"
#include "referrer_http_header_parser/impl/ReferrerSourceList.h"
#include "referrer_http_header_parser/impl/ReferrerText.h"

#include <QThreadPool>

using namespace referrer_http_header_parser_impl;

namespace referrer_http_header_parser {

ReferrerInfo parse(const QString& fullReferrer)
{
    const QString referrer = fullReferrer.left(maxExaminedLength);
    QString matchText = matchTextOf(referrer);
    // Without a special match text the plain host is what the patterns are tried on.
    if (matchText.isEmpty())
        matchText = urlHostOf(referrer);
    const int provisionalCategory = referrer.isEmpty() ? NoReferrer : OtherSite;
    const ReferrerSourceList& list = ReferrerSourceList::instance();
    const ReferrerSource* source = list.findByHost(matchText);
    // The source may still be null here; the security result is needed for unknown sites too.
    const bool isSecure = isSecureReferrer(source, referrer);
    const QString host = urlHostOf(referrer);
    if (!source)
        return ReferrerInfo(provisionalCategory, host, QString(), QImage(), QString(), QString(), isSecure);

    const QString rawPhrase = searchPhraseOf(source->queryKeys(), referrer);
    // Only the icon and its path come from the secure entry; category, name and query keys stay
    // those of the matched source.
    const ReferrerSource& shown =
        source->id() == QLatin1String("google") && isSecure ? list.secureGoogle() : *source;
    // Decoding works on bytes and UTF-8 is read afterwards, so "%C3%A9" becomes one "é" and not
    // two characters.
    const QString phrase = QString::fromUtf8(percentDecoded(rawPhrase.toUtf8()));
    return ReferrerInfo(source->category(), host, shown.iconPath(), shown.icon(), source->name(), phrase, isSecure);
}

QString iconPathByName(const QString& text)
{
    const ReferrerSource* source = ReferrerSourceList::instance().findByName(text);
    return source ? source->iconPath() : QString();
}

QString iconPathByHost(const QString& matchText)
{
    const ReferrerSource* source = ReferrerSourceList::instance().findByHost(matchText);
    return source ? source->iconPath() : QString();
}

void warmUp()
{
    // Read on the calling thread and copied into the job, so the pool thread does not touch the
    // screen.
    const DpiInfo iconDpi = primaryScreenWholeRatioDpi();
    QThreadPool::globalInstance()->start([iconDpi]() { ReferrerSourceList::instance(&iconDpi); }, 0);
}

} // namespace referrer_http_header_parser
