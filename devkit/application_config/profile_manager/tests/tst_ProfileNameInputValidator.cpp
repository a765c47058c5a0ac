/*
 * Checks which texts pass as a profile name and which message a refused one gets, then how the
 * name field presents that verdict. The validator is not handed a store, yet it knows the profiles
 * of the current one, so the fixture must exist before a name is judged. The last test takes two
 * names full of punctuation through creating, renaming and deleting, and reopens the store after
 * each step to see what was kept.
 */
#include "ProfileManagerFixture.h"

#include "profile_manager/impl/ProfileNameField.h"
#include "profile_manager/impl/ProfileNameInputValidator.h"

#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"

#include "OcTest.h"

#include <QTest>

using profile_manager_impl::ProfileNameField;
using profile_manager_impl::ProfileNameInputValidator;

// The rules of a profile name, the field that shows their verdict, and
// names that the rules accept surviving the settings store.
class TestProfileNameInputValidator : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProfileStoreFixture> m_store;

private slots:
    void init()
    {
        m_store = std::make_unique<ProfileStoreFixture>();
        // Together with the default profile this gives the uniqueness rule two names to clash
        // with, one of them with capitals and a space.
        m_store->config()->createProfile(QStringLiteral("Sales Team"));
    }
    void cleanup() { m_store.reset(); }

    void validate_data()
    {
        // An empty message means that the text is accepted. The first broken rule gives the
        // message, in the order length, characters, spaces, key path, uniqueness. So "a /b ", with
        // a trailing space and a slash, is refused for its spaces.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString tooShort = QStringLiteral("Must be at least 1 characters");
        const QString tooLong = QStringLiteral("Must be max 32 characters long");
        const QString ascii = ProfileNameInputValidator::notPrintableAsciiMessage();
        const QString spaces = ProfileNameInputValidator::extraSpacesMessage();
        const QString keyPath = ProfileNameInputValidator::keyPathMessage();
        const QString inUse = ProfileNameInputValidator::alreadyInUseMessage();
        QTest::newRow("length 0") << QString() << tooShort;
        QTest::newRow("length 1") << QStringLiteral("a") << QString();
        // 29 signs and the characters 0, A and z make exactly 32, the longest name allowed. Slash
        // and backslash are absent because another rule refuses them.
        QTest::newRow("length 32, punctuation") << QStringLiteral("!\"#$%&'()*+,-:;<=>?@[]^_`{|}~0Az") << QString();
        QTest::newRow("length 33") << QString(33, QLatin1Char('a')) << tooLong;
        // Breaks the length and the character rule at once, which shows which of them is tried
        // first.
        QTest::newRow("33 non-ASCII: length first") << QString(33, QChar(0x00e9)) << tooLong;
        QTest::newRow("upper case, digits, - _ !") << QStringLiteral("Support-2_EU!") << QString();
        QTest::newRow("one inner space") << QStringLiteral("night shift") << QString();
        QTest::newRow("tab") << QStringLiteral("night\tshift") << ascii;
        QTest::newRow("line break") << QStringLiteral("night\nshift") << ascii;
        QTest::newRow("non-ASCII letter") << QStringLiteral("caf\u00e9") << ascii;
        // DEL has the code 127, one past the tilde, the last printable ASCII character. A check
        // for codes below 128 would let it through.
        QTest::newRow("DEL") << QStringLiteral("a\x7f") << ascii;
        QTest::newRow("leading space, then non-ASCII: characters first") << QStringLiteral(" \u00e9") << ascii;
        QTest::newRow("leading space") << QStringLiteral(" night") << spaces;
        QTest::newRow("trailing space") << QStringLiteral("night ") << spaces;
        QTest::newRow("two inner spaces") << QStringLiteral("night  shift") << spaces;
        QTest::newRow("only a space") << QStringLiteral(" ") << spaces;
        QTest::newRow("slash") << QStringLiteral("a/b") << keyPath;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << keyPath;
        QTest::newRow("dot") << QStringLiteral(".") << keyPath;
        QTest::newRow("dot dot") << QStringLiteral("..") << keyPath;
        // The rule on dots concerns just the whole names "." and "..", which have a meaning in
        // paths. Longer runs of dots are ordinary names.
        QTest::newRow("three dots") << QStringLiteral("...") << QString();
        QTest::newRow("spaces before slash") << QStringLiteral("a /b ") << spaces;
        QTest::newRow("existing, other case") << QStringLiteral("sales team") << inUse;
        QTest::newRow("default profile") << QStringLiteral("DEFAULT") << inUse;
        QTest::newRow("slash before uniqueness") << QStringLiteral("default/") << keyPath;
    }

    void validate()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ProfileNameInputValidator validator(nullptr);
        const InputValidationResult result = validator.validate(text);
        QCOMPARE(result.message(), message);
        QCOMPARE(result.isValid(), message.isEmpty());
        // The text comes back as it was given, even a refused one such as " night": the validator
        // judges and does not trim.
        QCOMPARE(result.autoreplaceText(), text);
        // Holds for accepted names as well, where there is no message to colour.
        QCOMPARE(result.color(), QStringLiteral("#ff0000"));
    }

    void hintFillsInTheLengths()
    {
        ProfileNameInputValidator validator(nullptr);
        QCOMPARE(validator.minLength(), 1);
        QCOMPARE(validator.maxLength(), 32);
        QCOMPARE(validator.hint(),
                 QStringLiteral("The profile name must be unique, between 1 and 32 characters long, and contain only "
                                "lowercase English letters, numbers, and the characters - and _"));
        // The added rule's message exists in every language.
        for (Tr::LanguageId language : {Tr::German, Tr::Spanish, Tr::French, Tr::Hungarian, Tr::Romanian, Tr::Russian,
                                        Tr::Turkish, Tr::Ukrainian, Tr::Vietnamese, Tr::Chinese}) {
            // A message equal to the English one would mean that this language lacks its own text.
            // The language code is printed so that a failure tells which one it is.
            Tr::setLanguage(language);
            QVERIFY2(ProfileNameInputValidator::keyPathMessage() != QStringLiteral("The name must not contain \"/\" or \"\\\" and must not be \".\" or \"..\""),
                     qPrintable(Tr::toLanguageCode(language)));
        }
        // The language is a global setting, and other tests here compare English texts.
        Tr::setLanguage(Tr::English);
    }

    void fieldShowsTheVerdict()
    {
        ProfileNameField field(ProfileNameField::RenameMode, &m_store->needs, nullptr);
        QCOMPARE(field.titleLabel()->text(), QStringLiteral("Profile name"));
        auto* info = qobject_cast<InfoButton*>(field.infoWidget());
        QVERIFY(info != nullptr);
        // In rename mode the info button shows the validator's own hint.
        QCOMPARE(info->infoText(), ProfileNameInputValidator(nullptr).hint());

        // Empty: only the required mark.
        QVERIFY(field.overlay()->isRequiredMarkVisible());
        QVERIFY(field.overlay()->supportBar()->text().isEmpty());
        // The field is invalid although its support bar is empty, so a missing message must not be
        // taken for a valid name.
        QVERIFY(!field.isValid());

        field.setText(QStringLiteral("night  shift"));
        QVERIFY(!field.overlay()->isRequiredMarkVisible());
        QCOMPARE(field.overlay()->supportBar()->text(), ProfileNameInputValidator::extraSpacesMessage());
        // The message in its colour (toned for the palette).
        QCOMPARE(field.overlay()->supportBar()->textColor(), QColor(QStringLiteral("#ff0000")).darker(120));
        QVERIFY(!field.isValid());

        field.setText(QStringLiteral("night shift"));
        QVERIFY(field.overlay()->supportBar()->text().isEmpty());
        QVERIFY(field.isValid());
        // Checked again when asked: a name taken meanwhile is refused.
        m_store->config()->createProfile(QStringLiteral("Night Shift"));
        // The text has not changed since it passed, only the store has. isValid() must therefore
        // run the rules again instead of returning a kept verdict; "Night Shift" now clashes with
        // "night shift".
        QVERIFY(!field.isValid());
    }

    void createFieldShowsTheHostsHint()
    {
        ProfileNameField field(ProfileNameField::CreateMode, &m_store->needs, nullptr);
        auto* info = qobject_cast<InfoButton*>(field.infoWidget());
        QVERIFY(info != nullptr);
        // In create mode the hint comes from the host's needs and not from the validator.
        QCOMPARE(info->infoText(), m_store->needs.newProfileHint());
    }

    void acceptedPunctuationSurvivesTheStore()
    {
        // These signs carry meaning in INI-style text, for comments, sections, assignments and
        // escapes, so a name stored without proper quoting could be cut or split.
        const QString name = QStringLiteral("a #;=%[]! b");
        const QString renamed = QStringLiteral("[x] #;=% y!");
        ProfileNameInputValidator validator(nullptr);
        QVERIFY(validator.validate(name).isValid());
        QVERIFY(validator.validate(renamed).isValid());

        QVERIFY(m_store->config()->createProfile(name) != nullptr);
        // Without reopening, the next check might just see the list held in memory and not what
        // was stored. config() is asked for again after each reopen().
        m_store->reopen();
        QVERIFY(m_store->names().contains(name));
        // The reloaded name takes part in the uniqueness rule again: the text that passed above is
        // now refused.
        QVERIFY(!validator.validate(name).isValid());

        QVERIFY(m_store->config()->renameProfile(name, renamed));
        m_store->reopen();
        // Both checks are needed: a rename that left the old entry in storage would bring the old
        // name back here.
        QVERIFY(!m_store->names().contains(name));
        QVERIFY(m_store->names().contains(renamed));

        QVERIFY(m_store->config()->deleteProfile(renamed));
        // Work that the deletion has left to the event loop is done before the store is reopened.
        QTest::qWait(0);
        m_store->reopen();
        // Reopening does not keep the order of creation: "Sales Team" was added after the default
        // profile but is listed before it.
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("Sales Team"), QStringLiteral("default")}));
    }
};

OC_TEST_MAIN(TestProfileNameInputValidator)
#include "tst_ProfileNameInputValidator.moc"
