#pragma once

#include "spell_checker/impl/DictionaryInfo.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

// The dictionaries on offer: one per subfolder of "lex" beside the program
// (or of "third_party/lex" in a development tree), named after the folder,
// a Hunspell ".dic"/".aff" pair or an SSCE ".clx"/".tlx" pair. Read anew at
// every call, on the GUI thread.
class DictionariesFolder
{
public:
    // In the order the file system lists the subfolders.
    static QList<DictionaryInfo> availableDictionaries();

    // Looks in this folder instead when not empty (tests); empty restores the search.
    static void setDictionariesDirPathOverride(const QString& path);

private:
    static QString dictionariesDirPath();
};

} // namespace spell_checker_impl
