#pragma once

#include <QString>
#include <QStringList>

// Hands out the pieces of a text between separators, where a separator is any
// of several non-empty texts. Of separators found at one position the first
// listed wins. Skipped separators never produce empty tokens; returned ones
// are tokens of their own. Each separator is searched again only once the
// read position has passed where it was last found, so a walk over the whole
// text takes time in proportion to the text for each separator.
class StringTokenizer
{
public:
    StringTokenizer(const QString& text,
                    const QStringList& separators,
                    bool separatorsAsTokens,
                    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    void setReturnSeparators(bool separatorsAsTokens);
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
    void reset();

    // False, with a null token, when no token is left.
    bool nextToken(QString* token, bool* isSeparator);
    bool nextToken(QString* token);
    // The next token, or a null text when none is left.
    QString nextToken();

    bool hasMoreTokens() const;
    QStringList remainingTokens() const;

    QString processedText() const;
    QString remainingText() const;

private:
    QString m_text;
    QStringList m_separators;
    bool m_separatorsAsTokens = false;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    qint64 m_currentReadPosition = 0;
    // Per separator: where it occurs next at or after the position it was
    // last searched from, notFound when it does not, notSearched before the
    // first search.
    static constexpr qsizetype notFound = -1;
    static constexpr qsizetype notSearched = -2;
    QList<qsizetype> m_nextSeparatorPositions;

    qsizetype nextPositionOf(qsizetype separatorIndex);
    void forgetSeparatorPositions();
};
