#include "qtaux_core/href_tokenizer/HrefTokenizer.h"

#include "qtaux_core/href_tokenizer/impl/UrlParser.h"

namespace href_tokenizer_cpp {

const QRegularExpression& urlPattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral(R"(\b(https?|ftp|file|telnet|mervoli)://|\b(ww(?:w|\d))\.)"),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

// The pattern is made while the program starts.
[[maybe_unused]] const bool patternCompiled = (urlPattern(), true);

// The subject is known to be valid UTF-16, so it is not checked again for
// every match (which would cost a walk over the whole text each time).
constexpr auto scanOptions = QRegularExpression::DontCheckSubjectStringMatchOption;

QString withoutUnpairedSurrogates(const QString& text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

// Code point at i, or the one that ends just before i.
char32_t codePointAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

qsizetype codePointLengthAt(const QString& text, qsizetype i)
{
    return codePointAt(text, i) > 0xffff ? 2 : 1;
}

char32_t codePointBefore(const QString& text, qsizetype i)
{
    const QChar c = text.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), c);
    return c.unicode();
}

qsizetype codePointLengthBefore(const QString& text, qsizetype i)
{
    return codePointBefore(text, i) > 0xffff ? 2 : 1;
}

// Letters, digits and "_" of any script, and the combining marks that belong
// to the letter before them: a word is not cut at a vowel sign or an accent.
bool isWordChar(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c) || UrlParser::isCombiningMark(c);
}

bool isEmailLocalChar(char32_t c)
{
    return isWordChar(c) || c == U'.' || c == U'%' || c == U'+' || c == U'-';
}

bool isEmailDomainChar(char32_t c)
{
    return isWordChar(c) || c == U'.' || c == U'-';
}

// Word boundary at i as the patterns see it.
bool isWordBoundary(const QString& text, qsizetype i)
{
    const bool wordBefore = i > 0 && isWordChar(codePointBefore(text, i));
    const bool wordAt = i < text.size() && isWordChar(codePointAt(text, i));
    return wordBefore != wordAt;
}

// The first position at or after a given one where a test holds, or the
// text's length; a search that starts inside the stretch walked by the
// previous one reuses its result, so a pass walks the text once.
template <typename Test>
class ForwardFinder
{
public:
    ForwardFinder(qsizetype length, Test test)
        : m_length(length)
        , m_test(test)
    {
    }

    qsizetype find(qsizetype from)
    {
        if (m_found < 0 || from > m_found || from < m_from) {
            m_from = from;
            m_found = from;
            while (m_found < m_length && !m_test(m_found))
                ++m_found;
        }
        return m_found;
    }

private:
    qsizetype m_length;
    Test m_test;
    qsizetype m_from = -1;
    qsizetype m_found = -1;
};

bool isPatternSpace(QChar c)
{
    return c == QLatin1Char(' ') || (c.unicode() >= 9 && c.unicode() <= 13);
}

} // namespace href_tokenizer_cpp

HrefTokenizer::HrefTokenizer()
    : m_urlRegExp(href_tokenizer_cpp::urlPattern())
{
}

QList<HrefToken> HrefTokenizer::tokenize(const QString& text)
{
    using namespace href_tokenizer_cpp;
    m_text = text;
    m_scanText = withoutUnpairedSurrogates(text);
    QList<HrefToken> urls = findUrls();
    QList<HrefToken> emails = findEmailAddresses();
    if (m_anchorDetection)
        removeOverlapping(urls, findAnchors());
    removeOverlapping(emails, urls);
    return merge(urls, emails);
}

QList<HrefToken> HrefTokenizer::findUrls() const
{
    using namespace href_tokenizer_cpp;
    QList<HrefToken> tokens;
    UrlParser parser;
    const QStringView scanText(m_scanText);
    qsizetype position = 0;
    while (position < m_scanText.size()) {
        const QRegularExpressionMatch match =
            m_urlRegExp.match(m_scanText, position, QRegularExpression::NormalMatch, scanOptions);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        if (!isWordBoundary(m_scanText, start)) {
            // A letter with a combining mark stands before it: inside a word.
            position = start + 1;
            continue;
        }
        const bool withoutScheme = match.capturedLength(1) <= 0;
        parser.parse(scanText.sliced(start), withoutScheme);
        if (parser.isValid()) {
            const qsizetype length = parser.url().size();
            tokens.append(HrefToken(withoutScheme ? HrefTokenType::WwwUrl : HrefTokenType::Url,
                                    m_text.mid(start, length), static_cast<int>(start)));
            position = start + length;
        } else {
            position = match.capturedEnd();
        }
    }
    return tokens;
}

// E-mail addresses: an optional "mailto:" (any letter case) at a word
// boundary, a local part of word characters and "._%+-", "@", and a domain
// of word characters, "." and "-" that ends in "." and 1 to 16 letters (each
// with its marks) before a non-word character. Searched around each "@":
// every address holds exactly one "@", and all its possible starts before
// that "@" share the part after it, so no part of the text is read more than
// a few times.
QList<HrefToken> HrefTokenizer::findEmailAddresses() const
{
    QList<HrefToken> tokens;
    const QString& text = m_text;
    const qsizetype length = text.size();
    qsizetype position = 0;
    while (position < length) {
        const qsizetype at = text.indexOf(QLatin1Char('@'), position);
        if (at < 0)
            break;
        const qsizetype start = emailStart(at, position);
        const qsizetype end = start >= 0 ? emailEnd(at) : -1;
        if (end >= 0) {
            tokens.append(HrefToken(HrefTokenType::EmailAddress, text.mid(start, end - start), static_cast<int>(start)));
            position = end;
        } else {
            position = at + 1;
        }
    }
    return tokens;
}

qsizetype HrefTokenizer::emailStart(qsizetype at, qsizetype from) const
{
    using namespace href_tokenizer_cpp;
    const QString& text = m_text;
    qsizetype localStart = at;
    while (localStart > 0 && isEmailLocalChar(codePointBefore(text, localStart)))
        localStart -= codePointLengthBefore(text, localStart);
    if (localStart == at)
        return -1;

    const qsizetype schemeStart = localStart - 7;
    if (schemeStart >= from
        && QStringView(text).sliced(schemeStart, 7).compare(QLatin1String("mailto:"), Qt::CaseInsensitive) == 0
        && isWordBoundary(text, schemeStart)) {
        return schemeStart;
    }
    for (qsizetype i = std::max(from, localStart); i < at; i += codePointLengthAt(text, i)) {
        if (isWordBoundary(text, i))
            return i;
    }
    return -1;
}

// The end of the domain after the "@": after the last "." whose letters
// fit, or -1.
qsizetype HrefTokenizer::emailEnd(qsizetype at) const
{
    using namespace href_tokenizer_cpp;
    const QString& text = m_text;
    const qsizetype length = text.size();
    qsizetype end = -1;
    qsizetype i = at + 1;
    while (i < length) {
        const char32_t c = codePointAt(text, i);
        if (!isEmailDomainChar(c))
            break;
        i += codePointLengthAt(text, i);
        if (c != U'.' || i - 1 < at + 2)
            continue;
        qsizetype letters = 0;
        qsizetype runEnd = i;
        while (runEnd < length && isWordChar(codePointAt(text, runEnd))) {
            if (!UrlParser::isCombiningMark(codePointAt(text, runEnd)))
                ++letters;
            runEnd += codePointLengthAt(text, runEnd);
        }
        if (letters >= 1 && letters <= 16)
            end = runEnd;
        i = runEnd;
    }
    return end;
}

// What the pattern <[Aa]\s[^>]*>.*?</[Aa]> finds, its "." stopping at line
// feeds: an opening tag, then the nearest closing tag on the same line.
QList<HrefToken> HrefTokenizer::findAnchors() const
{
    using namespace href_tokenizer_cpp;
    QList<HrefToken> tokens;
    const QString& text = m_text;
    const qsizetype length = text.size();
    ForwardFinder tagEnd(length, [&](qsizetype i) { return text.at(i) == QLatin1Char('>'); });
    ForwardFinder lineEnd(length, [&](qsizetype i) { return text.at(i) == QLatin1Char('\n'); });
    ForwardFinder closingTag(length, [&](qsizetype i) {
        return i + 3 < length && text.at(i) == QLatin1Char('<') && text.at(i + 1) == QLatin1Char('/')
            && (text.at(i + 2) == QLatin1Char('a') || text.at(i + 2) == QLatin1Char('A'))
            && text.at(i + 3) == QLatin1Char('>');
    });
    qsizetype position = 0;
    while (position < length) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), position);
        if (open < 0 || open + 3 >= length)
            break;
        if ((text.at(open + 1) != QLatin1Char('a') && text.at(open + 1) != QLatin1Char('A'))
            || !isPatternSpace(text.at(open + 2))) {
            position = open + 1;
            continue;
        }
        const qsizetype tagClose = tagEnd.find(open + 3);
        if (tagClose == length)
            break;
        const qsizetype close = closingTag.find(tagClose + 1);
        if (close < length && close < lineEnd.find(tagClose + 1)) {
            tokens.append(HrefToken(HrefTokenType::TextNormal, text.mid(open, close + 4 - open), static_cast<int>(open)));
            position = close + 4;
        } else {
            position = open + 1;
        }
    }
    return tokens;
}

void HrefTokenizer::removeOverlapping(QList<HrefToken>& tokens, const QList<HrefToken>& keys)
{
    QList<HrefToken> kept;
    kept.reserve(tokens.size());
    qsizetype t = 0;
    qsizetype k = 0;
    while (t < tokens.size() && k < keys.size()) {
        const HrefToken& token = tokens.at(t);
        const HrefToken& key = keys.at(k);
        if (token.startIndex() < key.endIndex() && key.startIndex() < token.endIndex()) {
            ++t; // overlaps: dropped
        } else if (key.startIndex() < token.startIndex()) {
            ++k;
        } else {
            kept.append(token);
            ++t;
        }
    }
    kept.append(tokens.mid(t));
    tokens = kept;
}

QList<HrefToken> HrefTokenizer::merge(const QList<HrefToken>& urls, const QList<HrefToken>& emails) const
{
    QList<HrefToken> result;
    qsizetype u = 0;
    qsizetype e = 0;
    int lastEnd = 0;
    const auto append = [&](const HrefToken& token) {
        if (lastEnd < token.startIndex()) {
            result.append(HrefToken(HrefTokenType::TextNormal, m_text.mid(lastEnd, token.startIndex() - lastEnd),
                                    lastEnd));
        }
        result.append(token);
        lastEnd = token.endIndex();
    };
    while (u < urls.size() || e < emails.size()) {
        if (e < emails.size() && (u == urls.size() || emails.at(e).startIndex() <= urls.at(u).startIndex()))
            append(emails.at(e++));
        else
            append(urls.at(u++));
    }
    if (lastEnd < m_text.size())
        result.append(HrefToken(HrefTokenType::TextNormal, m_text.mid(lastEnd), lastEnd));
    return result;
}
