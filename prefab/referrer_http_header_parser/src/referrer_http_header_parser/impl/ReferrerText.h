#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace referrer_http_header_parser_impl {

class ReferrerSource;

// The lower-case text between the scheme ("http://" or "https://") and the
// first '?' (else the first '#'); null without such a scheme or without '?'
// and '#'.
QString matchTextOf(const QString& referrer);
// The host of the referrer read as a tolerant URL, fully decoded; empty
// without a host.
QString urlHostOf(const QString& referrer);
// The first non-empty value, lower case, of the keys in their order, in the
// percent-decoded referrer's query (after the first '?', else the first '#');
// null when no key gives one. '+' stays as it is.
QString searchPhraseOf(const QStringList& queryKeys, const QString& referrer);
// The source is Google's encrypted search, or the referrer is https.
bool isSecureReferrer(const ReferrerSource* source, const QString& referrer);
// Every '%' with two hexadecimal digits becomes that byte; the rest stays.
QByteArray percentDecoded(const QByteArray& bytes);

} // namespace referrer_http_header_parser_impl
