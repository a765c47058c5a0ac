/*
 * Tests the configuration sections from their defaults through saving and reading back. A section
 * appears in three forms: the typed object, an Opts tree of texts (toOpts, fromOpts) and keys in
 * the settings store (saveTo, getFrom). Tests of the stored form put their values into a fresh
 * temporary store first and then build a Config, which reads them in its constructor; the others
 * work on objects and trees alone. Where log lines matter, a MessageCapture is created just before
 * the call that should log them.
 */
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/DiagnosticsConfig.h"
#include "config/EventsConfig.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"
#include "config/NetworkProxyConfig.h"
#include "config/RegionalConfig.h"
#include "config/RoomTabPaneConfig.h"
#include "config/TextMessageEditorConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "config/ViewConfig.h"
#include "config/VisitorTableConfig.h"
#include "qtaux_core/misc/PasswordScrambler.h"
#include "palette_settings/PaletteConfig.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QFont>
#include <QGuiApplication>
#include <QObject>
#include <QTest>

#include <memory>

// A per-profile section that only this test registers, to make the profiles read again.
class LateSection : public ConfigSectionBase<LateSection>
{
public:
    LateSection()
        : ConfigSectionBase(QStringLiteral("late"))
    {
    }
    static const QString& staticClassName()
    {
        // The function returns a reference, so the string has to be a static that outlives the
        // call.
        static const QString name = QStringLiteral("LateSection");
        return name;
    }
    // The empty tree gives the section no keys of its own, so registering it adds nothing to
    // compare or to store.
    Opts toOpts() const override { return Opts(); }
    void fromOpts(const Opts&) override { }
    bool operator==(const LateSection& other) const = default;
};

// Each test runs on its own store, so keys set by one test are gone in the next. The helpers
// changed() and verifyDefaults() work on any section through its Opts tree and need no knowledge
// of its fields.
class TestSections : public QObject
{
    Q_OBJECT

private:
    // Every value of a tree changed to another value its section accepts.
    static Opts changed(const Opts& opts)
    {
        // The input stays untouched and a new tree with the same names is built, so a caller can
        // compare the changed section with the one it started from.
        Opts result;
        QString name;
        QString text;
        // at() fills name and text and returns false past the last entry, which ends the loop; a
        // tree without values gives a result without values.
        for (int i = 0; opts.values().at(i, name, text); ++i) {
            bool isNumber = false;
            const int number = text.toInt(&isNumber);
            QString other;
            // The special cases come before the general ones because their sections accept only
            // certain texts: a secret has to be scrambled, a language has to be a known code.
            // Otherwise "100" becomes "101" and an empty text becomes "changed", which is already
            // trimmed and in lower case and so survives the login name rules. An access type of 0
            // becomes 1, still a valid choice.
            if (text == "TRUE" || text == "FALSE")
                other = text == "TRUE" ? "FALSE" : "TRUE";
            else if (Opts::isSecretName(name))
                other = scrambleString("changed secret");
            else if (name == "m_displayLanguage")
                other = "ru";
            else if (text.startsWith('#'))
                other = "#933396";
            else if (isNumber)
                other = QString::number(number + 1);
            else
                other = text + "changed";
            result.setString(name, other);
        }
        const Opts* child = nullptr;
        // The call recurses so that values in nested groups, such as playSound below visitorCall
        // in the events section, are changed as well.
        for (int i = 0; opts.children().at(i, &name, &child); ++i)
            *result.child(name) = changed(*child);
        return result;
    }

    // Compares the three sources of defaults: a new object, an object read from an empty tree, and
    // getDefault(). It then checks clone(), equals() and assign() through the base class pointer.
    // A failed check returns from this function only, so the caller still goes on to the next
    // section.
    template <typename Section>
    static void verifyDefaults()
    {
        const Section made;
        Section read;
        read.fromOpts(Opts());
        QVERIFY2(made == Section::getDefault(), qPrintable(made.className()));
        QVERIFY2(read == made, qPrintable(made.className()));
        QVERIFY(made.equals(Section::getDefault()));
        // The caller owns what clone() returns, hence the unique_ptr.
        std::unique_ptr<ConfigSection> copy(made.clone());
        QVERIFY(copy->equals(made));
        Section changedSection;
        changedSection.fromOpts(changed(made.toOpts()));
        // Without a real difference here, the check of assign() below would pass even if assign()
        // did nothing.
        QVERIFY2(changedSection != made, qPrintable(made.className()));
        copy->assign(changedSection);
        QVERIFY(copy->equals(changedSection));
        QCOMPARE(copy->subKey(), made.subKey());
    }

    // Held by pointer so that init() and cleanup() decide when the store begins and ends, rather
    // than the lifetime of the test object.
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of a
    // data-driven one. A Config that is local to a test is destroyed before cleanup() drops the
    // store.
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }

    void sectionsStartAtTheirDefaults()
    {
        verifyDefaults<CommonConfig>();
        verifyDefaults<NetworkProxyConfig>();
        verifyDefaults<DiagnosticsConfig>();
        verifyDefaults<GeneralConfig>();
        verifyDefaults<PaletteConfig>();
        verifyDefaults<LoginConfig>();
        verifyDefaults<EventsConfig>();
        verifyDefaults<TextMessagePaneConfig>();
        verifyDefaults<TextMessageEditorConfig>();
        verifyDefaults<VisitorTableConfig>();
        verifyDefaults<RegionalConfig>();
        verifyDefaults<RoomTabPaneConfig>();
        verifyDefaults<ViewConfig>();
    }

    // Every key of every section, changed, written by a save and read back at the next start.
    void everySectionRoundTripsThroughTheStore()
    {
        QList<std::shared_ptr<ConfigSection>> saved;
        {
            // The enclosing block destroys this Config before the next one is built, so the values
            // compared at the end have to come from the store.
            Config config(nullptr);
            Profile* profile = config.profiles().first();
            // Held as a local value, so the loop does not walk through the Config object that
            // saveTo() updates in its body.
            const ConfigSections common = config.commonConfigSections();
            for (const ConfigSection* section : common.configSections()) {
                std::shared_ptr<ConfigSection> other(section->clone());
                other->fromOpts(changed(section->toOpts()));
                // A section that changed() left equal to its default would make the comparison at
                // the end pass without anything having been stored.
                QVERIFY2(!other->equals(*section), qPrintable(section->className()));
                other->saveTo(&config);
                saved.append(other);
            }
            const ConfigSections perProfile = profile->configSections();
            for (const ConfigSection* section : perProfile.configSections()) {
                std::shared_ptr<ConfigSection> other(section->clone());
                other->fromOpts(changed(section->toOpts()));
                QVERIFY2(!other->equals(*section), qPrintable(section->className()));
                other->saveTo(profile);
                saved.append(other);
            }
        }
        // Equals the number of sections listed in sectionsStartAtTheirDefaults(). A section
        // missing from the Config would otherwise just shorten the list and go unnoticed, so a new
        // section has to raise this count and join that list.
        QCOMPARE(saved.size(), 13);
        Config next(nullptr);
        for (const std::shared_ptr<ConfigSection>& section : saved) {
            // The list holds common and per-profile sections mixed, so the class name is looked up
            // among the common ones first and then in the profile.
            const ConfigSection* read = next.commonConfigSections().findByClassName(section->className());
            if (read == nullptr)
                read = next.profiles().first()->configSections().findByClassName(section->className());
            QVERIFY2(read != nullptr && read->equals(*section), qPrintable(section->className()));
        }
    }

    // The names exist in two spellings after a save: "  Acme-Corp " is "Acme-Corp" in the profile
    // in memory but "acme-corp" in the store. The typed case therefore lasts only until the
    // section is read from its stored texts.
    void loginNamesAreTrimmedAndStoredInLowerCase()
    {
        Config config(nullptr);
        Profile* profile = config.profiles().first();
        LoginConfig login;
        login.setCompanyLogin("  Acme-Corp ");
        login.setOperatorLogin("\tJane_Doe\n");
        login.setOperatorPassword("  pass word  ");
        login.saveTo(profile);
        QCOMPARE(LoginConfig::getFrom(profile).companyLogin(), QString("Acme-Corp"));
        QCOMPARE(LoginConfig::getFrom(profile).operatorLogin(), QString("Jane_Doe"));
        QCOMPARE(LoginConfig::getFrom(profile).operatorPassword(), QString("pass word"));
        QCOMPARE(m_store->value("profile/default/login/m_szCompanyLogin").toString(), QString("acme-corp"));
        QCOMPARE(m_store->value("profile/default/login/m_szOperatorLogin").toString(), QString("jane_doe"));
        const QString stored = m_store->value("profile/default/login/m_szOperatorPassword").toString();
        QVERIFY(!stored.isEmpty());
        // The check asks only that the clear text does not show; the exact scrambled text is not
        // fixed here.
        QVERIFY(!stored.contains("pass"));

        LoginConfig read;
        // Passing the tree straight to another object repeats what a restart does: the names come
        // back in lower case and the scrambled password comes back as typed, apart from the
        // trimmed spaces.
        read.fromOpts(login.toOpts());
        QCOMPARE(read.companyLogin(), QString("acme-corp"));
        QCOMPARE(read.operatorPassword(), QString("pass word"));
        QVERIFY(read.isLoginDataComplete());
    }

    void aPasswordNotRememberedNeverReachesTheStore()
    {
        Config config(nullptr);
        Profile* profile = config.profiles().first();
        LoginConfig login;
        login.setCompanyLogin("acme");
        login.setOperatorLogin("jane");
        login.setOperatorPassword("typed");
        login.setRememberPassword(false);
        login.saveTo(profile);
        // With remembering switched off the stored text is empty, while the profile in memory
        // still has the password and counts as complete.
        QCOMPARE(m_store->value("profile/default/login/m_szOperatorPassword").toString(), QString(""));
        QVERIFY(LoginConfig::getFrom(profile).isLoginDataComplete());

        // The profile read again keeps the password of this run...
        config.registerProfileConfigSection(LateSection());
        QCOMPARE(LoginConfig::getFrom(profile).operatorPassword(), QString("typed"));
        // ...while a fresh reading of the store has none.
        LoginConfig fresh;
        fresh.fromOpts(login.toOpts());
        QCOMPARE(fresh.operatorPassword(), QString());
        QVERIFY(!fresh.isLoginDataComplete());
    }

    // The rows describe the rule: 1 to 32 characters, each an ASCII letter, a digit, an underscore
    // or a hyphen. The rows with 32 and 33 characters fix the upper limit from both sides.
    void loginNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters digits underscore hyphen") << "Acme_Corp-42" << true;
        QTest::newRow("one character") << "a" << true;
        QTest::newRow("32 characters") << QString(32, 'x') << true;
        QTest::newRow("33 characters") << QString(33, 'x') << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space") << "acme corp" << false;
        QTest::newRow("dot") << "acme.corp" << false;
        QTest::newRow("at sign") << "jane@acme" << false;
        // An accented or Cyrillic letter is a letter for QChar::isLetter() too, so these two rows
        // would fail if the check used Unicode classes instead of ASCII ranges.
        QTest::newRow("diacritic") << "jané" << false;
        QTest::newRow("cyrillic") << "жанна" << false;
    }

    void loginNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(LoginConfig::isValidLoginName(name), valid);
        LoginConfig login;
        login.setCompanyLogin(name);
        login.setOperatorLogin("jane");
        login.setOperatorPassword("secret");
        // The operator name and password are valid here, so completeness depends on the company
        // name alone and must match its validity.
        QCOMPARE(login.isLoginDataComplete(), valid);
        login.setCompanyLogin("acme");
        // Three spaces are trimmed to nothing, so a password of blanks counts as missing even
        // beside two valid names.
        login.setOperatorPassword("   ");
        QVERIFY(!login.isLoginDataComplete());
    }

    void displayLanguages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("ru") << "ru" << int(Tr::Russian) << QStringList();
        QTest::newRow("zh") << "zh" << int(Tr::Chinese) << QStringList();
        // An empty text is treated like any unknown code: English is used and one line is logged.
        // Codes are matched by case, so "DE" in capitals ends the same way.
        QTest::newRow("empty") << "" << int(Tr::English)
                               << QStringList{"LanguageId not found by languageCode: \"\""};
        QTest::newRow("unlisted") << "xx" << int(Tr::English)
                                  << QStringList{"LanguageId not found by languageCode: \"xx\""};
        QTest::newRow("capitals") << "DE" << int(Tr::English)
                                  << QStringList{"LanguageId not found by languageCode: \"DE\""};
    }

    void displayLanguages()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        QFETCH(QStringList, log);
        Opts opts;
        opts.setString("m_displayLanguage", stored);
        CommonConfig common;
        // Created after the section and its input, so the captured texts hold only what fromOpts()
        // logs.
        MessageCapture capture;
        common.fromOpts(opts);
        QCOMPARE(int(common.displayLanguage()), language);
        QCOMPARE(capture.texts(), log);
    }

    void displayLanguagesAreStoredAsCodes()
    {
        CommonConfig common;
        common.setDisplayLanguage(Tr::Spanish);
        QCOMPARE(common.toOpts().getString("m_displayLanguage", ""), QString("es"));
        // The setter accepts a number outside the enumeration. Only toOpts() notices it, writes
        // "en" in its place and logs the 42, which is why the capture can start after this line.
        common.setDisplayLanguage(static_cast<Tr::LanguageId>(42));
        MessageCapture capture;
        QCOMPARE(common.toOpts().getString("m_displayLanguage", ""), QString("en"));
        QCOMPARE(capture.texts(), QStringList{"Language code not found by languageId: \"42\""});
    }

    void proxySettings_data()
    {
        QTest::addColumn<QString>("accessType");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("readAccessType");
        QTest::addColumn<int>("readPort");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("custom, 8080") << "2"
                                      << "8080" << 2 << 8080 << QStringList();
        // The port is reduced to 16 bits without a log line: 70000 - 65536 = 4464, and -1 in the
        // next row becomes 65535.
        QTest::newRow("no proxy, 70000") << "1"
                                         << "70000" << 1 << 4464 << QStringList();
        QTest::newRow("port -1") << "0"
                                 << "-1" << 0 << 65535 << QStringList();
        // Only 0, 1 and 2 are access types, so 7 is read as 0 with one logged line; the port
        // beside it is still read as 1.
        QTest::newRow("access type 7") << "7"
                                       << "1" << 0 << 1 << QStringList{"Unexpected intValue: 7"};
    }

    void proxySettings()
    {
        QFETCH(QString, accessType);
        QFETCH(QString, port);
        QFETCH(int, readAccessType);
        QFETCH(int, readPort);
        QFETCH(QStringList, log);
        Opts opts;
        opts.setString("m_accessType", accessType);
        opts.setString("m_proxyServerPort", port);
        NetworkProxyConfig proxy;
        MessageCapture capture;
        proxy.fromOpts(opts);
        QCOMPARE(proxy.accessType().value(), readAccessType);
        QCOMPARE(int(proxy.proxyServerPort()), readPort);
        QCOMPARE(capture.texts(), log);
    }

    // A settings file is outside input: a stored number that is none of an
    // enumerated setting's values is read as that setting's default, with
    // one critical line, and everything else of the file is read as usual.
    void enumeratedSettingsOutOfRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");
        const QString pageMode = "profile/default/visitorTable/m_currentPageUrlShowMode";
        const QString pageLog = "Unexpected VisitorTableConfig::CurrentPageUrlShowMode: ";
        // The last two numbers are the ends of a 32-bit int. They still parse as numbers, so it is
        // the check against the enumeration that has to turn them down.
        for (const char* number : {"3", "5", "-1", "2147483647", "-2147483648"})
            QTest::addRow("page address mode %s", number) << pageMode << number << pageLog + number;
        const QString accessType = "common_configs/connection/m_accessType";
        // The valid access types run from 0 to 2, so 3 and -1 are the nearest wrong values on
        // either side.
        for (const char* number : {"3", "-1"})
            QTest::addRow("proxy access type %s", number) << accessType << number << QString("Unexpected intValue: ") + number;
    }

    void enumeratedSettingsOutOfRange()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, log);
        m_store->setValue(key, stored);
        // A second key of the same section, set to something other than its default, shows that
        // the rest of the section is still read when one key is out of range.
        m_store->setValue("profile/default/visitorTable/m_showCity", "FALSE");
        // The capture has to exist before the Config, because the store is read, and the line
        // logged, while the Config is constructed.
        MessageCapture capture;
        Config config(nullptr);
        Profile* profile = config.profiles().first();
        VisitorTableConfig expectedTable;
        expectedTable.setShowCity(false);
        // The expected table differs from the defaults in showCity alone, so equality proves both
        // that the bad mode became the default and that the good key was kept.
        QCOMPARE(VisitorTableConfig::getFrom(profile), expectedTable);
        QCOMPARE(VisitorTableConfig::getFrom(profile).currentPageUrlShowMode(), VisitorTableConfig::FullUrl);
        // Each row spoils one setting and leaves the other unset, so both settings must show their
        // defaults in every row.
        QCOMPARE(NetworkProxyConfig::getFrom(&config).accessType().value(),
                 int(NetworkProxySettingsSource::SystemProxySettings));
        QVERIFY2(capture.contains(QtCriticalMsg, log), qPrintable(capture.texts().join('\n')));
    }

    void proxyPasswordsAreStoredScrambled()
    {
        Config config(nullptr);
        NetworkProxyConfig proxy;
        proxy.setAccessType(NetworkProxySettingsSource::DoNotUseProxy);
        // The outer spaces must survive here, whereas LoginConfig trims its password.
        proxy.setProxyUserPasswd(" typed password ");
        proxy.saveTo(&config);
        const QString stored = m_store->value("common_configs/connection/m_proxyUserPasswd").toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains("typed"));
        NetworkProxyConfig read;
        read.fromOpts(proxy.toOpts());
        QCOMPARE(read.proxyUserPasswd(), QString(" typed password "));
    }

    void proxyChoiceNames()
    {
        QCOMPARE(NetworkProxySettingsSource(0).name(), QString("SystemProxySettings"));
        QCOMPARE(NetworkProxySettingsSource(1).name(), QString("DoNotUseProxy"));
        QCOMPARE(NetworkProxySettingsSource(2).name(), QString("CustomProxySettings"));
        MessageCapture capture;
        // The constructor keeps a number that is no valid choice, and name() then returns its
        // digits and logs a line. This differs from NetworkProxyConfig::fromOpts(), which replaces
        // such a number by 0.
        QCOMPARE(NetworkProxySettingsSource(5).name(), QString("5"));
        QCOMPARE(capture.texts(), QStringList{"Unexpected m_value: 5"});
    }

    void eventRecords()
    {
        const EventsConfig events;
        const QList<const EventConfig*> records = events.eventConfigs();
        QStringList names;
        QList<int> soundIds;
        for (const EventConfig* record : records) {
            names.append(record->name());
            soundIds.append(record->soundId());
        }
        // The names are also parts of the stored keys, as in "events/visitorCall/playSound", so
        // renaming one would cut it off from settings already saved.
        QCOMPARE(names, QStringList({"visitorCall", "opToOpCall", "userMessage", "systemMessage", "newVisitor", "operatorOnline", "operatorOffline", "operatorAway"}));
        // These pair with the names above by position: visitorCall has sound 5, opToOpCall 3, and
        // so on to operatorAway with 8.
        QCOMPARE(soundIds, QList<int>({5, 3, 1, 4, 2, 6, 7, 8}));
        QCOMPARE(events.visitorCall().displayName(), QString("Visitor call"));
        QCOMPARE(events.opToOpCall().displayName(), QString("Operator To Operator call"));
        QCOMPARE(events.operatorAway().displayName(), QString("Operator goes Away"));
        QVERIFY(events.audioOutputDevice().isDefaultDevice());

        // A record made on its own is silent and shows nothing, but its volume is 100, so
        // switching the sound on is enough to hear it.
        const EventConfig empty;
        QVERIFY(!empty.playSound());
        QVERIFY(!empty.showNotification());
        QCOMPARE(empty.notificationDurationInSeconds(), 0);
        QCOMPARE(empty.soundVolume(), 100);
    }

    void oneEventsSoundOff()
    {
        // Only this one flag is set. The notification of the same event and the sound of another
        // event must stay on, as their defaults are.
        m_store->setValue("profile/default/events/visitorCall/playSound", "FALSE");
        Config config(nullptr);
        const EventsConfig& events = EventsConfig::getFrom(config.profiles().first());
        QVERIFY(!events.visitorCall().playSound());
        QVERIFY(events.visitorCall().showNotification());
        QVERIFY(events.opToOpCall().playSound());
    }

    void theDeviceIsReadOnlyFromItsCurrentKeys()
    {
        m_store->setValue("profile/default/events/m_audioOutputDeviceId", "old-id");
        m_store->setValue("profile/default/events/m_audioOutputDeviceName", "Old speaker");
        Config config(nullptr);
        Profile* profile = config.profiles().first();
        // The two keys without "_v2" are ignored on reading, so the section still reports the
        // default device despite the stored "old-id".
        QVERIFY(EventsConfig::getFrom(profile).audioOutputDevice().isDefaultDevice());

        EventsConfig events = EventsConfig::getFrom(profile);
        events.setNotificationsCorner(1);
        events.setAudioOutputDevice(MediaDeviceInfo("id-2", "Headset"));
        events.saveTo(profile);
        // Saving the section also removes the old key, since it is not among the keys the section
        // writes.
        QVERIFY(!m_store->contains("profile/default/events/m_audioOutputDeviceId"));
        QCOMPARE(m_store->value("profile/default/events/m_audioOutputDeviceId_v2").toString(), QString("id-2"));
        QCOMPARE(m_store->value("profile/default/events/m_audioOutputDeviceName_v2").toString(), QString("Headset"));
    }

    void displayNamesFollowTheLanguageOfTheirMaking()
    {
        const EventsConfig english;
        Tr::setLanguage(Tr::German);
        const EventsConfig german;
        // The language is a setting of the whole process. It is set back before the checks because
        // a failed check leaves the function at once and would leave later tests running in
        // German.
        Tr::setLanguage(Tr::English);
        QCOMPARE(german.visitorCall().displayName(), QString("Besucheranruf"));
        // The display name takes part in the comparison but is not written to the tree, so
        // sections made under different languages are unequal although they would be stored alike.
        QVERIFY(german != english);
        QCOMPARE(german.toOpts(), english.toOpts());
    }

    void viewAndPaneSections()
    {
        m_store->setValue("profile/default/view/m_isMenuBarVisible", "FALSE");
        m_store->setValue("profile/default/text-message-pane/m_zoomPercent", "150");
        m_store->setValue("profile/default/text-message-editor/m_fontFamily", "Some Family");
        Config config(nullptr);
        Profile* profile = config.profiles().first();
        QVERIFY(!ViewConfig::isMenuBarForcedByPlatform());
        QVERIFY(!ViewConfig::getFrom(profile).isMenuBarVisible());
        QVERIFY(ViewConfig::getFrom(profile).isStatusBarVisible());
        // The pane and the editor keep settings of the same name in separate groups: the 150 set
        // for the pane leaves the editor at 100, and the font set for the editor leaves the pane
        // at the application's font.
        QCOMPARE(TextMessagePaneConfig::getFrom(profile).zoomPercent(), 150);
        QCOMPARE(TextMessageEditorConfig::getFrom(profile).zoomPercent(), 100);
        QCOMPARE(TextMessageEditorConfig::getFrom(profile).fontFamily(), QString("Some Family"));
        QCOMPARE(TextMessagePaneConfig::getFrom(profile).fontFamily(), QGuiApplication::font().family());

        VisitorTableConfig table = VisitorTableConfig::getFrom(profile);
        table.setCurrentPageUrlShowMode(VisitorTableConfig::UrlWithoutProtocolAndHost);
        // The table is a copy, so the change does not reach the profile without a saveTo().
        QVERIFY(table != VisitorTableConfig::getFrom(profile));
        VisitorTableConfig read;
        read.fromOpts(table.toOpts());
        QCOMPARE(read, table);
    }

    void offeredDisplayLanguages()
    {
        // The order counts in this comparison. Spanish is not offered, although CommonConfig can
        // store it as "es".
        QCOMPARE(RegionalConfig::availableDisplayLanguages(),
                 QList<Tr::LanguageId>({Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese}));
    }

    void diagnosticsOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("given");
        QTest::newRow("given") << QStringList({"program", "--diagnostics"}) << true;
        QTest::newRow("absent") << QStringList({"program", "--autostart"}) << false;
        QTest::newRow("capital letter") << QStringList({"program", "--Diagnostics"}) << false;
        QTest::newRow("single dash") << QStringList({"program", "-diagnostics"}) << false;
        // The whole argument has to match exactly, so a value appended to the option makes it a
        // different argument.
        QTest::newRow("with a value") << QStringList({"program", "--diagnostics=1"}) << false;
    }

    void diagnosticsOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, given);
        QCOMPARE(DiagnosticsConfig::isDiagnosticsCommandLineOptionIn(arguments), given);
    }
};

// A GUI application is needed because viewAndPaneSections() compares with QGuiApplication::font().
OC_TEST_GUI_MAIN(TestSections)
#include "tst_Sections.moc"
