/*
 * Tests the SpellChecker facade against a fixture profile with a small English dictionary.
 * Settings are changed by storing a config section in the profile, and the checker reacts by
 * rebuilding its session and emitting configured. Because words count as correct until the
 * dictionaries have loaded, tests that expect a misspelling call waitReady first. Ignored words
 * last as long as the session, which the tests use to tell whether it was rebuilt; added words go
 * to the user dictionary file, whose folder is emptied before each test. The last test makes
 * writing that file fail and follows the log, the message box and the later recovery.
 */
#include "spell_checker/SpellChecker.h"
#include "spell_checker/impl/SpellCheckerConfig.h"
#include "spell_checker/impl/UserDictionary.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "SpellCheckerProfile.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"

#include "BoxAnswerer.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::UserDictionary;

namespace tst_spell_checker_cpp {

// A file that cannot be opened gives the same empty result as an empty file. There is no text
// mode, so line ends arrive as the bytes on disk and \r\n can be compared.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tst_spell_checker_cpp

// A section of another component.
class OtherSection : public ConfigSectionBase<OtherSection>
{
public:
    OtherSection()
        : ConfigSectionBase(QStringLiteral("other"))
    {
    }
    static const QString& staticClassName()
    {
        // A function-local static, so the returned reference stays valid after the call.
        static const QString name = QStringLiteral("OtherSection");
        return name;
    }
    Opts toOpts() const override
    {
        // The key written here has to be the one fromOpts reads, or the number is lost on the way
        // through the profile.
        Opts opts;
        opts.setInt32("m_number", m_number);
        return opts;
    }
    // A missing value gives 1, the same as the member's initial value.
    void fromOpts(const Opts& opts) override { m_number = opts.getInt32("m_number", 1); }
    // The defaulted comparison covers the base and all members, so a field added later takes part
    // without further code.
    bool operator==(const OtherSection& other) const = default;

    int m_number = 1;
};

class TestSpellChecker : public QObject
{
    Q_OBJECT

private:
    Profile* profile() const { return m_profile->profile(); }

    // Stores the section changed by change and waits for the profile to announce it.
    template <typename Section>
    void store(const std::function<void(Section&)>& change)
    {
        // The change is made on a copy; the profile sees it at saveTo.
        Section config = Section::getFrom(profile());
        change(config);
        // wait() counts signals that arrive while it runs, so this relies on the profile
        // announcing the update from the event loop. A failed QVERIFY leaves this helper alone:
        // the test is marked as failed, but the caller goes on.
        QSignalSpy updated(profile(), &Profile::profileUpdated);
        config.saveTo(profile());
        QVERIFY(updated.wait());
    }

    // A template cannot deduce Section from a lambda. This overload lets tests pass a lambda for
    // the spelling section without naming the type; other sections need store<Section>.
    void store(const std::function<void(SpellCheckerConfig&)>& change) { store<SpellCheckerConfig>(change); }

    // Waits until the dictionaries have loaded ("qq" is in none of them).
    static bool waitReady(SpellChecker* checker)
    {
        // Before loading is done every word is correct, so "qq" being rejected is the sign of
        // readiness. The loop checks again after each configured signal, since one signal need not
        // mean that loading has finished. With checking switched off "qq" stays correct, and the
        // result is false after the timeout.
        QSignalSpy configured(checker, &SpellChecker::configured);
        while (checker->isCorrect("qq")) {
            if (!configured.wait())
                return false;
        }
        return true;
    }

    std::unique_ptr<SpellCheckerProfile> m_profile;

private slots:
    void initTestCase()
    {
        // Set once for the whole run; a report handed to this callback is dropped.
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    }

    void init()
    {
        m_profile = std::make_unique<SpellCheckerProfile>();
        // "English (USA)" is the dictionary selected by default, so a new profile can check words
        // without any setting. It knows just these two.
        m_profile->dictionaries().addSsce("English (USA)", {"hello", "world"});
        // onlyAChangedSectionRebuildsTheSession reads and stores this section through the profile.
        m_profile->config()->registerProfileConfigSection(OtherSection());
        // The path is asked for without naming a profile, so a new profile alone would not clear
        // it. Removing the folder keeps words added by one test out of the next.
        QDir(QFileInfo(UserDictionary::dictFilePathName()).path()).removeRecursively();
    }

    void cleanup()
    {
        m_profile.reset();
    }

    void aNewProfileChecksWithTheDefaults()
    {
        SpellChecker checker(profile(), nullptr);
        QCOMPARE(checker.profile(), profile());
        QVERIFY(checker.isEnabled());
        QVERIFY(checker.isCheckRepeatedWordsEnabled());
        QVERIFY(waitReady(&checker));
        QVERIFY(checker.isCorrect("hello"));
        QVERIFY(!checker.isCorrect("helo"));
        QCOMPARE(checker.suggestions("helo"), QStringList{"hello"});
    }

    void switchedOffEveryWordIsCorrect()
    {
        SpellChecker checker(profile(), nullptr);
        QSignalSpy configured(&checker, &SpellChecker::configured);
        store([](SpellCheckerConfig& c) { c.setDisableSpellChecker(true); });
        // configured has already been emitted when store returns, so no further wait is needed.
        QVERIFY(!configured.isEmpty());
        QVERIFY(!checker.isEnabled());
        QVERIFY(checker.isCorrect("helo"));
        QVERIFY(checker.suggestions("helo").isEmpty());
        configured.clear();
        // While checking is off, both calls are without effect: no signal and no file. The last
        // two checks of this test confirm that neither word was kept for later.
        checker.addWordToUserDictionary("helo");
        checker.ignoreWord("wrold");
        QCOMPARE(configured.count(), 0);
        QVERIFY(!QFileInfo::exists(spell_checker_impl::UserDictionary::dictFilePathName()));

        configured.clear();
        store([](SpellCheckerConfig& c) { c.setDisableSpellChecker(false); });
        QVERIFY(!configured.isEmpty());
        QVERIFY(checker.isEnabled());
        // Switching on starts a new load, during which "helo" would still pass as correct.
        QVERIFY(waitReady(&checker));
        QVERIFY(!checker.isCorrect("helo"));
        QVERIFY(!checker.isCorrect("wrold"));
    }

    // An empty word is correct, has no suggestions and is neither added nor ignored, so no user
    // dictionary file appears.
    void emptyWords()
    {
        SpellChecker checker(profile(), nullptr);
        QVERIFY(waitReady(&checker));
        QVERIFY(checker.isCorrect(""));
        QVERIFY(checker.suggestions("").isEmpty());
        checker.addWordToUserDictionary("");
        checker.ignoreWord("");
        QVERIFY(!QFileInfo::exists(spell_checker_impl::UserDictionary::dictFilePathName()));
    }

    // The editors of every room re-check their text when a word is added in
    // one of them; a word already there changes nothing and announces nothing.
    void addingAWordAnnouncesIt()
    {
        SpellChecker checker(profile(), nullptr);
        QVERIFY(waitReady(&checker));
        QVERIFY(!checker.isCorrect("helo"));
        QSignalSpy configured(&checker, &SpellChecker::configured);
        checker.addWordToUserDictionary("helo");
        QCOMPARE(configured.count(), 1);
        QVERIFY(checker.isCorrect("helo"));

        // The capture starts after the first add, so the message found comes from the duplicate.
        // The text has to match the logged one letter for letter.
        MessageCapture capture;
        checker.addWordToUserDictionary("helo");
        QVERIFY(capture.contains(QtCriticalMsg, "alredy is in user dictionary."));
        checker.addWordToUserDictionary("");
        QCOMPARE(configured.count(), 1);
    }

    void onlyAChangedSectionRebuildsTheSession()
    {
        SpellChecker checker(profile(), nullptr);
        QVERIFY(waitReady(&checker));
        // The ignored word serves as a marker: it is correct while this session lives and wrong
        // again once a new one has replaced it.
        checker.ignoreWord("helo");
        QSignalSpy configured(&checker, &SpellChecker::configured);

        // Another section changed: the session and its ignore list stay.
        store<OtherSection>([](OtherSection& section) { section.m_number = 2; });
        QVERIFY(checker.isCorrect("helo"));
        QCOMPARE(configured.count(), 0);

        // A setting the session does not even read.
        store([](SpellCheckerConfig& c) { c.setCheckRepeatedWords(false); });
        QVERIFY(!checker.isCheckRepeatedWordsEnabled());
        // At least one, since a rebuild may announce itself more than once, for the new setting
        // and for the loaded dictionaries.
        QVERIFY(configured.count() >= 1);
        QVERIFY(waitReady(&checker));
        QVERIFY(!checker.isCorrect("helo"));
    }

    void reorderedDictionariesAreAChange()
    {
        // Neither dictionary has "helo", so only the ignore list can make it correct.
        m_profile->dictionaries().addSsce("Russian", {"hello"});
        SpellChecker checker(profile(), nullptr);
        store([](SpellCheckerConfig& c) { c.setDictionaries({"English (USA)", "Russian"}); });
        checker.ignoreWord("helo");
        // The same two names in another order. The config compares lists by order, so the session
        // is rebuilt and forgets the ignored word.
        store([](SpellCheckerConfig& c) { c.setDictionaries({"Russian", "English (USA)"}); });
        // Without this wait the next check could meet a session that is still loading and accepts
        // everything.
        QVERIFY(waitReady(&checker));
        QVERIFY(!checker.isCorrect("helo"));
    }

    void editorsOfAProfileShareOneFacade()
    {
        // The checker is a direct child of the profile, and its object name is the key by which
        // others find it. The lookup does not descend to grandchildren, and a word ignored through
        // one pointer counts for the other because both are the same object.
        auto* checker = new SpellChecker(profile(), profile());
        checker->setObjectName("SpellChecker");
        QVERIFY(waitReady(checker));
        SpellChecker* found = profile()->findChild<SpellChecker*>("SpellChecker", Qt::FindDirectChildrenOnly);
        QCOMPARE(found, checker);
        found->ignoreWord("helo");
        QVERIFY(checker->isCorrect("helo"));
        // Deleting a child takes it off its parent's list, so the profile does not delete it again
        // in cleanup.
        delete checker;
    }

    void repeatedWords_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("repeated");
        // Case is ignored, and nothing, spaces or tabs may stand between the words. A comma or a
        // line break ends the repetition, and "then" does not repeat "the" because whole words are
        // compared.
        QTest::newRow("space") << "the"
                               << "The"
                               << " " << true;
        QTest::newRow("nothing") << "the"
                                 << "the"
                                 << "" << true;
        QTest::newRow("spaces and tab") << "the"
                                        << "the"
                                        << " \t " << true;
        QTest::newRow("comma") << "the"
                               << "the"
                               << ", " << false;
        QTest::newRow("line feed") << "the"
                                   << "the"
                                   << " \n"
                                   << false;
        QTest::newRow("carriage return") << "the"
                                         << "the"
                                         << "\r" << false;
        QTest::newRow("other words") << "the"
                                     << "then"
                                     << " " << false;
    }

    void repeatedWords()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, between);
        QFETCH(bool, repeated);
        // There is no waitReady here: the answer must not depend on loaded dictionaries.
        SpellChecker checker(profile(), nullptr);
        QCOMPARE(checker.isRepeatedWord(first, second, between), repeated);
    }

    void showingTheOptionsPage()
    {
        QSignalSpy requested(profile(), &Profile::showOptionsWidgetRequested);
        SpellChecker::showOptionsPage(profile());
        QCOMPARE(requested.count(), 1);
        // Argument 1 of the signal is the page's name. It has to equal what the options page
        // returns from name(), or the request leads to no page.
        QCOMPARE(requested.first().at(1).toString(), QString("spell_checker_impl::SpellCheckerOptionsPage"));
    }

    // The user dictionary's file cannot be written: the file on disk stays
    // as it was, the failure is logged naming it, the operator is told once,
    // and the words are written with the next word that can be.
    void aFailedWriteKeepsTheFileAndIsToldOnce_data()
    {
        QTest::addColumn<WriteFailure::Kind>("kind");
        for (WriteFailure::Kind kind : {WriteFailure::FileSizeLimit, WriteFailure::ReadOnlyFolder})
            QTest::newRow(qPrintable(WriteFailure::kindName(kind))) << kind;
    }

    void aFailedWriteKeepsTheFileAndIsToldOnce()
    {
        using namespace tst_spell_checker_cpp;
        QFETCH(WriteFailure::Kind, kind);
        SpellChecker checker(profile(), nullptr);
        const QString path = UserDictionary::dictFilePathName();
        // The words are written in the order they were added, one per line with \r\n.
        for (const char* word : {"alpha", "beta", "gamma", "delta", "epsilon"})
            checker.addWordToUserDictionary(word);
        const QByteArray good = read(path);
        QCOMPARE(good, QByteArray("alpha\r\nbeta\r\ngamma\r\ndelta\r\nepsilon\r\n"));

        // Lives outside the block below, so its count also covers the write that succeeds at the
        // end.
        BoxAnswerer answerer;
        {
            // A copy cut at the limit differs from the file.
            const WriteFailure failing(kind, QFileInfo(path).path(), good.size() + 3);
            // If writing still worked here, the checks below would say nothing about failures.
            QVERIFY(failing.isEffective());

            MessageCapture capture;
            checker.addWordToUserDictionary("zeta");
            checker.addWordToUserDictionary("eta");
            QCOMPARE(read(path), good);
            // The words count in memory although the file does not have them.
            QVERIFY(checker.isCorrect("zeta"));
            QVERIFY(checker.isCorrect("eta"));
            // Each failed write is logged, one message for each of the two words, while the box
            // below appears once for both.
            QCOMPARE(capture.messages().size(), 2);
            for (const MessageCapture::Message& message : capture.messages()) {
                QCOMPARE(message.type, QtCriticalMsg);
                QVERIFY2(message.text.contains(path), qPrintable(message.text));
            }
            // The box comes up through the event loop, so the count is polled.
            QTRY_COMPARE(answerer.count, 1);
            QCOMPARE(answerer.icon, QMessageBox::Warning);
            QVERIFY2(answerer.text.contains(path), qPrintable(answerer.text));

            checker.addWordToUserDictionary("theta");
            bool turned = false;
            // A timer of 0 fires when the event loop next runs. Once it has, a second box would
            // have had its chance to appear, so the count of 1 means that none was raised for
            // "theta".
            QTimer::singleShot(0, [&turned] { turned = true; });
            QTRY_VERIFY(turned);
            QCOMPARE(answerer.count, 1);
            QCOMPARE(read(path), good);
        }

        // Once the file can be written again, the next word brings the
        // others along.
        checker.addWordToUserDictionary("iota");
        // All four words are appended in the order they were added: 36 + 6 + 5 + 7 + 6 = 60 bytes.
        // No further box reports the success.
        QCOMPARE(read(path), good + "zeta\r\neta\r\ntheta\r\niota\r\n");
        QCOMPARE(answerer.count, 1);
    }
};

OC_TEST_MAIN(TestSpellChecker)
#include "tst_SpellChecker.moc"
