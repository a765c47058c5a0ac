// Edit distances of StringUtil (optimal string alignment).

#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace edit_distance_cpp {

// A filler only: both functions give a cell its real distance before reading it, so this value
// never enters a result.
constexpr quint16 initialCell = 32768;

// The values are the indexes of candidates in the substring match, where the winning index is
// stored as the operation. Reordering one without the other would misdirect the walk back through
// the matrix.
enum Operation : quint16
{
    SkipTextChar = 0,
    SkipPatternChar = 1,
    MatchOrSubstitute = 2,
    Transpose = 3,
};

struct Cell
{
    quint16 distance = initialCell;
    quint16 operation = SkipTextChar;
};

} // namespace edit_distance_cpp

// Row i + 1 holds the distances from the first i + 1 characters of b to each prefix of a. Three
// rows are enough, because a swap looks back two rows and the other edits one. For "ab" and "ba"
// the plain edits give 2, but the swap takes beforePrevious[0] + 1 = 1.
int StringUtil::damerauLevenshteinDistance(const QString& a, const QString& b)
{
    using namespace edit_distance_cpp;
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (n == 0)
        return m;
    if (m == 0)
        return n;

    std::vector<quint16> rowA(n + 1, initialCell);
    std::vector<quint16> rowB(n + 1, initialCell);
    std::vector<quint16> rowC(n + 1, initialCell);
    quint16* current = rowA.data();
    quint16* previous = rowB.data();
    quint16* beforePrevious = rowC.data();
    // Against an empty prefix of b, the first j characters of a cost j removals.
    for (int j = 0; j <= n; ++j)
        previous[j] = static_cast<quint16>(j);

    for (int i = 0; i < m; ++i) {
        current[0] = static_cast<quint16>(i + 1);
        for (int j = 0; j < n; ++j) {
            const int cost = a[j] != b[i] ? 1 : 0;
            int value = std::min({current[j] + 1, previous[j + 1] + 1, previous[j] + cost});
            if (i > 0 && j > 0 && a[j] == b[i - 1] && a[j - 1] == b[i])
                value = std::min(value, beforePrevious[j - 1] + cost);
            current[j + 1] = static_cast<quint16>(value);
        }
        // The rows rotate by pointer and the oldest buffer is overwritten next. After the last
        // turn the finished row is therefore in previous, not in current.
        quint16* reused = beforePrevious;
        beforePrevious = previous;
        previous = current;
        current = reused;
    }
    return previous[n];
}

// Finds the part of text closest to pattern: a match may start and end anywhere in text at no
// cost. The full matrix is kept, since the start is found by walking the stored operations back
// from the best end. For "xxabyy" and "ab" the last row is 0 at column 4, so end is 3; one step
// back gives start 2 and the match "ab". When the distance exceeds maxDistance it is still
// returned, but the outputs stay empty and -1.
int StringUtil::damerauLevenshteinDistanceSubstringMatch(const QString& text,
                                                         const QString& pattern,
                                                         QString* matchedText,
                                                         int* matchPosition,
                                                         int maxDistance)
{
    using namespace edit_distance_cpp;
    if (matchedText)
        *matchedText = QString();
    if (matchPosition)
        *matchPosition = -1;

    const int n = static_cast<int>(text.size());
    const int m = static_cast<int>(pattern.size());
    maxDistance = std::min(maxDistance, m);
    if (n == 0)
        return m;
    if (m == 0)
        return n;

    const int columns = n + 1;
    std::vector<Cell> matrix(static_cast<size_t>(m + 1) * static_cast<size_t>(columns));
    auto cell = [&matrix, columns](int row, int column) -> Cell& {
        return matrix[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    };
    // Zeros along the whole first row are what make skipping text before the match free.
    for (int column = 0; column <= n; ++column)
        cell(0, column).distance = 0;
    for (int row = 1; row <= m; ++row)
        cell(row, 0).distance = static_cast<quint16>(row);

    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            const int cost = text[j] != pattern[i] ? 1 : 0;
            // The entries stand in the order of Operation. The last is a placeholder until a swap
            // applies: row i never exceeds i, so the third entry is at most i + 1 and the
            // placeholder cannot win under the strict comparison below.
            int candidates[4] = {
                cell(i + 1, j).distance + 1,
                cell(i, j + 1).distance + 1,
                cell(i, j).distance + cost,
                i + 1,
            };
            if (i > 0 && j > 0 && text[j] == pattern[i - 1] && text[j - 1] == pattern[i])
                candidates[3] = cell(i - 1, j - 1).distance + cost;
            int best = 0;
            for (int k = 1; k < 4; ++k) {
                if (candidates[k] < candidates[best])
                    best = k;
            }
            Cell& target = cell(i + 1, j + 1);
            target.distance = static_cast<quint16>(candidates[best]);
            target.operation = static_cast<quint16>(best);
        }
    }

    // The strict comparison keeps the leftmost of equally good ends.
    int bestColumn = 1;
    for (int column = 2; column <= n; ++column) {
        if (cell(m, column).distance < cell(m, bestColumn).distance)
            bestColumn = column;
    }
    const int distance = cell(m, bestColumn).distance;
    if (distance > maxDistance)
        return distance;

    // Matrix columns run one ahead of text positions, hence the - 1 here and the j + 1 in the
    // walk. The walk stops at row 1, where j is the text position reached for the pattern's first
    // character.
    const int end = bestColumn - 1;
    int row = m;
    int j = end;
    // An alignment that leaves out leading pattern characters before the
    // text's first character reaches column 0: the match then starts at 0.
    while (row > 1 && j >= 0) {
        switch (cell(row, j + 1).operation) {
        case SkipTextChar:
            j -= 1;
            break;
        case SkipPatternChar:
            row -= 1;
            break;
        case MatchOrSubstitute:
            row -= 1;
            j -= 1;
            break;
        case Transpose:
            row -= 2;
            j -= 2;
            break;
        default:
            qCritical() << "Something went wrong";
            return distance;
        }
    }
    const int start = std::max(j, 0);
    if (matchedText)
        *matchedText = text.mid(start, end - start + 1);
    if (matchPosition)
        *matchPosition = start;
    return distance;
}
