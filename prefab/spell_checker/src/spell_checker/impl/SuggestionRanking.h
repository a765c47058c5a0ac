#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// The suggestions of several dictionaries as one list: those at most
// maxDistance edits from the word (no limit when negative), nearest first,
// equal distances in collection order, cut to maxCount.
QStringList rankSuggestions(
    const QString& word, const QList<QStringList>& suggestionLists, int maxCount, int maxDistance);

} // namespace spell_checker_impl
