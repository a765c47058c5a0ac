/*
 * Reads a URL from the front of the given text and splits it into views of that text. parse() cuts
 * the word at the first space, takes the query and fragment off its end, then eats scheme, user
 * information, host, port and path from the front of m_remaining; confirm() sets the URL and lets
 * QUrl judge its start. The memos outlive a call and hold pointers into the text, so a parser
 * belongs to one unchanged text, given as suffixes that share its end. This sharing spares
 * candidates in one long word from reading it again.
 */
#include "qtaux_core/href_tokenizer/impl/UrlParser.h"

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <utility>

namespace url_parser_cpp {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Both tests on c are needed: strchr() also matches the closing NUL, and toLatin1() gives 0 for
// characters beyond Latin-1, so either would count as found.
bool isOneOf(QChar c, const char* chars)
{
    return c.unicode() < 128 && c.unicode() != 0 && std::strchr(chars, c.toLatin1()) != nullptr;
}

// A scheme starts with an ASCII letter and goes on with letters, digits,
// "+", "-" and ".".
bool isSchemeCharAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    return isAsciiLetter(c) || (i > 0 && (isAsciiDigit(c) || isOneOf(c, "+-.")));
}

char32_t codePointInUrlAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

// The length of the letter or digit of any script at i together with the
// combining marks that follow it (they belong to it), or 0.
qsizetype letterOrDigitLengthAt(QStringView text, qsizetype i)
{
    char32_t c = codePointInUrlAt(text, i);
    // "e" followed by U+0301 gives 2, and a letter outside the BMP gives 2 by itself. A mark with
    // no letter before it gives 0, so it cannot start a step.
    if (!QChar::isLetterOrNumber(c))
        return 0;
    qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
    while (i + length < text.size() && UrlParser::isCombiningMark(c = codePointInUrlAt(text, i + length)))
        length += QChar::requiresSurrogates(c) ? 2 : 1;
    return length;
}

bool isLetterAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::isLetter(QChar::surrogateToUcs4(c, text[i + 1]));
    return c.isLetter();
}

// Steps are given as lengths because one letter or escape may span several QChars; 0 tells the
// caller to stop.
qsizetype unreservedLengthAt(QStringView text, qsizetype i)
{
    return isOneOf(text[i], "-._~") ? 1 : letterOrDigitLengthAt(text, i);
}

bool isFullStop(QChar c)
{
    // Besides ".", the ideographic, fullwidth and halfwidth full stops also separate host labels
    // in internationalized names.
    return c == QChar(0x002E) || c == QChar(0x3002) || c == QChar(0xFF0E) || c == QChar(0xFF61);
}

qsizetype hostCharLengthAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (isFullStop(c) || c == QLatin1Char('-') || c == QLatin1Char('_'))
        return 1;
    if (c == QLatin1Char('%'))
        return UrlParser::isPercentEncodedAt(text, i) ? 3 : 0;
    return letterOrDigitLengthAt(text, i);
}

qsizetype pathOrSlashLengthAt(QStringView text, qsizetype i)
{
    return text[i] == QLatin1Char('/') ? 1 : UrlParser::pathCharLengthAt(text, i);
}

// What a query or a fragment is made of.
qsizetype queryCharLengthAt(QStringView text, qsizetype i)
{
    return text[i] == QLatin1Char('?') ? 1 : pathOrSlashLengthAt(text, i);
}

} // namespace url_parser_cpp

bool UrlParser::isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining;
}

bool UrlParser::isUnreserved(QChar c)
{
    using namespace url_parser_cpp;
    return c.isLetterOrNumber() || isOneOf(c, "-._~");
}

bool UrlParser::isSubDelimiter(QChar c)
{
    using namespace url_parser_cpp;
    return isOneOf(c, "!$&'()*+,;=");
}

bool UrlParser::isGeneralDelimiter(QChar c)
{
    using namespace url_parser_cpp;
    return isOneOf(c, ":/?#[]@");
}

bool UrlParser::isReserved(QChar c)
{
    return isGeneralDelimiter(c) || isSubDelimiter(c);
}

bool UrlParser::isHexDigit(QChar c)
{
    using namespace url_parser_cpp;
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool UrlParser::isPercentEncodedAt(QStringView text, qsizetype i)
{
    return i + 2 < text.size() && text[i] == QLatin1Char('%') && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]);
}

qsizetype UrlParser::pathCharLengthAt(QStringView text, qsizetype i)
{
    using namespace url_parser_cpp;
    const QChar c = text[i];
    if (isSubDelimiter(c) || c == QLatin1Char(':') || c == QLatin1Char('@'))
        return 1;
    // A "%" counts only with two hex digits after it: "a%20b" is one path, while "a%zz" ends after
    // "a".
    if (c == QLatin1Char('%'))
        return isPercentEncodedAt(text, i) ? 3 : 0;
    return unreservedLengthAt(text, i);
}

qsizetype UrlParser::pathRunLength(const QChar* from)
{
    using namespace url_parser_cpp;
    // The run is measured to the text's end, not the word's, so that each candidate asks with the
    // same end and can share the memo; callers clip the result to m_remaining.
    return runEnd(m_pathMemo, from, m_input.data() + m_input.size(), pathOrSlashLengthAt) - from;
}

// For "a%20b" the run covers all five characters and insideSteps becomes 2 and 3. A later start at
// 1 gets the remembered stop at once; a start at 2 reads "2" and "0" as steps of their own,
// reaches the step start at 4 and takes the stop from there.
const QChar* UrlParser::runEnd(RunMemo& memo, const QChar* from, const QChar* end, StepLength stepLength)
{
    const bool inMemo = memo.covers(from, end);
    if (inMemo && memo.isStepStart(from))
        return memo.stop;
    // A start inside one of the remembered run's steps gives a run of its
    // own, which ends where the remembered one does once it reaches one of
    // that run's steps; it is not remembered, so that the run stays whole
    // for the candidates after it.
    const QStringView text(from, end);
    std::vector<qsizetype> insideSteps;
    qsizetype i = 0;
    while (i < text.size()) {
        if (inMemo && i > 0 && from + i < memo.stop && memo.isStepStart(from + i))
            return memo.stop;
        const qsizetype length = stepLength(text, i);
        if (length == 0)
            break;
        for (qsizetype inside = i + 1; !inMemo && inside < i + length; ++inside)
            insideSteps.push_back(inside);
        i += length;
    }
    if (!inMemo)
        memo = RunMemo{from, from + i, end, std::move(insideSteps)};
    return from + i;
}

template <typename Predicate>
const QChar* UrlParser::findNext(SearchMemo& memo, const QChar* from, const QChar* end, Predicate isWanted)
{
    // No wanted character lies between memo.from and memo.found, so a start within that stretch
    // has the same answer. A result equal to end means not found, and this is remembered too.
    if (memo.end == end && memo.from && from >= memo.from && from <= memo.found)
        return memo.found;
    const QChar* found = from;
    while (found != end && !isWanted(*found))
        ++found;
    memo = SearchMemo{from, found, end};
    return found;
}

bool UrlParser::fail(const QString& errorString)
{
    m_hasError = true;
    m_errorString = errorString;
    return false;
}

// The result and m_valid can differ: after a bad port this returns false, yet the part before the
// colon may be a valid URL.
bool UrlParser::parse(QStringView input, bool withoutScheme)
{
    m_input = input;
    // The views become null, not just empty: isNull() later tells a missing host, query or
    // fragment from an empty one.
    m_remaining = m_scheme = m_userName = m_password = m_host = m_port = m_path = m_query = m_fragment = m_url =
        QStringView();
    m_withoutScheme = withoutScheme;
    m_hasAuthority = m_valid = m_hasError = false;
    m_errorString.clear();

    const QChar* const begin = input.data();
    const QChar* const end = begin + input.size();
    const QChar* const wordEnd = findNext(m_spaceMemo, begin, end, [](QChar c) { return c.isSpace(); });
    m_remaining = QStringView(begin, wordEnd);
    if (m_remaining.isEmpty())
        return false;

    // This comes before the scheme, so a ":" or "@" in a query or fragment cannot be taken for a
    // part of the front.
    splitQueryAndFragment();

    if (!withoutScheme && !parseScheme())
        return false;

    if (withoutScheme) {
        // A candidate without scheme starts directly at its host, as if "//" had been read.
        m_hasAuthority = true;
    } else if (m_remaining.startsWith(QLatin1String("//"))) {
        m_hasAuthority = true;
        m_remaining = m_remaining.sliced(2);
    }

    if (m_hasAuthority) {
        if (!withoutScheme && !m_remaining.isEmpty())
            parseUserInfo();
        if (!m_remaining.isEmpty() && !parseHost())
            return false;
        if (m_remaining.startsWith(QLatin1Char(':')) && !parsePort()) {
            confirm(m_remaining.data());
            return false;
        }
        if (!parsePathWithAuthority())
            return false;
    } else {
        parsePathWithoutAuthority();
    }

    const QChar* urlEnd = m_remaining.data();
    if (m_remaining.isEmpty()) {
        if (!m_fragment.isNull())
            urlEnd = m_fragment.data() + m_fragment.size();
        else if (!m_query.isNull())
            urlEnd = m_query.data() + m_query.size();
    }
    confirm(urlEnd);
    return true;
}

void UrlParser::splitQueryAndFragment()
{
    using namespace url_parser_cpp;
    const QChar* const begin = m_remaining.data();
    const QChar* const wordEnd = begin + m_remaining.size();
    const QChar* const textEnd = m_input.data() + m_input.size();
    // The searches run on to the text's end; min() turns a hit beyond the word into none.
    const QChar* const questionMark =
        std::min(wordEnd, findNext(m_questionMarkMemo, begin, textEnd, [](QChar c) { return c == QLatin1Char('?'); }));
    const QChar* const hash =
        std::min(wordEnd, findNext(m_hashMemo, begin, textEnd, [](QChar c) { return c == QLatin1Char('#'); }));
    // The earlier mark decides: in "a#b?c" the "?" is part of the fragment, as queryCharLengthAt()
    // accepts it.
    const QChar* const start = std::min(questionMark, hash);
    if (start == wordEnd)
        return;
    m_remaining = QStringView(begin, start);

    // A query or a fragment runs to the first character that cannot continue
    // it, which never lies beyond the word's end; a "#" there ends a query
    // and starts the fragment. Each run is remembered: the candidates of a
    // long text without spaces share the same query and fragment.
    const QChar* const pieceStart = start + 1;
    if (*start == QLatin1Char('?')) {
        const QChar* const queryEnd = runEnd(m_queryMemo, pieceStart, textEnd, queryCharLengthAt);
        m_query = QStringView(pieceStart, queryEnd);
        if (queryEnd != wordEnd && *queryEnd == QLatin1Char('#'))
            m_fragment = QStringView(queryEnd + 1, runEnd(m_fragmentMemo, queryEnd + 1, textEnd, queryCharLengthAt));
    } else {
        m_fragment = QStringView(pieceStart, runEnd(m_fragmentMemo, pieceStart, textEnd, queryCharLengthAt));
    }
}

bool UrlParser::parseScheme()
{
    using namespace url_parser_cpp;
    const qsizetype colon = m_remaining.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return fail(QStringLiteral("Scheme not found"));
    const QStringView scheme = m_remaining.first(colon);
    bool valid = !scheme.isEmpty();
    for (qsizetype i = 0; valid && i < scheme.size(); ++i)
        valid = isSchemeCharAt(scheme, i);
    if (!valid)
        return fail(QStringLiteral("Scheme contains invalid characters"));
    m_scheme = scheme;
    m_remaining = m_remaining.sliced(colon + 1);
    return true;
}

void UrlParser::parseUserInfo()
{
    using namespace url_parser_cpp;
    const QChar* const begin = m_remaining.data();
    const QChar* const remainingEnd = begin + m_remaining.size();
    const QChar* const textEnd = m_input.data() + m_input.size();
    const QChar* const at = findNext(m_atMemo, begin, textEnd, [](QChar c) { return c == QLatin1Char('@'); });
    // A hit at or past the end of m_remaining belongs to a query, a fragment or another word, or
    // means none was found.
    if (at >= remainingEnd)
        return;
    const QStringView userInfo(begin, at);
    qsizetype i = 0;
    while (i < userInfo.size()) {
        const QChar c = userInfo[i];
        qsizetype length = 0;
        if (isSubDelimiter(c) || c == QLatin1Char(':'))
            length = 1;
        else if (c == QLatin1Char('%'))
            length = isPercentEncodedAt(userInfo, i) ? 3 : 0;
        else
            length = unreservedLengthAt(userInfo, i);
        if (length == 0) {
            // Not user information: the same text is read as host.
            return;
        }
        i += length;
    }
    const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        m_userName = userInfo;
    } else {
        m_userName = userInfo.first(colon);
        m_password = userInfo.sliced(colon + 1);
    }
    m_remaining = m_remaining.sliced(userInfo.size() + 1);
}

bool UrlParser::parseHost()
{
    using namespace url_parser_cpp;
    // An address in brackets is stored without them. If it fails, it is not tried again as a name.
    if (m_remaining.startsWith(QLatin1Char('['))) {
        const QChar* const textEnd = m_input.data() + m_input.size();
        const QChar* const remainingEnd = m_remaining.data() + m_remaining.size();
        const QChar* const bracket =
            findNext(m_bracketMemo, m_remaining.data(), textEnd, [](QChar c) { return c == QLatin1Char(']'); });
        if (bracket >= remainingEnd)
            return fail(QStringLiteral("IPv6 enclosing bracket not found"));
        const QStringView literal(m_remaining.data() + 1, bracket);
        if (!isIPv6Address(literal) && !isIPvFuture(literal))
            return fail(QStringLiteral("Invalid IPv6 or IPvFuture"));
        m_host = literal;
        m_remaining = QStringView(bracket + 1, remainingEnd);
        return true;
    }

    const QChar* const textEnd = m_input.data() + m_input.size();
    const QChar* const remainingEnd = m_remaining.data() + m_remaining.size();
    const qsizetype i =
        std::min(runEnd(m_hostMemo, m_remaining.data(), textEnd, hostCharLengthAt), remainingEnd) - m_remaining.data();
    if (i == 0)
        return true;
    // The limit is checked before the text is copied and given to QUrl, so an overlong run costs
    // neither.
    if (i > maxHostLength)
        return fail(QStringLiteral("Host name too long"));
    const QStringView run = m_remaining.first(i);
    QUrl url;
    url.setHost(run.toString(), QUrl::TolerantMode);
    if (!url.isValid())
        return fail(url.errorString());
    m_host = run;
    m_remaining = m_remaining.sliced(i);
    return true;
}

bool UrlParser::parsePort()
{
    using namespace url_parser_cpp;
    // Starts behind the colon. The limit is tested at each digit, so value never passes 655359 and
    // cannot overflow; an empty port is accepted. After the digits, ":80b" fails but ":80)" gives
    // 80 and leaves ")".
    qsizetype i = 1;
    int value = 0;
    while (i < m_remaining.size() && isAsciiDigit(m_remaining[i])) {
        value = value * 10 + (m_remaining[i].unicode() - '0');
        if (value > 65535)
            return fail(QStringLiteral("Port value exceeds maximum"));
        ++i;
    }
    if (i < m_remaining.size() && (isLetterAt(m_remaining, i) || m_remaining[i] == QLatin1Char('_')))
        return fail(QStringLiteral("Port not a number"));
    m_port = m_remaining.sliced(1, i - 1);
    m_remaining = m_remaining.sliced(i);
    return true;
}

bool UrlParser::parsePathWithAuthority()
{
    if (m_remaining.startsWith(QLatin1Char('/'))) {
        m_path = m_remaining.first(1 + std::min(pathRunLength(m_remaining.data() + 1), m_remaining.size() - 1));
        m_remaining = m_remaining.sliced(m_path.size());
        return true;
    }
    // With a host the path may be missing; whatever follows, such as "<", stays in m_remaining and
    // ends the URL.
    if (m_host.isNull())
        return fail(QStringLiteral("Path after empty authority is empty or doesn't start with '/'"));
    return true;
}

void UrlParser::parsePathWithoutAuthority()
{
    if (m_remaining.startsWith(QLatin1Char('/'))) {
        qsizetype length = 1;
        if (m_remaining.size() > 1 && pathCharLengthAt(m_remaining, 1) > 0)
            length += std::min(pathRunLength(m_remaining.data() + 1), m_remaining.size() - 1);
        m_path = m_remaining.first(length);
    } else if (!m_remaining.isEmpty() && pathCharLengthAt(m_remaining, 0) > 0) {
        m_path = m_remaining.first(std::min(pathRunLength(m_remaining.data()), m_remaining.size()));
    } else {
        return;
    }
    m_remaining = m_remaining.sliced(m_path.size());
}

void UrlParser::confirm(const QChar* end)
{
    m_url = QStringView(m_input.data(), end);
    // QUrl gets a copy of only the decisive start, so a long path or query adds nothing to the
    // cost of the check.
    m_valid = !m_url.isEmpty() && QUrl(m_url.first(decisiveLength(m_url)).toString(), QUrl::TolerantMode).isValid();
}

qsizetype UrlParser::decisiveLength(QStringView url)
{
    using namespace url_parser_cpp;
    const qsizetype size = url.size();
    qsizetype i = 0;
    while (i < size && isSchemeCharAt(url, i))
        ++i;
    const bool hasScheme = i > 0 && i < size && url[i] == QLatin1Char(':');
    const qsizetype hierarchyStart = hasScheme ? i + 1 : 0;
    const bool hasAuthority = url.sliced(hierarchyStart).startsWith(QLatin1String("//"));
    // After a scheme without an authority any path will do.
    if (hasScheme && !hasAuthority)
        return hierarchyStart;
    // The authority ends at the first "/", "?" or "#" after its "//"; the
    // path of a relative URL must not hold a ":" before its first "/".
    const char* const ends = hasAuthority ? "/?#" : ":/?#";
    qsizetype end = hasAuthority ? hierarchyStart + 2 : i;
    while (end < size && !isOneOf(url[end], ends))
        ++end;
    return std::min(size, end + 1);
}

bool UrlParser::isIPv6Address(QStringView text)
{
    // The longest form, six groups of four digits and a full dotted IPv4 address, takes 6 * 5 + 15
    // = 45 characters.
    if (text.size() < 2 || text.size() > 45)
        return false;
    // Counts the groups closed by a colon; a last one is added after the loop. "::" stands for at
    // least one group, so a compressed address may have at most seven: "1::8" has two, while
    // exactly eight are needed without "::".
    int groups = 0;
    int digits = 0;
    bool compressed = false;
    qsizetype groupStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isHexDigit(c)) {
            if (++digits > 4)
                return false;
        } else if (c == QLatin1Char(':')) {
            if (digits > 0) {
                ++groups;
                if (groups >= (compressed ? 7 : 8))
                    return false;
            } else {
                if (compressed)
                    return false;
                if (i == 0 && (text.size() < 2 || text[1] != QLatin1Char(':')))
                    return false;
                compressed = true;
                if (i == 0)
                    ++i; // the second colon of a leading "::"
            }
            digits = 0;
            groupStart = i + 1;
        } else if (c == QLatin1Char('.')) {
            if (!isDottedIPv4Address(text.sliced(groupStart)))
                return false;
            return compressed ? groups < 6 : groups == 6;
        } else {
            return false;
        }
    }
    if (digits > 0)
        ++groups;
    return compressed ? groups < 8 : groups == 8;
}

bool UrlParser::isDottedIPv4Address(QStringView text)
{
    using namespace url_parser_cpp;
    if (text.size() <= 6 || text.size() >= 16)
        return false;
    int dots = 0;
    int octetDigits = 0;
    int octetValue = 0;
    bool leadingZero = false;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            if (leadingZero || ++octetDigits > 3)
                return false;
            leadingZero = octetDigits == 1 && c == QLatin1Char('0');
            octetValue = octetValue * 10 + (c.unicode() - '0');
            if (octetValue > 255)
                return false;
        } else if (c == QLatin1Char('.')) {
            if (octetDigits == 0 || ++dots > 3)
                return false;
            octetDigits = 0;
            octetValue = 0;
            leadingZero = false;
        } else {
            return false;
        }
    }
    return dots == 3 && octetDigits > 0;
}

bool UrlParser::isIPvFuture(QStringView text)
{
    using namespace url_parser_cpp;
    // Looks for a lower-case "v", hex digits and a dot, as in "v1.x", whose length is the 4 tested
    // here. In the check after the digits, i == 1 means that there were none.
    if (text.size() < 4 || text[0] != QLatin1Char('v'))
        return false;
    qsizetype i = 1;
    while (i < text.size() && isHexDigit(text[i]))
        ++i;
    if (i == 1 || i >= text.size() || text[i] != QLatin1Char('.'))
        return false;
    for (++i; i < text.size();) {
        const qsizetype length = (isSubDelimiter(text[i]) || text[i] == QLatin1Char(':')) ? 1 : unreservedLengthAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}
