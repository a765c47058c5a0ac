/*
 * Takes a raw referrer string apart into the text that host patterns are matched against, the URL
 * host, the search phrase and the secure flag. The functions share no state. The match text is cut
 * from the referrer as it stands, while the search phrase is looked for only after
 * percent-decoding the whole referrer.
 */
#include "referrer_http_header_parser/impl/ReferrerText.h"

#include "referrer_http_header_parser/impl/ReferrerSource.h"

#include <QUrl>

namespace referrer_http_header_parser_impl {

namespace referrer_text_cpp {

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The text after the first '?', else after the first '#'; null without both.
    QString queryOf(const QString& text)
    {
        // A '?' wins even behind a '#': "/url#frag?q=abc" gives "q=abc".
        qsizetype cut = text.indexOf(QLatin1Char('?'));
        if (cut < 0)
            cut = text.indexOf(QLatin1Char('#'));
        if (cut < 0)
            return QString();
        return text.mid(cut + 1);
    }

} // namespace referrer_text_cpp

QString matchTextOf(const QString& referrer)
{
    const QString lower = referrer.toLower();
    QString rest;
    if (lower.startsWith(QLatin1String("http://")))
        rest = lower.mid(7);
    else if (lower.startsWith(QLatin1String("https://")))
        rest = lower.mid(8);
    else
        return QString();
    qsizetype cut = rest.indexOf(QLatin1Char('?'));
    if (cut < 0)
        cut = rest.indexOf(QLatin1Char('#'));
    if (cut < 0)
        return QString();
    return rest.left(cut);
}

QString urlHostOf(const QString& referrer)
{
    return QUrl(referrer, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

QString searchPhraseOf(const QStringList& queryKeys, const QString& referrer)
{
    using namespace referrer_text_cpp;
    // Decoding comes before the split at '&', so an encoded "%26" also ends a value: "q=a%26b"
    // gives "a".
    const QString decoded = QString::fromUtf8(percentDecoded(referrer.toLocal8Bit()));
    const QString query = queryOf(decoded);
    if (query.isNull())
        return QString();
    const QStringList parts = query.split(QLatin1Char('&'));
    for (const QString& key : queryKeys) {
        // An empty key makes the prefix "=", which finds "abc" in "?=abc".
        const QString prefix = key + QLatin1Char('=');
        for (const QString& part : parts) {
            if (!part.startsWith(prefix, Qt::CaseInsensitive))
                continue;
            const QString value = part.mid(prefix.size()).toLower();
            // An empty value does not end the search: "q=&q=two" gives "two" for the key "q".
            if (!value.isEmpty())
                return value;
        }
    }
    return QString();
}

bool isSecureReferrer(const ReferrerSource* source, const QString& referrer)
{
    if (source && source->id() == QLatin1String("google_secure"))
        return true;
    return referrer.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QByteArray percentDecoded(const QByteArray& bytes)
{
    using namespace referrer_text_cpp;
    QByteArray result;
    result.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The bound leaves room for two digits, so a '%' too near the end is copied as it is.
        if (bytes.at(i) == '%' && i + 2 < bytes.size()) {
            const int high = hexValue(bytes.at(i + 1));
            const int low = hexValue(bytes.at(i + 2));
            if (high >= 0 && low >= 0) {
                result.append(char(high * 16 + low));
                // The decoded byte is not read again, so "%2541" becomes "%41" and not "A".
                i += 2;
                continue;
            }
        }
        result.append(bytes.at(i));
    }
    return result;
}

} // namespace referrer_http_header_parser_impl
