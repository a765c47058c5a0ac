/*
 * Reads and writes the spell checker's settings as named options. One macro list holds the boolean
 * members with their defaults, and toOpts and fromOpts both expand it, so a new flag is added to
 * that list and to the class. The dictionary names pass through readDictionaries and
 * writeDictionaries, which must stay each other's inverse.
 */
#include "spell_checker/impl/SpellCheckerConfig.h"

#include "qtaux_core/prime/CsvUtil.h"

namespace spell_checker_impl {

namespace spell_checker_config_cpp {

    // This text is stored in profiles: if it changed, an existing entry would be parsed as the
    // name of a dictionary.
    const QString kNotSelected = QStringLiteral("NOTSELECTED");
    const QString kDefaultDictionary = QStringLiteral("English (USA)");

} // namespace spell_checker_config_cpp

SpellCheckerConfig::SpellCheckerConfig()
    : ConfigSectionBase(QStringLiteral("spellchecker"))
{
    // Reading from empty options gives each member its default, so the defaults are written only
    // once, in fromOpts and its macro list.
    fromOpts(Opts());
}

const QString& SpellCheckerConfig::staticClassName()
{
    static const QString name = QStringLiteral("spell_checker_impl::SpellCheckerConfig");
    return name;
}

// The boolean options in stored order, with their defaults.
#define OC_SPELL_BOOL_OPTIONS(X)      \
    X(m_bDisableSpellChecker, false)  \
    X(m_bCaseSensitive, true)         \
    X(m_bSplitHyphenatedWords, true)  \
    X(m_bStripPossessives, false)     \
    X(m_bCheckRepeatedWords, true)    \
    X(m_bIgnoreAllCapsWord, false)    \
    X(m_bIgnoreCappedWord, false)     \
    X(m_bIgnoreMixedCase, false)      \
    X(m_bIgnoreMixedDigits, false)    \
    X(m_bSuggestPhonetic, false)      \
    X(m_bSuggestSplitWords, true)     \
    X(m_bSplitContractedWords, false) \
    X(m_bSplitWords, false)

Opts SpellCheckerConfig::toOpts() const
{
    Opts opts;
// The member's own name becomes the option name, so renaming a member loses its stored value. The
// default is not used when writing.
#define OC_SPELL_WRITE_BOOL(member, defaultValue) opts.setBool(QStringLiteral(#member), member);
    OC_SPELL_BOOL_OPTIONS(OC_SPELL_WRITE_BOOL)
#undef OC_SPELL_WRITE_BOOL
    opts.setInt32(QStringLiteral("m_maxSuggestCount"), m_maxSuggestCount);
    opts.setString(QStringLiteral("m_dictionaries"), writeDictionaries(m_dictionaries));
    return opts;
}

void SpellCheckerConfig::fromOpts(const Opts& opts)
{
#define OC_SPELL_READ_BOOL(member, defaultValue) member = opts.getBool(QStringLiteral(#member), defaultValue);
    OC_SPELL_BOOL_OPTIONS(OC_SPELL_READ_BOOL)
#undef OC_SPELL_READ_BOOL
    m_dictionaries = readDictionaries(opts.getString(QStringLiteral("m_dictionaries"), QString()));
    // Falls back to 6 suggestions when the option is absent; the value is taken without a range
    // check.
    m_maxSuggestCount = opts.getInt32(QStringLiteral("m_maxSuggestCount"), 6);
}

#undef OC_SPELL_BOOL_OPTIONS

QStringList SpellCheckerConfig::readDictionaries(const QString& text)
{
    using namespace spell_checker_config_cpp;
    QStringList dictionaries;
    // The marker is tested before parsing because an empty list and a list never stored mean
    // different things: the first selects nothing, the second gets the default dictionary.
    if (text == kNotSelected)
        return dictionaries;
    CsvUtil::parseLine(text, &dictionaries);
    // Reached when the text holds no name.
    if (dictionaries.isEmpty())
        dictionaries.append(kDefaultDictionary);
    return dictionaries;
}

QString SpellCheckerConfig::writeDictionaries(const QStringList& dictionaries)
{
    // An empty list must not be written as an empty line, or it could come back as "English (USA)"
    // instead of no selection.
    return dictionaries.isEmpty() ? spell_checker_config_cpp::kNotSelected : CsvUtil::joinLine(dictionaries);
}

} // namespace spell_checker_impl
