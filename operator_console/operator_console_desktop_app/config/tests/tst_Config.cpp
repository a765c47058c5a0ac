/*
 * Checks the whole configuration object against a temporary store: its identity, the profile and
 * sections made from nothing, the start-at-login entry, the access rights of the stored file and
 * the translated phrases. Each test gets a fresh store, and then creates a Config that reads it.
 * Values that should affect the start therefore have to be stored before the Config is
 * constructed.
 */
#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/ConfigPhrases.h"
#include "config/LoginConfig.h"
#include "qtaux_core/startup_manager/StartupManager.h"

#include "OcTest.h"
#include "StartAtLoginEntries.h"
#include "TemporarySettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <memory>

class TestConfig : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    // Runs before each test function and each data row, so a value stored for the "TRUE" row
    // cannot reach the "FALSE" row.
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }

    void versionAndPlatform()
    {
        const Config config(nullptr);
        QCOMPARE(config.applicationVersion(), Version(7, 2, 6, 26111618));
        QVERIFY(!config.applicationVersion().isNull());
        QCOMPARE(config.platformName(), QString("win32"));
        // The object registers itself as the global one, which code without a Config at hand
        // relies on.
        QCOMPARE(ApplicationConfig::global(), &config);
    }

    void anEmptyStoreGivesOneDefaultProfile()
    {
        const Config config(nullptr);
        QCOMPARE(config.profiles().size(), 1);
        const Profile* profile = config.profiles().first();
        QCOMPARE(profile->profileName(), QString("default"));
        QVERIFY(profile->isActive());
        QStringList perProfile;
        for (const ConfigSection* section : profile->configSections().configSections())
            perProfile.append(section->className());
        // The names come in alphabetical order, not in the order of the key table used by other
        // tests, and the comparison checks the order as well as the set.
        QCOMPARE(perProfile, QStringList({"EventsConfig", "GeneralConfig", "LoginConfig", "PaletteConfig", "RegionalConfig", "RoomTabPaneConfig", "TextMessageEditorConfig", "TextMessagePaneConfig", "ViewConfig", "VisitorTableConfig"}));
        QStringList common;
        for (const ConfigSection* section : config.commonConfigSections().configSections())
            common.append(section->className());
        QCOMPARE(common, QStringList({"CommonConfig", "DiagnosticsConfig", "NetworkProxyConfig"}));
    }

    void startAtLoginFollowsTheStoredSwitch_data()
    {
        // An invalid QVariant stands for a missing key, which differs from a stored "FALSE": the
        // first leaves the decision to the default.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("registered");
        // Nothing stored: a program run from its build tree (as this test
        // is) writes no entry; an installed one would.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("TRUE") << QVariant("TRUE") << true;
        QTest::newRow("FALSE") << QVariant("FALSE") << false;
    }

    void startAtLoginFollowsTheStoredSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, registered);
        // The count after the start means something only if no entry exists beforehand.
        QVERIFY(startAtLoginEntries().isEmpty());
        if (stored.isValid()) {
            m_store->setValue("common_configs/common/m_isLaunchWhenOsStartsEnabled", stored);
            // An entry left from earlier goes when the switch is off.
            StartupManager::setLaunchOnStartup(true);
            QCOMPARE(startAtLoginEntries().size(), 1);
            // The entry has to lie inside the temporary folder; otherwise the test would be
            // changing the real start-up entries of whoever runs it.
            QVERIFY2(startAtLoginEntries().first().startsWith(m_store->configFolder()),
                     qPrintable(startAtLoginEntries().first()));
        }
        // Constructing the Config is the step under test: it brings the entry in line with the
        // switch. From one entry, "TRUE" keeps one and "FALSE" leaves none.
        const Config config(nullptr);
        QCOMPARE(startAtLoginEntries().size(), registered ? 1 : 0);
        QCOMPARE(CommonConfig::getFrom(&config).isLaunchWhenOsStartsEnabled(), registered);
    }

    void theStoreIsOwnerOnlyFromTheFirstStart()
    {
        {
            // The block ends the life of the Config before the file is examined, so the checks
            // below see what remains after the program has closed.
            Config config(nullptr);
            LoginConfig login;
            login.setOperatorPassword("secret");
            login.saveTo(config.profiles().first());
        }
        const QString file = m_store->settingsFile();
        QVERIFY(QFileInfo::exists(file));
        // On Unix, Qt also reports the current user's rights in separate bits. The mask drops
        // those and keeps owner, group and others, so the comparison is exact.
        const auto mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Read and write for the owner alone, 0600 in Unix terms; the folder also needs the
        // execute bit to be entered, which gives 0700.
        QCOMPARE(QFile::permissions(file) & mask, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFile::permissions(QFileInfo(file).path()) & mask,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Searches the raw bytes of the file, since reading through LoginConfig would give back
        // the plain password and prove nothing.
        QVERIFY(!QString::fromUtf8([&] {
                     QFile f(file);
                     return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                 }())
                     .contains("secret"));
    }

    void phrases()
    {
        QCOMPARE(ConfigPhrases::cannotCreateTempDirectory(), QString("Cannot create temp directory"));
        QCOMPARE(ConfigPhrases::soundDirectoryNotFoundDetails().arg("/opt/sound"),
                 QString("The sound directory \"/opt/sound\" not found. Sounds will not be available."));
        // The language is global state. Both texts are fetched first and English is set again
        // before comparing, because a failed QCOMPARE returns at once and would leave later tests
        // in another language.
        Tr::setLanguage(Tr::Russian);
        const QString russian = ConfigPhrases::operatorGoesAway();
        Tr::setLanguage(Tr::Spanish);
        const QString spanish = ConfigPhrases::operatorGoesAway();
        Tr::setLanguage(Tr::English);
        QCOMPARE(russian, QString("Оператор отошёл"));
        // This phrase comes back in English when the language is Spanish.
        QCOMPARE(spanish, QString("Operator goes Away"));
    }
};

OC_TEST_GUI_MAIN(TestConfig)
#include "tst_Config.moc"
