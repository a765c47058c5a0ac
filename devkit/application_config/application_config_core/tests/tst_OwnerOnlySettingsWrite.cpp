/*
 * Checks that a failed write to the settings store or to a data file leaves the old content
 * intact, is reported, and can be repeated later with success. Each run gets a fresh
 * TemporarySettingsStore. The main test fills the files, records their state, blocks writing
 * through a WriteFailure object, tries one writer, and then compares and retries once that object
 * is gone. Two further tests cover writes that change nothing and quick rewrites of equal size.
 */
#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "application_config_core/Profile.h"
#include "application_config_core/impl/SettingsUtil.h"
#include "qtaux_core/misc/FileUtil.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "TestSections.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace tst_owner_only_settings_write_cpp {

// What a write that fails is tried on: the settings store through its
// writers, and a data file the program rewrites.
enum class Target
{
    SettingsValue,
    ProfileSections,
    ProfileRename,
    DataFile,
};

// Gives empty content also when the file cannot be opened. The size check in writeFails keeps two
// such results from passing as equal.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Includes hidden entries, so a leftover temporary file with a leading dot is noticed. Sorting by
// name makes two listings comparable.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace tst_owner_only_settings_write_cpp

// Lets the enum serve as a test data column. The macro has to stand at global scope, which is why
// the namespace is closed before it.
Q_DECLARE_METATYPE(tst_owner_only_settings_write_cpp::Target)

class TestOwnerOnlySettingsWrite : public QObject
{
    Q_OBJECT

private:
    static ConfigSections defaults() { return ConfigSections({new NumberSection, new FlagSection}); }

    // Made by init and dropped by cleanup, which Qt Test calls around each test function and each
    // data row, so no settings carry over.
    std::unique_ptr<TemporarySettingsStore> m_store;

private slots:
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }

    void writeFails_data()
    {
        using tst_owner_only_settings_write_cpp::Target;
        QTest::addColumn<WriteFailure::Kind>("kind");
        QTest::addColumn<Target>("target");
        const QList<QPair<Target, const char*>> targets = {
            {Target::SettingsValue, "a settings value"},
            {Target::ProfileSections, "a profile's sections"},
            {Target::ProfileRename, "a profile rename"},
            {Target::DataFile, "a data file"},
        };
        // Combines both kinds of failure with the four targets, which makes eight rows.
        for (WriteFailure::Kind kind : {WriteFailure::FileSizeLimit, WriteFailure::ReadOnlyFolder}) {
            for (const auto& [target, name] : targets)
                QTest::addRow("%s, %s", qPrintable(WriteFailure::kindName(kind)), name) << kind << target;
        }
    }

    // A write that fails leaves the file as it was, without a stray copy
    // beside it, and says so; a later write, once the disk takes it again,
    // succeeds with what was kept in memory.
    void writeFails()
    {
        using namespace tst_owner_only_settings_write_cpp;
        QFETCH(WriteFailure::Kind, kind);
        QFETCH(Target, target);
        Profile profile("p", defaults());
        QVERIFY(profile.save());
        {
            // A store larger than the limit.
            QSettings filler;
            // The block ends before the file is read below, because QSettings writes its pending
            // values at the latest when it is destroyed.
            for (int i = 0; i < 100; ++i)
                filler.setValue(QStringLiteral("filler/key%1").arg(i), QStringLiteral("a value of some length %1").arg(i));
        }
        QTemporaryDir dataFolder;
        const QString dataFile = dataFolder.filePath(QStringLiteral("phrases.txt"));
        QVERIFY(FileUtil::replaceAll(dataFile, QByteArray(3000, 'a'), nullptr));

        const QString file = target == Target::DataFile ? dataFile : m_store->settingsFile();
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray before = contentOf(file);
        // Proves that the file was really read and is large enough. The data file has 3000 bytes;
        // the store reaches the size through the filler keys.
        QVERIFY(before.size() > 2048);
        const QStringList entriesBefore = entriesOf(folder);
        // Later checks compare against this starting value, so failures counted in other rows do
        // not matter.
        const int failedBefore = OwnerOnlySettingsWrite::failedWriteCount();
        NumberSection changed = NumberSection::getFrom(&profile);
        changed.m_text = QString(3000, QLatin1Char('t'));
        MessageCapture capture;
        {
            // Writing is blocked only while this object lives. The block around it must end before
            // the retry, which has to succeed.
            const WriteFailure failure(kind, folder);
            // Stops the row if writing is not really blocked; otherwise a successful write would
            // look like an error in the tested code.
            QVERIFY(failure.isEffective());
            switch (target) {
            case Target::SettingsValue:
                QVERIFY(!SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QString(3000, QLatin1Char('v'))));
                break;
            case Target::ProfileSections:
                changed.saveTo(&profile);
                // The new text is kept in memory although the file did not take it. The retry
                // below depends on that.
                QCOMPARE(NumberSection::getFrom(&profile), changed);
                break;
            case Target::ProfileRename:
                QVERIFY(!profile.setProfileName(QStringLiteral("renamed")));
                // A rename that could not be stored must not change the name in memory, or the
                // profile would no longer match its keys in the file.
                QCOMPARE(profile.profileName(), QStringLiteral("p"));
                break;
            case Target::DataFile: {
                QString error;
                QVERIFY(!FileUtil::replaceAll(dataFile, QByteArray(5000, 'b'), &error));
                QVERIFY(!error.isEmpty());
                break;
            }
            }
        }
        QCOMPARE(contentOf(file), before);
        QCOMPARE(entriesOf(folder), entriesBefore);
        // Only writes to the settings store are counted and logged with the file's path. The data
        // file reports through its error text instead.
        if (target != Target::DataFile) {
            QCOMPARE(OwnerOnlySettingsWrite::failedWriteCount(), failedBefore + 1);
            QVERIFY2(capture.contains(QtCriticalMsg, QDir::toNativeSeparators(file)), qPrintable(capture.lines().join('\n')));
        }

        switch (target) {
        case Target::SettingsValue:
            QVERIFY(SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("v")));
            QCOMPARE(m_store->value(QStringLiteral("k/n")).toString(), QStringLiteral("v"));
            break;
        case Target::ProfileSections:
            // Nothing else changed: the kept sections are written again.
            profile.setConfigSections(profile.configSections());
            // The 3000 characters from the failed attempt arrive now, without being set a second
            // time.
            QCOMPARE(m_store->value(QStringLiteral("profile/p/numbers/m_text")).toString(), changed.m_text);
            break;
        case Target::ProfileRename:
            QVERIFY(profile.setProfileName(QStringLiteral("renamed")));
            QCOMPARE(m_store->value(QStringLiteral("profile/renamed/numbers/m_number")).toString(), QStringLiteral("7"));
            // The rename moves the keys: the values appear under the new name, and the old ones
            // are gone.
            QVERIFY(!m_store->contains(QStringLiteral("profile/p/numbers/m_number")));
            break;
        case Target::DataFile:
            QVERIFY(FileUtil::replaceAll(dataFile, QByteArray(5000, 'b'), nullptr));
            QCOMPARE(contentOf(dataFile), QByteArray(5000, 'b'));
            break;
        }
        // The retry succeeded, so the count has not grown further: one failure for the store, none
        // for the data file.
        QCOMPARE(OwnerOnlySettingsWrite::failedWriteCount(), failedBefore + (target == Target::DataFile ? 0 : 1));
    }

    // A write that changes nothing leaves the file alone, also where it
    // could not be written.
    void aWriteThatChangesNothingWritesNothing()
    {
        QVERIFY(SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("v")));
        // A file that is replaced by a new one gets another inode, so an unchanged number shows
        // that no replacement took place. 0 means the file could not be examined.
        const auto inode = [this] {
            struct stat info
            {
            };
            return ::stat(QFile::encodeName(m_store->settingsFile()).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto before = inode();
        QVERIFY(before != 0);
        QVERIFY(SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("v")));
        // Removing a key that does not exist counts as success and must not rewrite the file
        // either.
        QVERIFY(SettingsUtil::removeKey(QStringLiteral("absent")));
        const WriteFailure failure(WriteFailure::ReadOnlyFolder, QFileInfo(m_store->settingsFile()).absolutePath());
        QVERIFY(failure.isEffective());
        // Success is expected even in a read-only folder, since the value is already stored and
        // nothing has to be written.
        QVERIFY(SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QStringLiteral("v")));
        QCOMPARE(inode(), before);
    }

    // Rewrites of the same size come one right after the other: the store's
    // readers in this process still see each of them.
    void rewritesOfTheSameSizeAreSeen()
    {
        // Opened before the first write and kept throughout, to show that an existing reader
        // notices each change and not only a new one.
        QSettings reader;
        // Each value is one character long, so the file keeps its size. A reader that judged by
        // size and a coarse time stamp could miss the change.
        for (const char* value : {"a", "b", "c"}) {
            QVERIFY(SettingsUtil::writeValue(QStringLiteral("k"), QStringLiteral("n"), QString::fromLatin1(value)));
            QCOMPARE(QSettings().value(QStringLiteral("k/n")).toString(), QString::fromLatin1(value));
            QCOMPARE(reader.value(QStringLiteral("k/n")).toString(), QString::fromLatin1(value));
        }
    }
};

OC_TEST_GUILESS_MAIN(TestOwnerOnlySettingsWrite)
#include "tst_OwnerOnlySettingsWrite.moc"
