/*
 * Recognises browsers for which one pattern and one place for the version are not enough. The
 * constructors give the base class a name and a pattern, often with an exclusion of browsers whose
 * texts carry the same words, and some classes add a further condition in matches(). The version()
 * methods typically try several places in a fixed order and move on while the result is empty, so
 * changing the order changes the answer. Expressions are set up once, as members or function-local
 * statics, and the methods are const.
 */
#include "user_agent_http_header_parser/impl/RuledBrowserMatchers.h"

namespace user_agent_http_header_parser {

namespace ruled_browser_matchers_cpp {

    // The required blank keeps out words that merely end in "version". Behind this prefix "
    // Version/5.1.7" gives 5.1.
    const QString versionTokenPrefix = QStringLiteral("\\s+Version");

    // The version unless it reads as a number above zero.
    QString positiveVersion(const QString& version)
    {
        // readAsNumber() gives 0 for text that is not a number, so an empty version is turned into
        // null here just like "0.0".
        return readAsNumber(version) > 0.0f ? version : QString();
    }

    // The expressions that a Chromium WebView's composite version uses.
    const QRegularExpression& versionTokenExpression()
    {
        static const QRegularExpression expression = caseInsensitiveExpression(QStringLiteral("version[\\d\\.\\/]+"));
        return expression;
    }

    const QRegularExpression& safariTokenExpression()
    {
        // Takes in the number behind the word, so that the end of a match lies behind
        // "Safari/537.36" as a whole.
        static const QRegularExpression expression = caseInsensitiveExpression(QStringLiteral("safari[\\d\\.\\/]+"));
        return expression;
    }

    const QRegularExpression& applicationWordExpression()
    {
        // Backs up to the last letter of the word: "MyApp2" gives "MyApp". A single character is
        // not enough for a match.
        static const QRegularExpression expression = caseInsensitiveExpression(QStringLiteral("[\\w]+[a-z]"));
        return expression;
    }

} // namespace ruled_browser_matchers_cpp

// The pattern wants the Chrome number directly followed by Safari, with at most "Mobile" between
// them, as in "Chrome/43.0.2357.65 Mobile Safari/537.36". The exclusion drops other browsers whose
// texts have this form.
ChromiumWebViewMatcher::ChromiumWebViewMatcher()
    : BrowserMatcher(
        QStringLiteral("Chromium WebView"), QStringLiteral("chrome[\\d\\.\\/\\s]+(mobile\\s?)?safari[\\d\\.\\/]+"),
        QStringLiteral("vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|"
                       "tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|"
                       "edge|silk|uc?\\s*browser|ucweb|miuibrowser|sogou(mobile)?browser|micromessenger|"
                       "oppobrowser|vivobrowser|baidubrowser"),
        QString())
    , m_chromeVersion(QStringLiteral("chrome"))
    , m_versionTokenVersion(QStringLiteral("version"))
{
}

bool ChromiumWebViewMatcher::matches(const QString& userAgent) const
{
    using namespace ruled_browser_matchers_cpp;
    // The version token separates a WebView from the browser itself. MobileChromeMatcher has the
    // opposite rule: it refuses an Android text with such a token.
    return BrowserMatcher::matches(userAgent) && containsMatch(versionTokenExpression(), userAgent);
}

QString ChromiumWebViewMatcher::version(const QString& userAgent) const
{
    using namespace ruled_browser_matchers_cpp;
    const QString chromeVersion = m_chromeVersion.extract(userAgent);
    qsizetype behindSafari = -1;
    // Skipping the subject check requires valid UTF-16, the same precondition that firstMatch()
    // has.
    QRegularExpressionMatchIterator it = safariTokenExpression().globalMatch(
        userAgent, 0, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
    // Runs through to the last Safari token, since the application name is looked for behind it.
    while (it.hasNext())
        behindSafari = it.next().capturedEnd(0);
    if (behindSafari < 0)
        return chromeVersion;
    const QRegularExpressionMatch wordMatch = firstMatch(applicationWordExpression(), userAgent.mid(behindSafari));
    if (!wordMatch.hasMatch())
        return chromeVersion;
    const QString application = wordMatch.captured(0);
    // The word is made of word characters only, so it is safe as an expression.
    QString applicationVersion = Matcher::extractVersion(application, userAgent);
    // With a bare "MyApp" in the example above, the number of the version token is used and the
    // result is "43.0, MyApp 4.0".
    if (applicationVersion.isEmpty())
        applicationVersion = m_versionTokenVersion.extract(userAgent);
    return chromeVersion + QStringLiteral(", %1 %2").arg(application, applicationVersion);
}

ObigoMatcher::ObigoMatcher()
    : BrowserMatcher(QStringLiteral("Obigo"), QStringLiteral("(obigo|teleca)"))
    , m_shortVersion(QStringLiteral("(obigo|teleca)"), QStringLiteral("[^\\d]{0,4}"), QStringLiteral("\\d{1,2}"), false)
{
}

QString ObigoMatcher::version(const QString& userAgent) const
{
    // The full search must come first, because the short one would cut "Obigo/Q7.3" down to 7. For
    // "Obigo/Q7" the full search finds nothing, the short one gives 7, and the last step makes it
    // 7.0.
    QString version = baseVersion(userAgent);
    if (version.isEmpty())
        version = m_shortVersion.extract(userAgent);
    if (!version.isEmpty() && !version.contains(QLatin1Char('.')))
        version += QStringLiteral(".0");
    return version;
}

OperaMiniMatcher::OperaMiniMatcher()
    : BrowserMatcher(QStringLiteral("Opera Mini"), QStringLiteral("opera\\s+mini"))
    , m_fallbackVersion(QStringLiteral("\\s+Version|(\\/att)"))
{
}

// "Opera Mini/7.1.32052" gives 7.1 from the base search; the other prefixes are asked when that
// yields nothing.
QString OperaMiniMatcher::version(const QString& userAgent) const
{
    const QString version = baseVersion(userAgent);
    return version.isEmpty() ? m_fallbackVersion.extract(userAgent) : version;
}

OperaMobileMatcher::OperaMobileMatcher()
    : BrowserMatcher(QStringLiteral("Opera Mobile"), QStringLiteral("opera\\s+mobi|opr"),
                     QStringLiteral("micromessenger"), QString())
    , m_mobileSystemExpression(
          caseInsensitiveExpression(QStringLiteral("android|iOS|iPod|iPad|iPhone|MTK|PPC|like\\s+Mac\\s+OS\\s+X")))
    , m_versionTokenVersion(ruled_browser_matchers_cpp::versionTokenPrefix)
{
}

bool OperaMobileMatcher::matches(const QString& userAgent) const
{
    // The word opr occurs in desktop texts as well, so a mobile system must be named too.
    // OperaMatcher covers the other side by refusing mini, mobi and android.
    return BrowserMatcher::matches(userAgent) && containsMatch(m_mobileSystemExpression, userAgent);
}

QString OperaMobileMatcher::version(const QString& userAgent) const
{
    const QString version = baseVersion(userAgent);
    // The fallback reads the version token: " Version/11.50" gives 11.50.
    return version.isEmpty() ? m_versionTokenVersion.extract(userAgent) : version;
}

QQBrowserMatcher::QQBrowserMatcher()
    : BrowserMatcher(QStringLiteral("QQBrowser"), QStringLiteral("m?qq(browser)?"))
    , m_twoDigitVersion(QStringLiteral("m?qq(browser)?"), QStringLiteral("\\s{0,2}[^\\d]{0,2}"), QStringLiteral("\\d{2}"),
                        true)
{
}

QString QQBrowserMatcher::version(const QString& userAgent) const
{
    QString version = baseVersion(userAgent);
    if (!version.isEmpty())
        return version;
    // Reached when no separator follows the digits. "MQQBrowser/26" gives "26" here, and the dot
    // is then put before the last digit: 2.6.
    version = m_twoDigitVersion.extract(userAgent);
    if (!version.isEmpty() && !version.contains(QLatin1Char('.')))
        version.insert(version.size() - 1, QLatin1Char('.'));
    return version;
}

// The keys of m_buildVersions must have the form that m_webKitVersion extracts, with at most three
// digits before the dot and two behind it; a longer key would not be found.
SafariMatcher::SafariMatcher()
    : BrowserMatcher(QStringLiteral("Safari"), QStringLiteral("safari"), QStringLiteral("midori"), QString())
    , m_buildVersions{{"419.3", "3.0"}, {"525.20", "3.2"}, {"528.18", "4.0"}, {"532.9", "4.0.5"}}
    , m_mobileWord(wordExpressions({QStringLiteral("mobile")}))
    , m_mobileExpression(caseInsensitiveExpression(QStringLiteral("Mobile.*Safari|Safari.*Mobile")))
    , m_otherBrowserExpression(caseInsensitiveExpression(QStringLiteral(
          "chrome|chromium|cobrowser|android|vivaldi|quorvane|SymbianOS|WebPositive|Shiira|maxton|obigo|coolnovo|"
          "chromeplus|iron|qttestbrowser|qt|ucweb|webpositive|phantomjs|surf|yabrowser|shiira|arora|epiphany|flock|"
          "icab|rekonq|googleearth|puffin|dolphin|qqbrowser|dolfin|iris|nichrome|netnewswire|omniweb|rockmelt|"
          "Polaris|browserng|nokia.{0,1}browser|comodo.{0,1}dragon|tao.{0,1}browser|maxthon")))
    , m_safariVersion(QStringLiteral("Safari"))
    , m_versionTokenVersion(ruled_browser_matchers_cpp::versionTokenPrefix)
    , m_webKitVersion(QStringLiteral("AppleWebKit"))
{
}

bool SafariMatcher::matches(const QString& userAgent) const
{
    // All three conditions must hold; the cheapest is asked first. Without
    // the word "mobile" the mobile expression cannot match.
    if (!BrowserMatcher::matches(userAgent))
        return false;
    // Texts with both words, in either order, are left to MobileSafariMatcher.
    if (containsEveryWord(m_mobileWord, userAgent) && containsMatch(m_mobileExpression, userAgent))
        return false;
    // Many other browsers carry the word Safari in their texts, so their own names decide here.
    return !containsMatch(m_otherBrowserExpression, userAgent);
}

QString SafariMatcher::version(const QString& userAgent) const
{
    QString version = m_safariVersion.extract(userAgent);
    if (version.isEmpty())
        version = m_versionTokenVersion.extract(userAgent);
    // Last resort: "AppleWebKit/528.18" gives the key 528.18 and so 4.0. A build that is not in
    // the table leaves the version null.
    if (version.isEmpty())
        version = m_buildVersions.value(m_webKitVersion.extract(userAgent));
    // A value above 20, such as 533.21, is returned as null. "4.0.5" is not a single number, reads
    // as 0 and therefore passes unchanged.
    return readAsNumber(version) > 20.0f ? QString() : version;
}

VivaldiMatcher::VivaldiMatcher()
    : BrowserMatcher(QStringLiteral("Vivaldi"), QStringLiteral("Vivaldi"))
    , m_vivaldiVersion(QStringLiteral("\\s+Vivaldi"))
{
}

QString VivaldiMatcher::version(const QString& userAgent) const
{
    // Prefers a name with a blank before it, then accepts it anywhere in the text.
    const QString version = m_vivaldiVersion.extract(userAgent);
    return version.isEmpty() ? baseVersion(userAgent) : version;
}

// The base pattern also fits desktop Internet Explorer; m_mobileSystemExpression supplies the
// handheld condition for matches().
MobileMSIEMatcher::MobileMSIEMatcher()
    : BrowserMatcher(QStringLiteral("Mobile Internet Explorer"), QStringLiteral("(Trident|iemobile|MSIE)"),
                     QStringLiteral("aol|america\\s*online|avant\\s*browser|embeddedwb|bsalsa|obigo|crazy\\s+browser|"
                                    "opera|maxthon|greenbrowser|qqbrowser|cobrowser|quorvane"),
                     QString())
    , m_mobileSystemExpression(caseInsensitiveExpression(
          QStringLiteral("Win\\w*\\s*Phone|ARM|Win\\w*\\s*Mobile|MSIEMobile|IEMobile")))
    , m_revisionVersion(QStringLiteral("\\s+rv:"))
    , m_shortRevisionVersion(QStringLiteral("\\s+rv:"), QStringLiteral("[^\\d]{0,4}"),
                             QStringLiteral("\\d{1,2}[\\.\\s\\_\\,]{0,1}\\d{0,1}"), true)
{
}

bool MobileMSIEMatcher::matches(const QString& userAgent) const
{
    return BrowserMatcher::matches(userAgent) && containsMatch(m_mobileSystemExpression, userAgent);
}

// The revision comes before the base search, which would read 7.0 behind Trident in "Trident/7.0;
// rv:11.0" instead of 11.0.
QString MobileMSIEMatcher::version(const QString& userAgent) const
{
    QString version = m_revisionVersion.extract(userAgent);
    if (version.isEmpty()) {
        // Accepts a revision without a minor part: "rv:11)" gives 11, which becomes 11.0.
        version = m_shortRevisionVersion.extract(userAgent);
        if (!version.isEmpty() && !version.contains(QLatin1Char('.')))
            version += QStringLiteral(".0");
    }
    return version.isEmpty() ? baseVersion(userAgent) : version;
}

// The bare word android fits nearly any browser on that system, so recognition rests on the
// exclusion list. A browser missing from it can be taken for this one.
AndroidBrowserMatcher::AndroidBrowserMatcher()
    : BrowserMatcher(
        QStringLiteral("Android Browser"), QStringLiteral("android"),
        QStringLiteral("vivaldi|firefox|chrome|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|"
                       "comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|"
                       "avantbrowser|flock|OPR|edge|silk|uc?\\s*browser|ucweb|miuibrowser|sogou(mobile)?browser|"
                       "samsung(\\s)?browser|miuibrowser"),
        QString())
    , m_versionTokenVersion(ruled_browser_matchers_cpp::versionTokenPrefix)
{
}

QString AndroidBrowserMatcher::version(const QString& userAgent) const
{
    // The base search is left out on purpose: the number behind android belongs to the system, not
    // to the browser. A text without a version token gives null.
    return m_versionTokenVersion.extract(userAgent);
}

// Android texts are excluded here and left to the mobile and WebView matchers.
ChromeMatcher::ChromeMatcher()
    : BrowserMatcher(
        QStringLiteral("Chrome"), QStringLiteral("chrome"),
        QStringLiteral("android|vivaldi|chromium|chromeplus|aol|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|"
                       "tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|"
                       "edge|edg|silk|uc?\\s*browser|ucweb|samsung?\\s*browser|se\\s[\\w.]+|360\\s?browser"),
        QString())
{
}

QString ChromeMatcher::version(const QString& userAgent) const
{
    using namespace ruled_browser_matchers_cpp;
    return positiveVersion(baseVersion(userAgent));
}

// The exclusion of ARM, Windows Phone and iemobile leaves handheld texts to MobileMSIEMatcher.
MSIEMatcher::MSIEMatcher()
    : BrowserMatcher(QStringLiteral("Internet Explorer"), QStringLiteral("(MSIE|Trident/7.0)"),
                     QStringLiteral("ARM|Win\\w*\\s*Phone|aol|america\\s*online|avant\\s*browser|embeddedwb|bsalsa|"
                                    "blackberry|obigo|crazy\\s+browser|Opera|maxthon|greenbrowser|qqbrowser|iemobile|"
                                    "cobrowser|quorvane"),
                     QString())
    , m_revisionVersion(QStringLiteral("\\s+rv:"))
{
}

QString MSIEMatcher::version(const QString& userAgent) const
{
    // In "Trident/7.0; rv:11.0" five characters lie between the two numbers, one more than the
    // base search allows behind its pattern. The revision prefix is what finds 11.0; texts with
    // "MSIE 9.0" are served by the base search.
    const QString version = m_revisionVersion.extract(userAgent);
    return version.isEmpty() ? baseVersion(userAgent) : version;
}

// CriOS is accepted beside chrome, so a text without the word chrome can still match.
MobileChromeMatcher::MobileChromeMatcher()
    : BrowserMatcher(
        QStringLiteral("Mobile Chrome"), QStringLiteral("(CriOS|chrome)"),
        QStringLiteral("vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|"
                       "tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|"
                       "edge|silk|uc\\s*browser|ucweb|samsungbrowser|vivobrowser"),
        QString())
    , m_mobileSystemExpression(
          caseInsensitiveExpression(QStringLiteral("android|iOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X")))
    , m_versionTokenExpression(caseInsensitiveExpression(QStringLiteral("Version/\\s{0,3}\\d{1,2}\\.\\d{1,2}")))
{
}

bool MobileChromeMatcher::matches(const QString& userAgent) const
{
    // The pattern fits desktop Chrome as well, so a mobile system must be named.
    if (!BrowserMatcher::matches(userAgent) || !containsMatch(m_mobileSystemExpression, userAgent))
        return false;
    // The token test concerns Android texts alone; a text from an Apple device may hold
    // "Version/7.0" and is still accepted.
    return !userAgent.contains(QStringLiteral("android"), Qt::CaseInsensitive)
        || !containsMatch(m_versionTokenExpression, userAgent);
}

QString MobileChromeMatcher::version(const QString& userAgent) const
{
    using namespace ruled_browser_matchers_cpp;
    return positiveVersion(baseVersion(userAgent));
}

MobileSafariMatcher::MobileSafariMatcher()
    : BrowserMatcher(
        QStringLiteral("Mobile Safari"), QStringLiteral("(Mobile.*Safari|Safari.*Mobile|AppleWebKit.*Mobile)"),
        QStringLiteral("vivaldi|chrome|chromium|windows|cobrowser|android|quorvane|maxton|obigo|coolnovo|chromeplus|"
                       "iron|qttestbrowser|blackberry|linux|webpositive|phantomjs|surf|yabrowser|shiira|arora|"
                       "epiphany|flock|icab|rekonq|googleearth|puffin|qqbrowser|\\sqq\\/|dolphin|dolfin|iris|"
                       "nichrome|netnewswire|omniweb|rockmelt|Polaris|Browserng|nokia.{0,1}browser|"
                       "comodo.{0,1}dragon|tao.{0,1}browser|maxthon|uc\\s*browser|ucweb|fxios|ba?idubrowser|"
                       "sogou(mobile)?browser|nx"),
        QString())
    , m_appleSystemExpression(caseInsensitiveExpression(QStringLiteral("iOS|iPod|iPad|iPhone")))
    , m_safariVersion(QStringLiteral("safari"))
    , m_versionTokenVersion(ruled_browser_matchers_cpp::versionTokenPrefix)
{
    // Holds because each of the three alternatives of the pattern contains "mobile". An
    // alternative without that word could never match while this requirement stands.
    requireWords({QStringLiteral("mobile")});
}

bool MobileSafariMatcher::matches(const QString& userAgent) const
{
    // Both must hold; the Apple device test is the cheaper one.
    return containsMatch(m_appleSystemExpression, userAgent) && BrowserMatcher::matches(userAgent);
}

QString MobileSafariMatcher::version(const QString& userAgent) const
{
    // In "Version/7.0 Mobile/11A465 Safari/9537.53" the number behind Safari has four digits
    // before the dot, which the standard search does not accept, so the version token supplies
    // 7.0.
    const QString version = m_safariVersion.extract(userAgent);
    return version.isEmpty() ? m_versionTokenVersion.extract(userAgent) : version;
}

// The exclusion leaves the small-device variants to OperaMiniMatcher and OperaMobileMatcher.
OperaMatcher::OperaMatcher()
    : BrowserMatcher(QStringLiteral("Opera"), QStringLiteral("(opera|opr)"), QStringLiteral("mini|mobi|android"),
                     QString())
    , m_versionTokenVersion(ruled_browser_matchers_cpp::versionTokenPrefix)
{
}

QString OperaMatcher::version(const QString& userAgent) const
{
    // "OPR/30.0.1835" gives 30.0; the version token is read when no number follows the name
    // closely enough.
    const QString version = baseVersion(userAgent);
    return version.isEmpty() ? m_versionTokenVersion.extract(userAgent) : version;
}

} // namespace user_agent_http_header_parser
