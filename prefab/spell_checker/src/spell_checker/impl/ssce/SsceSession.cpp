/*
 * Keeps the words of its lexicons in memory and answers two questions about a typed word: is it
 * accepted, and which listed words are close to it. Loading fills a set of the words as spelled, a
 * set of their lower-case forms and a table by length that the suggestions scan. Both questions
 * rest on contains, which applies the case rules, while the options widen the answers to
 * contracted and run-together words. The mutex is not recursive, so the private helpers take no
 * lock and count on their caller to hold it.
 */
#include "spell_checker/impl/ssce/SsceSession.h"

#include "spell_checker/impl/ssce/SsceEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>

namespace spell_checker_impl {

namespace ssce_session_cpp {

    // Suggestions are lexicon words within this many edits.
    constexpr int kMaxEdits = 2;

    // The optimal-string-alignment distance of a and b when it is at most
    // limit, else limit + 1; only the diagonal band the limit allows is filled.
    int boundedDistance(const QString& a, const QString& b, int limit)
    {
        const int n = int(a.size());
        const int m = int(b.size());
        // One edit changes the length by at most one, so 5 letters against 8 with limit 2 is
        // settled here as 3.
        if (qAbs(n - m) > limit)
            return limit + 1;
        const int beyond = limit + 1;
        QVarLengthArray<int, 64> before(m + 1);
        QVarLengthArray<int, 64> previous(m + 1);
        QVarLengthArray<int, 64> current(m + 1);
        for (int j = 0; j <= m; ++j)
            previous[j] = qMin(j, beyond);
        for (int i = 1; i <= n; ++i) {
            const int low = qMax(1, i - limit);
            const int high = qMin(m, i + limit);
            current[0] = qMin(i, beyond);
            // The rows are reused, so the cells on both sides of the band get beyond; otherwise
            // the neighbouring cells would read leftovers of an older row.
            if (low > 1)
                current[low - 1] = beyond;
            int rowMinimum = low == 1 ? current[0] : beyond;
            for (int j = low; j <= high; ++j) {
                const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
                int value = qMin(qMin(previous[j] + 1, current[j - 1] + 1), previous[j - 1] + cost);
                // Two swapped neighbours cost one edit, taken from two rows up: for "teh" and
                // "the" at i = j = 3 it is before[1] + 1 = 1, where plain substitutions would give
                // 2.
                if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                    value = qMin(value, before[j - 2] + 1);
                current[j] = qMin(value, beyond);
                rowMinimum = qMin(rowMinimum, current[j]);
            }
            if (high < m)
                current[high + 1] = beyond;
            // Later rows build on this one and never get cheaper, not even by the two-row swap, so
            // the result is already certain.
            if (rowMinimum > limit)
                return beyond;
            // Rotates the three buffers: previous becomes the row just filled, which is why the
            // result is read from it after the loop, and the oldest row is overwritten next.
            std::swap(before, previous);
            std::swap(previous, current);
        }
        return previous[m];
    }

    bool isApostrophe(QChar c)
    {
        return c == QLatin1Char('\'') || c == QChar(0x2019);
    }

    // Digits and punctuation are not lower case, so "B2B" counts as written in capitals.
    bool hasLowerCaseLetter(const QString& word)
    {
        return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLower(); });
    }

} // namespace ssce_session_cpp

// Every check runs before the lock and before the first word is added, so a rejected file leaves
// the session unchanged and a slow read holds up no other call.
qint16 SsceSession::openLexicon(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("clx") && suffix != QLatin1String("tlx"))
        return SSCE_UNKNOWN_LEX_FORMAT_ERR;
    if (!QFileInfo::exists(path))
        return SSCE_FILE_NOT_FOUND_ERR;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SSCE_FILE_OPEN_ERR;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return SSCE_FILE_READ_ERR;
    // A zero byte is valid UTF-8 and would pass the decoder, so it is refused separately.
    if (bytes.contains('\0'))
        return SSCE_UNKNOWN_LEX_FORMAT_ERR;
    // Stateless makes a sequence cut off at the end of the file an error. The decoding happens on
    // conversion to QString, so hasError has to be asked after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return SSCE_UNKNOWN_LEX_FORMAT_ERR;

    QMutexLocker locker(&m_mutex);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends.
        const QString word = line.trimmed().toString();
        if (!word.isEmpty())
            addWord(word);
    }
    // Ids count up from 0. The words of all lexicons share the same sets, so an id does not lead
    // back to its words.
    return qint16(m_lexiconCount++);
}

void SsceSession::setOption(quint32 option, quint32 value)
{
    // Earlier values stay in the list; option searches from the back, so after 1 and then 0 the
    // option reads as off.
    QMutexLocker locker(&m_mutex);
    m_options.append({option, value});
}

QList<std::pair<quint32, quint32>> SsceSession::options()
{
    QMutexLocker locker(&m_mutex);
    return m_options;
}

bool SsceSession::option(quint32 option) const
{
    const auto last = std::find_if(
        m_options.crbegin(), m_options.crend(), [option](const auto& entry) { return entry.first == option; });
    return last != m_options.crend() && last->second != 0;
}

bool SsceSession::accepts(const QString& word)
{
    // Needs no shared state, so it comes before the lock: 99 units are checked, 100 are refused.
    if (word.size() >= kMaxWordLength)
        return false;
    QMutexLocker locker(&m_mutex);
    return acceptsLocked(word);
}

QList<SsceSession::Suggestion> SsceSession::suggest(const QString& word)
{
    using namespace ssce_session_cpp;
    if (word.size() >= kMaxWordLength)
        return {};
    QMutexLocker locker(&m_mutex);
    QList<Suggestion> found;
    const QString folded = word.toLower();
    const int length = int(folded.size());
    // Other lengths cannot be within kMaxEdits: 5 letters scan the lists for 3 to 7. With no
    // lexicon loaded longest is -1 and the loop does not run.
    const int shortest = qMax(1, length - kMaxEdits);
    const int longest = qMin(int(m_entriesByLength.size()) - 1, length + kMaxEdits);
    for (int size = shortest; size <= longest; ++size) {
        for (const Entry& entry : m_entriesByLength[size]) {
            const int distance = boundedDistance(folded, entry.folded, kMaxEdits);
            // A word that differs only in case has distance 0 and comes first, as "Paris" does for
            // "paris".
            if (distance <= kMaxEdits && entry.word != word)
                found.append({matchCase(entry.word, word), distance});
        }
    }
    // A split ranks as one edit: "helloworld" gives "hello world" behind the listed words at
    // distance 1 and ahead of those at 2.
    if (option(kSsceOptionSuggestSplitWords)) {
        for (int i = 1; i < length; ++i) {
            const QString head = word.left(i);
            const QString tail = word.mid(i);
            if (contains(head) && contains(tail))
                found.append({head + QLatin1Char(' ') + tail, 1});
        }
    }
    // A stable sort keeps equal distances in the order found, shorter words first, then lexicon
    // order. Cutting the list before it could drop the nearest words.
    std::stable_sort(found.begin(), found.end(),
                     [](const Suggestion& a, const Suggestion& b) { return a.distance < b.distance; });
    if (found.size() > kSsceMaxSuggestions)
        found.resize(kSsceMaxSuggestions);
    return found;
}

void SsceSession::addWord(const QString& word)
{
    // Keeps a word that stands in two lexicons from being suggested twice. "Paris" and "paris" are
    // different words here and share one folded form.
    if (m_words.contains(word))
        return;
    m_words.insert(word);
    const QString folded = word.toLower();
    m_foldedWords.insert(folded);
    const size_t length = size_t(folded.size());
    if (m_entriesByLength.size() <= length)
        m_entriesByLength.resize(length + 1);
    m_entriesByLength[length].push_back({word, folded});
}

// Splits at the first apostrophe and calls itself for the rest, so "rock'n'roll" passes when
// "rock", "n" and "roll" are listed. The rest is shorter each time, which ends the recursion. An
// apostrophe at either end of the word is no place to split.
bool SsceSession::acceptsLocked(const QString& word) const
{
    using namespace ssce_session_cpp;
    if (contains(word))
        return true;
    if (option(kSsceOptionSplitContractedWords)) {
        const auto apostrophe = std::find_if(word.cbegin(), word.cend(), isApostrophe);
        const qsizetype at = apostrophe - word.cbegin();
        if (at > 0 && at < word.size() - 1) {
            // The part before with its apostrophe (either kind) or without it.
            const QString head = word.left(at);
            // Tries the typed apostrophe, then the straight one, so a listed "l'" also matches
            // when typed with U+2019.
            const bool headKnown = contains(word.left(at + 1)) || contains(head + QLatin1Char('\'')) || contains(head);
            if (headKnown && acceptsLocked(word.mid(at + 1)))
                return true;
        }
    }
    return option(kSsceOptionSplitWords) && isCompound(word);
}

// With case sensitivity on, a listed "Paris" accepts "Paris" and "PARIS" but not "paris", and a
// listed "hello" also accepts "Hello".
bool SsceSession::contains(const QString& word) const
{
    using namespace ssce_session_cpp;
    if (!option(kSsceOptionCaseSensitive))
        return m_foldedWords.contains(word.toLower());
    if (m_words.contains(word))
        return true;
    // Protects the at(0) below.
    if (word.isEmpty())
        return false;
    // Capitals only: any lexicon word in any case.
    if (!hasLowerCaseLetter(word))
        return m_foldedWords.contains(word.toLower());
    // An initial capital: the word in lower case at the start.
    if (word.at(0).isUpper())
        return m_words.contains(word.at(0).toLower() + word.mid(1));
    return false;
}

bool SsceSession::isCompound(const QString& word) const
{
    // Tries each split into two non-empty parts; three words run together are refused.
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (contains(word.left(i)) && contains(word.mid(i)))
            return true;
    }
    return false;
}

QString SsceSession::matchCase(const QString& suggestion, const QString& typed)
{
    // A capital at the start decides first: "helo" leaves a suggestion as listed, "HELO" gives
    // "HELLO" and "Helo" gives "Hello". A single capital such as "H" counts as an initial one, not
    // as all capitals.
    if (typed.isEmpty() || suggestion.isEmpty() || !typed.at(0).isUpper())
        return suggestion;
    if (typed.size() > 1 && !ssce_session_cpp::hasLowerCaseLetter(typed))
        return suggestion.toUpper();
    return suggestion.at(0).toUpper() + suggestion.mid(1);
}

} // namespace spell_checker_impl
