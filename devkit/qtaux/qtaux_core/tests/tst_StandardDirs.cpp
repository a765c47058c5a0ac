/*
 * Exercises path and directory helpers against real folders, and an event filter against a
 * recording object. In the data-driven pairs the slot ending in _data fills a table and its
 * partner runs once per row. The rows are written before a temporary directory exists, so they
 * carry the placeholder "<tmp>", which the partner replaces with the real path. Each slot that
 * touches the disk makes its own QTemporaryDir, so the slots don't depend on one another's files.
 */
#include "qtaux_core/prime/DevEnvironment.h"
#include "qtaux_core/prime/DirUtil.h"
#include "qtaux_core/prime/EventWatcher.h"
#include "qtaux_core/prime/StandardDirs.h"

#include "OcTest.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StandardDirs : public QObject
{
    Q_OBJECT

private slots:
    void resourcesDirPath_data();
    void resourcesDirPath();
    void resourcesDir_onGuiThread();

    void ensureDir_createsOrFallsBack();

    void ensurePathExists_data();
    void ensurePathExists();

    void copySizeAndPrune();

    void findReposRootDir();

    void eventWatcher_filtersOnlyChosenEvents();

private:
    static void touch(const QString& path, const QByteArray& bytes);
};

// Makes the parent folders first, because QFile::open does not create them. A failed QVERIFY here
// returns from this helper only, so the calling slot runs on. Leaving the function closes the
// file, so its bytes are on disk for the size checks.
void tst_StandardDirs::touch(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tst_StandardDirs::resourcesDirPath_data()
{
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<bool>("withInstalledData");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build inside the source tree") << "/src/GeneratedFiles/Release/bin" << false << "/src";
    // The cut comes before the first "/GeneratedFiles/", so the second one further down plays no
    // part and "/a" is left.
    QTest::newRow("first GeneratedFiles wins") << "/a/GeneratedFiles/b/GeneratedFiles/c" << false << "/a";
    QTest::newRow("no trailing slash is no match") << "/a/GeneratedFiles" << false << "/a/GeneratedFiles";
    QTest::newRow("case-sensitive") << "/a/generatedfiles/b" << false << "/a/generatedfiles/b";
    QTest::newRow("plain folder") << "<tmp>/opt/console" << false << "<tmp>/opt/console";
    // The only row with share/console on disk: the last part of appDir, "bin", gives way to
    // "share/console".
    QTest::newRow("installed beside share") << "<tmp>/usr/bin" << true << "<tmp>/usr/share/console";
}

void tst_StandardDirs::resourcesDirPath()
{
    QFETCH(QString, appDir);
    QFETCH(bool, withInstalledData);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    appDir.replace("<tmp>", tmp.path());
    expected.replace("<tmp>", tmp.path());
    // Made for every row, so "plain folder" names a directory that exists and still comes back
    // unchanged.
    QDir().mkpath(tmp.path() + "/opt/console");
    if (withInstalledData) {
        QDir().mkpath(tmp.path() + "/usr/bin");
        QDir().mkpath(tmp.path() + "/usr/share/console");
    }
    QCOMPARE(standard_dirs_impl::resourcesDirPath(appDir, "console"), expected);
}

void tst_StandardDirs::resourcesDir_onGuiThread()
{
    // The test program sits in the build tree, not below an installed prefix.
    QCOMPARE(StandardDirs::resourcesDir().path(), QCoreApplication::applicationDirPath());
    QVERIFY(!StandardDirs::isProgramInstalled());
}

void tst_StandardDirs::ensureDir_createsOrFallsBack()
{
    QTemporaryDir tmp;
    // The doubled slash, "." and "b/.." must be resolved before the result is returned:
    // "//a/./b/../c" becomes "/a/c".
    const QDir made = StandardDirs::ensureDir(tmp.path() + "//a/./b/../c", QDir("/fallback"));
    QCOMPARE(made.path(), tmp.path() + "/a/c");
    QVERIFY(made.exists());

    // A regular file in the middle of the path stops directory creation whatever the user's rights
    // are, which a read-only folder would not do for root.
    touch(tmp.path() + "/file", "x");
    const QString blocked = tmp.path() + "/file/sub";
    // Has to be registered before the call that logs. The slot also fails if the message never
    // arrives, so this checks the log output too.
    QTest::ignoreMessage(QtCriticalMsg,
                         QString("Cannot create directory: \" \"%1\" \".").arg(blocked).toUtf8().constData());
    QCOMPARE(StandardDirs::ensureDir(blocked, QDir("/fallback")).path(), QString("/fallback"));
}

void tst_StandardDirs::ensurePathExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << false;
    // Paths made of nothing but a separator are refused, even though the root directory exists.
    QTest::newRow("slash") << "/" << false;
    QTest::newRow("backslash") << "\\" << false;
    // Outside Windows, "Q:/x" would be an ordinary relative path that could be created, yet a
    // refusal is expected.
    QTest::newRow("missing drive") << "Q:/x" << false;
    QTest::newRow("absolute new") << "<tmp>/a/b" << true;
    QTest::newRow("mixed separators") << "<tmp>\\c/d\\e" << true;
    QTest::newRow("trailing separator") << "<tmp>/f/" << true;
    QTest::newRow("below a file") << "<tmp>/file/x" << false;
}

void tst_StandardDirs::ensurePathExists()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QTemporaryDir tmp;
    touch(tmp.path() + "/file", "x");
    path.replace("<tmp>", tmp.path());
    QCOMPARE(DirUtil::ensurePathExists(path), result);
    // On Unix a backslash is a plain file name character, so the check converts it first. The
    // conversion works on a copy because replace() changes its string in place.
    if (result)
        QVERIFY(QFileInfo(QString(path).replace('\\', '/')).isDir());
}

void tst_StandardDirs::copySizeAndPrune()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src";
    touch(src + "/a.txt", "12345");
    touch(src + "/sub/.hidden", "123");
    QDir().mkpath(src + "/empty/deeper");
    const QString dst = tmp.path() + "/dst";
    // Three bytes against the five of the source file, so the size of the target shows which
    // version survived.
    touch(dst + "/a.txt", "old"); // existing files are kept
    DirUtil::copyDirRecursively(src, dst);
    QVERIFY(QFileInfo(dst + "/sub/.hidden").isFile());
    QVERIFY(QFileInfo(dst + "/empty/deeper").isDir());
    // 5 bytes of a.txt plus 3 of the hidden file. The target has 3 + 3 = 6, since its own a.txt
    // stayed.
    QCOMPARE(DirUtil::dirSize(src), 8);
    QCOMPARE(DirUtil::dirSize(dst), 6);

    // "empty" holds only "deeper", so it can go only once "deeper" is gone. "sub" stays because a
    // hidden file counts as content.
    DirUtil::removeEmptyDirs(dst);
    QVERIFY(!QFileInfo::exists(dst + "/empty"));
    QVERIFY(QFileInfo(dst + "/sub/.hidden").isFile());

    DirUtil::copyDirRecursively(tmp.path() + "/missing", tmp.path() + "/none");
    QVERIFY(!QFileInfo::exists(tmp.path() + "/none"));

    const QString tree = tmp.path() + "/tree";
    QDir().mkpath(tree + "/x/y");
    // Nothing below the root is a file, so the root folder itself is removed as well.
    DirUtil::removeEmptyDirs(tree);
    QVERIFY(!QFileInfo::exists(tree));
}

void tst_StandardDirs::findReposRootDir()
{
    // Outside the build tree, which itself lies inside a source tree.
    QTemporaryDir tmp(QDir::rootPath() + "tmp/oc-repos-XXXXXX");
    QVERIFY(tmp.isValid());
    QDir().mkpath(tmp.path() + "/repo/devkit/qtaux");
    QDir().mkpath(tmp.path() + "/repo/build/bin");
    // The root is the ancestor that contains devkit/qtaux, two levels above the start. Without
    // such an ancestor the answer is an empty string.
    QCOMPARE(DevEnvironment::findReposRootDir(tmp.path() + "/repo/build/bin"), tmp.path() + "/repo");
    QDir().mkpath(tmp.path() + "/installed/bin");
    QCOMPARE(DevEnvironment::findReposRootDir(tmp.path() + "/installed/bin"), QString());
}

namespace tst_standard_dirs_cpp {
// Notes each event that gets as far as event(). One stopped by an event filter never reaches it,
// which is how the test tells stopped from passed.
class RecordingObject : public QObject
{
public:
    QList<QEvent::Type> received;
    bool event(QEvent* e) override
    {
        received << e->type();
        return QObject::event(e);
    }
};
} // namespace tst_standard_dirs_cpp

void tst_StandardDirs::eventWatcher_filtersOnlyChosenEvents()
{
    using namespace tst_standard_dirs_cpp;
    RecordingObject watched;
    auto* watcher = new EventWatcher(&watched, {QEvent::Show, QEvent::Hide}, &watched);
    watched.received.clear(); // the watcher's own ChildAdded
    QList<QEvent::Type> reported;
    bool stopHide = false;
    // The slot answers through the bool pointer, so it must run before the filter returns. That
    // holds because sender and receiver share a thread and the connection is direct.
    connect(watcher, &EventWatcher::eventReceived, this, [&](QEvent* e, bool* stop) {
        reported << e->type();
        if (e->type() == QEvent::Hide)
            *stop = stopHide;
    });

    // sendEvent delivers at once and does not take ownership, so events on the stack are fine and
    // "hide" can be sent twice.
    QEvent show(QEvent::Show), hide(QEvent::Hide), other(QEvent::User);
    QCoreApplication::sendEvent(&watched, &other);
    QCoreApplication::sendEvent(&watched, &show);
    QCoreApplication::sendEvent(&watched, &hide);
    stopHide = true;
    QCoreApplication::sendEvent(&watched, &hide);

    // The User event is not in the chosen set and goes unreported. The second Hide is reported but
    // stopped, so it is missing from the received list.
    QCOMPARE(reported, (QList<QEvent::Type>{QEvent::Show, QEvent::Hide, QEvent::Hide}));
    QCOMPARE(watched.received, (QList<QEvent::Type>{QEvent::User, QEvent::Show, QEvent::Hide}));
}

OC_TEST_GUILESS_MAIN(tst_StandardDirs)
#include "tst_StandardDirs.moc"
