/*
 * Walks a text from a read position, handing out the stretch up to the nearest separator and then
 * passing or returning that separator. The three-way nextToken family rests on the two-argument
 * form, which alone moves the position forward. A cached position per separator spares repeated
 * searches, and it must be dropped whenever the read position goes back or the matching rule
 * changes.
 */
#include "qtaux_core/prime/StringTokenizer.h"

StringTokenizer::StringTokenizer(const QString& text,
                                 const QStringList& separators,
                                 bool separatorsAsTokens,
                                 Qt::CaseSensitivity caseSensitivity)
    : m_text(text)
    , m_separators(separators)
    , m_separatorsAsTokens(separatorsAsTokens)
    , m_caseSensitivity(caseSensitivity)
{
    forgetSeparatorPositions();
}

void StringTokenizer::setReturnSeparators(bool separatorsAsTokens)
{
    // Cached positions stay valid, since this changes only what is done with a separator once it
    // is reached.
    m_separatorsAsTokens = separatorsAsTokens;
}

void StringTokenizer::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    m_caseSensitivity = caseSensitivity;
    // Positions found under the other case rule may be wrong, and a notFound would otherwise hold
    // for the rest of the walk.
    forgetSeparatorPositions();
}

void StringTokenizer::reset()
{
    m_currentReadPosition = 0;
    forgetSeparatorPositions();
}

void StringTokenizer::forgetSeparatorPositions()
{
    // fill() also sizes the list to one entry per separator, which nextPositionOf relies on when
    // indexing.
    m_nextSeparatorPositions.fill(notSearched, m_separators.size());
}

qsizetype StringTokenizer::nextPositionOf(qsizetype separatorIndex)
{
    // A reference, so that the search result below is stored for later calls.
    qsizetype& position = m_nextSeparatorPositions[separatorIndex];
    // A separator not found from an earlier position is not found from a
    // later one either; one found before the read position is searched again.
    if (position == notSearched || (position != notFound && position < m_currentReadPosition))
        position = m_text.indexOf(m_separators.at(separatorIndex), m_currentReadPosition, m_caseSensitivity);
    return position;
}

bool StringTokenizer::nextToken(QString* token, bool* isSeparator)
{
    for (;;) {
        qsizetype nearest = -1;
        qsizetype nearestLength = 0;
        for (qsizetype i = 0; i < m_separators.size(); ++i) {
            if (m_separators.at(i).isEmpty())
                continue; // would match everywhere without ever moving on
            const qsizetype found = nextPositionOf(i);
            // The strict comparison keeps the earlier listed separator on a tie: with "=" listed
            // before "==", the text "a==b" meets "=" twice.
            if (found >= 0 && (nearest < 0 || found < nearest)) {
                nearest = found;
                nearestLength = m_separators.at(i).size();
            }
        }
        if (nearest < 0) {
            *isSeparator = false;
            // No separator lies ahead, so the rest of the text is the last token. Moving to the
            // end makes the next call return false.
            if (m_currentReadPosition < m_text.size()) {
                *token = m_text.mid(m_currentReadPosition);
                m_currentReadPosition = m_text.size();
                return true;
            }
            *token = QString();
            return false;
        }
        // Text before the separator goes out first. The position stops on the separator, which the
        // next call then handles.
        if (m_currentReadPosition < nearest) {
            *token = m_text.mid(m_currentReadPosition, nearest - m_currentReadPosition);
            *isSeparator = false;
            m_currentReadPosition = nearest;
            return true;
        }
        if (m_separatorsAsTokens) {
            *token = m_text.mid(m_currentReadPosition, nearestLength);
            *isSeparator = true;
            m_currentReadPosition += nearestLength;
            return true;
        }
        // The loop goes on behind a skipped separator, so "a,,b" split at "," gives "a" and "b"
        // with nothing between.
        m_currentReadPosition += nearestLength;
    }
}

bool StringTokenizer::nextToken(QString* token)
{
    bool isSeparator = false;
    return nextToken(token, &isSeparator);
}

QString StringTokenizer::nextToken()
{
    QString token;
    nextToken(&token);
    return token;
}

bool StringTokenizer::hasMoreTokens() const
{
    // Looking ahead on a copy leaves this object's read position and cached positions as they
    // were.
    StringTokenizer copy(*this);
    QString token;
    return copy.nextToken(&token);
}

QStringList StringTokenizer::remainingTokens() const
{
    StringTokenizer copy(*this);
    QStringList tokens;
    QString token;
    while (copy.nextToken(&token))
        tokens.append(token);
    return tokens;
}

QString StringTokenizer::processedText() const
{
    // Together with remainingText() this makes up the whole text. After the token "a" of "a,b" the
    // two are "a" and ",b", the separator still being unread.
    return m_text.left(m_currentReadPosition);
}

QString StringTokenizer::remainingText() const
{
    return m_text.mid(m_currentReadPosition);
}
