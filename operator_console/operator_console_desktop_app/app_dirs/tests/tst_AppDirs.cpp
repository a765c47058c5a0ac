/*
 * Tests the temporary folder's helpers on throwaway roots, and then the singleton itself with its
 * warning. The helpers take the root and the user id as arguments, so each case can put its own
 * obstacle at the expected path. The singleton is built and reports once per process, so a single
 * test covers its first use and the lookups after it.
 */
#include "app_dirs/AppDirs.h"

#include "BoxAnswerer.h"
#include "OcTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestAppDirs : public QObject
{
    Q_OBJECT

private:
    static constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

    static QString expectedPath(const QTemporaryDir& root)
    {
        return QDir::cleanPath(root.path() + QLatin1Char('/') + app_dirs_impl::privateTempDirName(::getuid()));
    }

private slots:
    void folderNameCarriesTheUserId()
    {
        QCOMPARE(app_dirs_impl::privateTempDirName(1000), QString("QuorvaneConsole-1000"));
    }

    void missingFolderIsMadeOwnerOnly()
    {
        QTemporaryDir root;
        const QString path = app_dirs_impl::ensurePrivateTempDir(root.path(), ::getuid());
        QCOMPARE(path, expectedPath(root));
        QVERIFY(QFileInfo(path).isDir());
        const QFile::Permissions permissions = QFileInfo(path).permissions();
        QCOMPARE(permissions & kOwnerOnly, kOwnerOnly);
        // Qt keeps one hex digit for each class: 0x7000 owner, 0x0700 current user, 0x0070 group,
        // 0x0007 others. The user digit is left out of the mask, as it repeats the owner's rights
        // here.
        QCOMPARE(int(permissions & 0x0077), 0); // nothing for group or others
        QVERIFY(app_dirs_impl::isPrivateDir(path, ::getuid()));
    }

    void privateFolderIsReusedWithItsFiles()
    {
        QTemporaryDir root;
        const QString first = app_dirs_impl::ensurePrivateTempDir(root.path(), ::getuid());
        QFile file(first + "/kept.png");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The second call must take the reuse branch: the same path comes back, without a suffix,
        // and the file is still there.
        QCOMPARE(app_dirs_impl::ensurePrivateTempDir(root.path(), ::getuid()), first);
        QVERIFY(QFile::exists(first + "/kept.png"));
    }

    void unsafeFolderInTheWayIsNotUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("readable by others") << "wide";
        QTest::newRow("link to another folder") << "link";
        QTest::newRow("a file, not a folder") << "file";
        QTest::newRow("owned by someone else") << "owner";
    }

    void unsafeFolderInTheWayIsNotUsed()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        const QString wanted = expectedPath(root);
        if (kind == "wide") {
            QVERIFY(QDir().mkdir(wanted));
            QVERIFY(QFile::setPermissions(wanted, kOwnerOnly | QFile::ReadOther | QFile::ExeOther));
        } else if (kind == "link") {
            // The target passes every other test, so the link alone can be the reason for the
            // refusal.
            QVERIFY(QFile::setPermissions(elsewhere.path(), kOwnerOnly));
            QVERIFY(QFile::link(elsewhere.path(), wanted));
        } else if (kind == "file") {
            QFile file(wanted);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            if (::getuid() != 0)
                QSKIP("Needs root to hand a folder to another user");
            QVERIFY(QDir().mkdir(wanted));
            QVERIFY(QFile::setPermissions(wanted, kOwnerOnly));
            // The mode stays 0700, which leaves the foreign owner as the one thing wrong with the
            // folder.
            QCOMPARE(::chown(QFile::encodeName(wanted).constData(), 65534, 65534), 0);
        }

        const QString path = app_dirs_impl::ensurePrivateTempDir(root.path(), ::getuid());
        QVERIFY(!path.isEmpty());
        QVERIFY2(path != wanted, qPrintable(path));
        // The replacement stands beside the refused folder, under its name with "-" and a random
        // suffix.
        QVERIFY(path.startsWith(wanted + "-"));
        QVERIFY(app_dirs_impl::isPrivateDir(path, ::getuid()));
    }

    // The test program's folder holds no "sound" folder. The warning shows
    // from the event loop once the folders are found; a lookup while it is
    // open (a sound repeated by a timer) gets them at once.
    void firstUseWarnsOnceOfAMissingSoundFolder()
    {
        const AppDirs* foundWhileOpen = nullptr;
        // Runs while the box is open, so this lookup comes from inside the box's event loop.
        BoxAnswerer boxes([&](QMessageBox*) { foundWhileOpen = &AppDirs::instance(); });
        const AppDirs& dirs = AppDirs::instance();
        // The warning is queued, so no box can have shown before the loop gets a turn.
        QCOMPARE(boxes.count, 0);
        QVERIFY(dirs.soundDir().endsWith("/sound"));
        QVERIFY(!QFileInfo(dirs.soundDir()).isDir());
        QVERIFY(app_dirs_impl::isPrivateDir(dirs.tempDir(), ::getuid()));

        QTRY_COMPARE(boxes.count, 1);
        QCOMPARE(boxes.title, QString("Sound directory not found"));
        QCOMPARE(foundWhileOpen, &dirs);
        QCOMPARE(&AppDirs::instance(), &dirs);
        // Gives a wrongly queued second warning time to show.
        QTest::qWait(50);
        QCOMPARE(boxes.count, 1);
    }

    void noFolderWhereNothingCanBeMade()
    {
        QTemporaryDir root;
        const QString notAFolder = root.path() + "/plain-file";
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A path below a plain file fails both ways, for the fixed name and for the fresh folder,
        // so the result is empty.
        QCOMPARE(app_dirs_impl::ensurePrivateTempDir(notAFolder, ::getuid()), QString());
    }
};

OC_TEST_MAIN(TestAppDirs)
#include "tst_AppDirs.moc"
