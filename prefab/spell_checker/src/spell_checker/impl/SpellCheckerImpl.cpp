#include "spell_checker/impl/SpellCheckerImpl.h"

#include "spell_checker/impl/SpellCheckerConfig.h"
#include "spell_checker/impl/SpellCheckerPhrases.h"
#include "spell_checker/impl/SpellCheckerSession.h"

#include "qtaux_widgets_base/common/PaletteMessageBox.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace spell_checker_impl {

namespace spell_checker_impl_cpp {

    // Every profile writes the one file: its failure is told once for all,
    // until a write succeeds again.
    bool userDictionaryFailureTold = false;

} // namespace spell_checker_impl_cpp

SpellCheckerImpl::SpellCheckerImpl(Profile* profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
    registerSpellCheckerConfigSection();
    connect(m_profile, &Profile::profileUpdated, this, &SpellCheckerImpl::onProfileUpdated);
    configure();
}

void SpellCheckerImpl::registerSpellCheckerConfigSection()
{
    ApplicationConfig::global()->registerProfileConfigSection(SpellCheckerConfig());
}

bool SpellCheckerImpl::isCorrect(const QString& word) const
{
    return m_session == nullptr || word.isEmpty() || m_session->isCorrect(word);
}

QStringList SpellCheckerImpl::suggestions(const QString& word) const
{
    if (m_session == nullptr || word.isEmpty())
        return {};
    return m_session->suggestions(word);
}

void SpellCheckerImpl::addWordToUserDictionary(const QString& word)
{
    // Every editor of the profile judges its text again: the word is right
    // in all of them, not only in the one it was added from.
    if (m_session != nullptr && !word.isEmpty() && m_session->addWordToUserDictionary(word))
        emit configured();
}

void SpellCheckerImpl::ignoreWord(const QString& word)
{
    if (m_session != nullptr && !word.isEmpty())
        m_session->ignoreWord(word);
}

bool SpellCheckerImpl::isCheckRepeatedWordsEnabled() const
{
    return SpellCheckerConfig::getFrom(m_profile).checkRepeatedWords();
}

bool SpellCheckerImpl::isRepeatedWord(
    const QString& firstWord, const QString& secondWord, const QString& textBetween) const
{
    const bool sameLine = !textBetween.contains(QLatin1Char('\n')) && !textBetween.contains(QLatin1Char('\r'));
    const bool blank = std::all_of(textBetween.cbegin(), textBetween.cend(), [](QChar c) { return c.isSpace(); });
    return sameLine && blank && firstWord.compare(secondWord, Qt::CaseInsensitive) == 0;
}

void SpellCheckerImpl::configure()
{
    delete m_session;
    m_session = nullptr;
    const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(m_profile);
    if (!config.disableSpellChecker()) {
        m_session = new SpellCheckerSession(config, this);
        connect(m_session, &SpellCheckerSession::configured, this, &SpellCheckerImpl::configured);
        connect(m_session, &SpellCheckerSession::userDictionaryWritten, this,
                &SpellCheckerImpl::onUserDictionaryWritten);
    }
    emit configured();
}

void SpellCheckerImpl::onUserDictionaryWritten(bool written, const QString& path)
{
    using namespace spell_checker_impl_cpp;
    if (written || userDictionaryFailureTold) {
        userDictionaryFailureTold = !written;
        return;
    }
    userDictionaryFailureTold = true;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // On the next turn: the word is added from an editor's menu, whose code
    // goes on after this call and must not find the world changed by the
    // box's own event loop.
    QTimer::singleShot(0, qApp, [path] {
        QWidget* window = QApplication::activeWindow();
        PaletteMessageBox::exec(QMessageBox::Warning, SpellCheckerPhrases::spelling(),
                                SpellCheckerPhrases::userDictionaryNotSaved().arg(path), window, window);
    });
}

void SpellCheckerImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // An update announced from before the section was registered has no old section: a change too.
    const ConfigSection* oldSection = event.oldConfigSections().findByClassName(SpellCheckerConfig::staticClassName());
    if (oldSection == nullptr || !oldSection->equals(SpellCheckerConfig::getFrom(event.newConfigSections())))
        configure();
}

} // namespace spell_checker_impl
