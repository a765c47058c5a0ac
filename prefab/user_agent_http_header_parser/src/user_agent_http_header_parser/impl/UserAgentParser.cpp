/*
 * Turns a user agent string into the names, versions, display texts and icons of one operating
 * system and one browser or bot. parse() first shortens and repairs the text, then asks the system
 * list, the bot list and, if no bot claims it, the browser list. Each answer is packed into a
 * RecognisedPart, and the two parts together fill the UserAgentInfo. The lists belong to a single
 * const parser built on first use, so parsing changes no shared state here.
 */
#include "user_agent_http_header_parser/impl/UserAgentParser.h"

#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"
#include "user_agent_http_header_parser/impl/IconProvider.h"

namespace user_agent_http_header_parser {

namespace user_agent_parser_cpp {

    const QRegularExpression& sixtyFourBitExpression()
    {
        static const QRegularExpression expression(QStringLiteral("x64|WOW64|Win64|IA64|amd64|x86_64|IRIX64"));
        return expression;
    }

    // The match is greedy, so "Foo (Bar) (1.0)" shrinks to "Foo". A name that holds parentheses
    // itself therefore does not survive the way through the display text and back.
    const QRegularExpression& parenthesesExpression()
    {
        static const QRegularExpression expression(QStringLiteral("\\(.*\\)"));
        return expression;
    }

    // One recognised part of the result.
    struct RecognisedPart
    {
        // The parts are built by position with brace initialisation, so a change to the order of
        // these fields must be repeated in both functions below.
        QString name;
        QString version;
        QString displayText;
        QString iconPath;
        QImage icon;
    };

    RecognisedPart unrecognisedPart()
    {
        return RecognisedPart{QString(), QString(), QString(), IconProvider::unknownIconPath(),
                              IconProvider::instance()->unknownIcon()};
    }

    RecognisedPart recognisedPart(const Matcher* matcher, const QString& version)
    {
        return RecognisedPart{matcher->name(), version, UserAgentParser::displayText(matcher->name(), version),
                              matcher->iconPath(), matcher->icon()};
    }

} // namespace user_agent_parser_cpp

const UserAgentParser* UserAgentParser::instance()
{
    // A local static is constructed once, even when several threads arrive together. The parser
    // stays owned by this function, so callers must not delete the pointer.
    static const UserAgentParser parser;
    return &parser;
}

UserAgentParser::UserAgentParser()
{
    IconProvider::instance();
}

QString UserAgentParser::displayText(const QString& name, const QString& version)
{
    if (version.isEmpty())
        return name;
    return name + QStringLiteral(" (") + version + QLatin1Char(')');
}

QString UserAgentParser::nameFromDisplayText(const QString& displayText)
{
    using namespace user_agent_parser_cpp;
    QString name = displayText;
    name.remove(parenthesesExpression());
    return name.trimmed();
}

QString UserAgentParser::parsedText(const QString& userAgent)
{
    qsizetype length = userAgent.size();
    if (length > maxParsedLength) {
        length = maxParsedLength;
        // If the cut falls between the halves of a surrogate pair, the whole pair goes and the
        // result is one character shorter than the limit. Reading at(length) is in range because
        // the text is longer than the limit here.
        if (userAgent.at(length - 1).isHighSurrogate() && userAgent.at(length).isLowSurrogate())
            --length;
    }
    QString text = userAgent.left(length);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSurrogate())
            continue;
        // Steps over the low half of a valid pair; otherwise the next round would take it for a
        // lone surrogate and replace it.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

UserAgentInfo UserAgentParser::parse(const QString& fullUserAgent) const
{
    using namespace user_agent_parser_cpp;
    const QString userAgent = parsedText(fullUserAgent);
    RecognisedPart os = unrecognisedPart();
    RecognisedPart browser = unrecognisedPart();

    const OsMatcher* osMatcher = m_osMatchers.find(userAgent);
    // A text without a match yields a matcher whose isNull() is true, not a null pointer, so the
    // result can be asked directly.
    if (!osMatcher->isNull()) {
        QString version = osMatcher->version(userAgent);
        // The 64-bit mark becomes part of the version: "13.2" turns into "13.2 x64", and an empty
        // version into "x64" alone, shown as "Windows 10 (x64)". It is added only for a recognised
        // system.
        if (firstMatch(sixtyFourBitExpression(), userAgent).hasMatch()) {
            if (!version.isEmpty())
                version += QLatin1Char(' ');
            version += QStringLiteral("x64");
        }
        os = recognisedPart(osMatcher, version);
    }

    // Bots are asked first because crawlers often carry the tokens of a real browser, such as
    // Chrome or Safari, and would otherwise be reported as that browser.
    const Matcher* browserMatcher = m_botMatchers.find(userAgent);
    if (browserMatcher->isNull())
        browserMatcher = m_browserMatchers.find(userAgent);
    if (!browserMatcher->isNull())
        browser = recognisedPart(browserMatcher, browserMatcher->version(userAgent));

    // With one half recognised, the other keeps empty texts and the unknown icon. With neither, a
    // default-constructed result is returned, without those icons being passed in.
    if (osMatcher->isNull() && browserMatcher->isNull())
        return UserAgentInfo();
    return UserAgentInfo(browser.name, browser.version, browser.displayText, browser.iconPath, browser.icon, os.name,
                         os.version, os.displayText, os.iconPath, os.icon);
}

} // namespace user_agent_http_header_parser
