#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

// Decides whether a text found by a link pattern starts with a URL and how
// far that URL reaches: reads it with the generic URI grammar (scheme,
// authority, path, query, fragment), stops at the first character that
// cannot continue it, and confirms the result with QUrl, handing it only
// the start of the URL that decides QUrl's verdict (a rejected candidate
// whose path runs to the end of a long text costs no more than a short one).
//
// One parser serves the candidates of one pass over one text in turn; it
// remembers where its scans of that text ended so that the pass stays linear
// in the text's length. Give a changed text a new parser.
class UrlParser
{
public:
    // A registered host name longer than this is not taken for a host.
    static constexpr qsizetype maxHostLength = 1024;

    // Returns true when every step ran to its end; the caller decides by
    // isValid(), which may also be true after a port error.
    bool parse(QStringView input, bool withoutScheme);

    bool isValid() const { return m_valid; }
    // The URL found, from the input's first character.
    QStringView url() const { return m_url; }
    const QString& errorString() const { return m_errorString; }

    QStringView scheme() const { return m_scheme; }
    QStringView userName() const { return m_userName; }
    QStringView password() const { return m_password; }
    QStringView host() const { return m_host; }
    QStringView port() const { return m_port; }
    QStringView path() const { return m_path; }
    QStringView query() const { return m_query; }
    QStringView fragment() const { return m_fragment; }
    bool hasAuthority() const { return m_hasAuthority; }

    // A combining mark (non-spacing or spacing) belongs to the letter or
    // digit before it and counts as part of it.
    static bool isCombiningMark(char32_t c);
    static bool isUnreserved(QChar c);
    static bool isSubDelimiter(QChar c);
    static bool isGeneralDelimiter(QChar c);
    static bool isReserved(QChar c);
    static bool isHexDigit(QChar c);
    // Whether a percent-encoded triplet starts at i.
    static bool isPercentEncodedAt(QStringView text, qsizetype i);
    // The length of the path character at i (3 for a triplet), or 0.
    static qsizetype pathCharLengthAt(QStringView text, qsizetype i);

    // How much of a URL's text decides whether QUrl takes it: its scheme
    // (the text before the first ":" when that is one), then the authority
    // after "//" up to the "/", "?" or "#" that ends it, or, in a relative
    // URL, the text up to its first ":" or "/". QUrl finds no fault in a
    // path, query or fragment beyond that, so it reads the same verdict
    // from this start as from the whole text, however long the rest.
    static qsizetype decisiveLength(QStringView url);

    static bool isIPv6Address(QStringView text);
    static bool isIPvFuture(QStringView text);
    static bool isDottedIPv4Address(QStringView text);

private:
    // Where the latest search for a character ended, for reuse by the next
    // candidate of the same text.
    struct SearchMemo
    {
        const QChar* from = nullptr;
        const QChar* found = nullptr;
        const QChar* end = nullptr;
    };
    // Where the latest run of one character class ended. A later run that
    // starts inside it, on a character where the earlier run took a step,
    // ends at the same place; one that starts inside a step (on a combining
    // mark, say) is walked until it meets such a character.
    struct RunMemo
    {
        const QChar* from = nullptr;
        const QChar* stop = nullptr;
        const QChar* end = nullptr;
        // The characters that continue a step (a mark, the rest of a
        // triplet), as offsets from `from` in ascending order; few texts
        // have any.
        std::vector<qsizetype> insideSteps;

        bool covers(const QChar* at, const QChar* textEnd) const
        {
            return end == textEnd && from && at >= from && at <= stop;
        }
        bool isStepStart(const QChar* at) const
        {
            return at == stop || !std::binary_search(insideSteps.cbegin(), insideSteps.cend(), at - from);
        }
    };
    // The length of the step at i of a run (a character, a letter with its
    // marks or a percent-encoded triplet), or 0 where the run stops.
    using StepLength = qsizetype (*)(QStringView text, qsizetype i);

    template <typename Predicate>
    const QChar* findNext(SearchMemo& memo, const QChar* from, const QChar* end, Predicate isWanted);
    static const QChar* runEnd(RunMemo& memo, const QChar* from, const QChar* end, StepLength stepLength);

    void splitQueryAndFragment();
    bool parseScheme();
    void parseUserInfo();
    bool parseHost();
    bool parsePort();
    bool parsePathWithAuthority();
    void parsePathWithoutAuthority();
    qsizetype pathRunLength(const QChar* from);
    void confirm(const QChar* end);
    bool fail(const QString& errorString);

    QStringView m_input;
    QStringView m_remaining;
    QStringView m_scheme;
    QStringView m_userName;
    QStringView m_password;
    QStringView m_host;
    QStringView m_port;
    QStringView m_path;
    QStringView m_query;
    QStringView m_fragment;
    QStringView m_url;
    bool m_withoutScheme = false;
    bool m_hasAuthority = false;
    bool m_valid = false;
    bool m_hasError = false;
    QString m_errorString;

    SearchMemo m_spaceMemo;
    SearchMemo m_questionMarkMemo;
    SearchMemo m_hashMemo;
    SearchMemo m_atMemo;
    SearchMemo m_bracketMemo;
    RunMemo m_hostMemo;
    RunMemo m_pathMemo;
    RunMemo m_queryMemo;
    RunMemo m_fragmentMemo;
};
