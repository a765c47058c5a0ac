#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Profile;
class ProfileUpdatedEvent;

namespace spell_checker_impl {

class SpellCheckerSession;

// Follows one profile's spell-checker settings: holds a checking session
// while checking is on and builds a fresh one at every change of the
// section. Every operation answers for itself when checking is off.
class SpellCheckerImpl : public QObject
{
    Q_OBJECT
public:
    SpellCheckerImpl(Profile* profile, QObject* parent);

    // Registers the settings section with the application configuration
    // (once; later calls change nothing).
    static void registerSpellCheckerConfigSection();

    bool isEnabled() const { return m_session != nullptr; }
    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    void addWordToUserDictionary(const QString& word);
    void ignoreWord(const QString& word);
    bool isCheckRepeatedWordsEnabled() const;
    bool isRepeatedWord(const QString& firstWord, const QString& secondWord, const QString& textBetween) const;
    Profile* profile() const { return m_profile; }
    SpellCheckerSession* session() const { return m_session; }

signals:
    void configured();

public slots:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void configure();

private:
    // Tells the operator, once until a later write succeeds, that added
    // words are not kept.
    void onUserDictionaryWritten(bool written, const QString& path);

    Profile* m_profile;
    SpellCheckerSession* m_session = nullptr;
};

} // namespace spell_checker_impl
