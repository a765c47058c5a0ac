/*
 * Passes questions about words, and changes to the user dictionary or the ignored words, to the
 * SpellCheckerImpl created in the constructor. Splitting text, testing separators and opening the
 * options page are static and work without an instance.
 */
#include "spell_checker/SpellChecker.h"

#include "spell_checker/impl/SpellCheckerImpl.h"
#include "spell_checker/impl/SpellCheckerOptionsPage.h"
#include "spell_checker/impl/WordSplitter.h"
#include "spell_checker/impl/ssce/SsceSession.h"

#include "application_config_core/Profile.h"

using spell_checker_impl::SpellCheckerImpl;

SpellChecker::SpellChecker(Profile* profile, QObject* parent)
    : QObject(parent)
    , m_impl(new SpellCheckerImpl(profile, this))
{
    // Signal joined to signal: each configured of the implementation is emitted again from here,
    // so listeners never need to know the implementation class.
    connect(m_impl, &SpellCheckerImpl::configured, this, &SpellChecker::configured);
}

bool SpellChecker::isEnabled() const
{
    return m_impl->isEnabled();
}

bool SpellChecker::isCorrect(const QString& word) const
{
    return m_impl->isCorrect(word);
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    return m_impl->suggestions(word);
}

void SpellChecker::addWordToUserDictionary(const QString& word)
{
    m_impl->addWordToUserDictionary(word);
}

void SpellChecker::ignoreWord(const QString& word)
{
    m_impl->ignoreWord(word);
}

bool SpellChecker::isCheckRepeatedWordsEnabled() const
{
    return m_impl->isCheckRepeatedWordsEnabled();
}

bool SpellChecker::isRepeatedWord(const QString& firstWord, const QString& secondWord, const QString& textBetween) const
{
    return m_impl->isRepeatedWord(firstWord, secondWord, textBetween);
}

Profile* SpellChecker::profile() const
{
    return m_impl->profile();
}

SpellCheckerTokenizeResult SpellChecker::tokenize(const QString& text, int position)
{
    return SpellCheckerTokenizeResult(text, position);
}

bool SpellChecker::isWordSeparator(QChar c)
{
    return spell_checker_impl::isWordSeparatorChar(c);
}

qsizetype SpellChecker::maxWordLength()
{
    // Hunspell's own limit, which the word-list engine keeps too.
    return spell_checker_impl::SsceSession::kMaxWordLength;
}

OptionsPage* SpellChecker::createOptionsPage(OptionsWidget* optionsWidget)
{
    // Registered before the page is constructed, so the section is already known when the page's
    // constructor runs.
    SpellCheckerImpl::registerSpellCheckerConfigSection();
    return new spell_checker_impl::SpellCheckerOptionsPage(optionsWidget);
}

void SpellChecker::showOptionsPage(Profile* profile)
{
    // The page is identified by its class name, which Qt gives with the namespace, so renaming
    // either one changes the identifier passed here.
    profile->showOptionsWidget(QString::fromLatin1(spell_checker_impl::SpellCheckerOptionsPage::staticMetaObject.className()));
}
