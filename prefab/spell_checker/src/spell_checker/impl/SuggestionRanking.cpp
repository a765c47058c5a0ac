/*
 * Merges the suggestions of several dictionaries by measuring each one's distance to the word
 * afresh, then filtering, sorting and cutting.
 */
#include "spell_checker/impl/SuggestionRanking.h"

#include "qtaux_core/prime/StringUtil.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace spell_checker_impl {

QStringList rankSuggestions(
    const QString& word, const QList<QStringList>& suggestionLists, int maxCount, int maxDistance)
{
    // A negative limit becomes the largest int, which lets one comparison serve both cases.
    const int limit = maxDistance < 0 ? std::numeric_limits<int>::max() : maxDistance;
    QList<std::pair<int, QString>> ranked;
    for (const QStringList& suggestions : suggestionLists) {
        for (const QString& suggestion : suggestions) {
            const int distance = StringUtil::damerauLevenshteinDistance(word, suggestion);
            if (distance <= limit)
                ranked.append({distance, suggestion});
        }
    }
    // The sort must be stable: a, b, c at distances 2, 1, 2 come out as b, a, c.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList result;
    // A maxCount of 0 or less gives an empty list.
    for (qsizetype i = 0; i < ranked.size() && i < maxCount; ++i)
        result.append(ranked.at(i).second);
    return result;
}

} // namespace spell_checker_impl
