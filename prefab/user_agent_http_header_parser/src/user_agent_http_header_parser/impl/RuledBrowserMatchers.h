/*
 * Declares the browser matchers whose version or claim cannot be expressed by a plain name and
 * number rule. Each class overrides version() to choose between several tokens of the same text,
 * and those whose token also turns up in other browsers' texts override matches() as well. The
 * patterns are members set up with the object, and both methods are const, so one instance can
 * answer for many texts without carrying state from one to the next. A caller asks matches() first
 * and reads version() only after a claim.
 */
#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"

#include <QHash>

namespace user_agent_http_header_parser {

// Browsers with conditions or version rules of their own; they head the
// browser list in this order.

class ChromiumWebViewMatcher : public BrowserMatcher
{
public:
    ChromiumWebViewMatcher();
    // May join two versions: a webview inside an app gives "120.0, Instagram 312.0", the engine
    // first and the host app after it.
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    VersionPattern m_chromeVersion;
    VersionPattern m_versionTokenVersion;
};

class ObigoMatcher : public BrowserMatcher
{
public:
    ObigoMatcher();
    // A letter in front of the number is skipped and a missing minor part is filled in: "Obigo/Q7"
    // gives "7.0".
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_shortVersion;
};

class OperaMiniMatcher : public BrowserMatcher
{
public:
    OperaMiniMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_fallbackVersion;
};

class OperaMobileMatcher : public BrowserMatcher
{
public:
    OperaMobileMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    QRegularExpression m_mobileSystemExpression;
    VersionPattern m_versionTokenVersion;
};

class QQBrowserMatcher : public BrowserMatcher
{
public:
    QQBrowserMatcher();
    QString version(const QString& userAgent) const override;

private:
    // Two digits without a dot count as major and minor, so "QQ/45" gives "4.5".
    VersionPattern m_twoDigitVersion;
};

class SafariMatcher : public BrowserMatcher
{
public:
    SafariMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    // Leads from a WebKit build to a Safari version, for texts that state no Safari version
    // themselves: build 525.20 gives "3.2".
    QHash<QString, QString> m_buildVersions;
    QList<QRegularExpression> m_mobileWord;
    QRegularExpression m_mobileExpression;
    QRegularExpression m_otherBrowserExpression;
    VersionPattern m_safariVersion;
    VersionPattern m_versionTokenVersion;
    VersionPattern m_webKitVersion;
};

class VivaldiMatcher : public BrowserMatcher
{
public:
    VivaldiMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_vivaldiVersion;
};

class MobileMSIEMatcher : public BrowserMatcher
{
public:
    MobileMSIEMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    QRegularExpression m_mobileSystemExpression;
    VersionPattern m_revisionVersion;
    VersionPattern m_shortRevisionVersion;
};

class AndroidBrowserMatcher : public BrowserMatcher
{
public:
    AndroidBrowserMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_versionTokenVersion;
};

class ChromeMatcher : public BrowserMatcher
{
public:
    ChromeMatcher();
    QString version(const QString& userAgent) const override;
};

class MSIEMatcher : public BrowserMatcher
{
public:
    MSIEMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_revisionVersion;
};

class MobileChromeMatcher : public BrowserMatcher
{
public:
    MobileChromeMatcher();
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    QRegularExpression m_mobileSystemExpression;
    QRegularExpression m_versionTokenExpression;
};

class MobileSafariMatcher : public BrowserMatcher
{
public:
    MobileSafariMatcher();
    // The number after "Safari/" comes before the one after "Version/", so a text holding both
    // 604.1 and 17.2 gives "604.1".
    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    QRegularExpression m_appleSystemExpression;
    VersionPattern m_safariVersion;
    VersionPattern m_versionTokenVersion;
};

class OperaMatcher : public BrowserMatcher
{
public:
    OperaMatcher();
    QString version(const QString& userAgent) const override;

private:
    VersionPattern m_versionTokenVersion;
};

} // namespace user_agent_http_header_parser
