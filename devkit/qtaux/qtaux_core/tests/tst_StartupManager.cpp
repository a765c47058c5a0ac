/*
 * Checks how launching at login is switched on and off through a desktop entry, and what the
 * registry helpers answer when there is no value to read. The first slot redirects the
 * configuration folder and fixes the application name. The later slots rely on both, since the
 * entry's path and its Name line come from them. Naming and quoting are also tested directly, as
 * plain string functions driven by tables.
 */
#include "qtaux_core/misc/WinRegUtil.h"
#include "qtaux_core/startup_manager/StartupManager.h"
#include "qtaux_core/startup_manager/impl/StartupManagerXdgImpl.h"

#include "OcTest.h"
#include <QTemporaryDir>
#include <QTest>

class tst_StartupManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entryAppearsAndDisappears();
    void entryName_data();
    void entryName();
    void execQuoting_data();
    void execQuoting();
    void autostartArgument();
    void registryReadsGiveDefaults();

private:
    // Lives as long as the test object and is deleted with it, so the entries never land in the
    // user's own autostart folder.
    QTemporaryDir m_config;
};

void tst_StartupManager::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the other slots, so nothing is written without
    // a valid temporary folder.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QCoreApplication::setApplicationName("App");
}

void tst_StartupManager::entryAppearsAndDisappears()
{
    const QString entry = m_config.path() + "/autostart/App.desktop";
    QCOMPARE(StartupManagerXdgImpl::entryPath(), entry);
    // Begins with the same letters as our own entry, so removal by name prefix would take it too
    // and be noticed.
    const QString other = m_config.path() + "/autostart/AppHelper.desktop";
    QDir().mkpath(m_config.path() + "/autostart");
    // The temporary QFile closes at the end of the statement and leaves an empty file behind. The
    // folder has to exist by then.
    QFile(other).open(QIODevice::WriteOnly);

    StartupManager::setLaunchOnStartup(true);
    StartupManager::setLaunchOnStartup(true); // twice leaves one current entry
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith("[Desktop Entry]\n"), qPrintable(text));
    QVERIFY(text.contains("\nType=Application\n"));
    QVERIFY(text.contains("\nName=App\n"));
    QVERIFY(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\" --autostart\n"));
    // The second call must rewrite the entry rather than append to it.
    QCOMPARE(text.count("Exec="), 1);
    file.close();

    StartupManager::setLaunchOnStartup(false);
    QVERIFY(!QFileInfo::exists(entry));
    QVERIFY(QFileInfo::exists(other)); // only our own entry goes
    StartupManager::setLaunchOnStartup(false); // nothing there: no error
}

void tst_StartupManager::entryName_data()
{
    QTest::addColumn<QString>("applicationName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("application name wins") << "App"
                                           << "other.exe"
                                           << "App";
    // With no application name the file name is used, and its ".exe" is dropped whatever its case.
    QTest::newRow("EXE in capitals") << ""
                                     << "Tool.EXE"
                                     << "Tool";
    QTest::newRow("no extension") << ""
                                  << "console"
                                  << "console";
    // Slashes become underscores. The dots may stay, because ".." without separators around it is
    // no longer a step up the tree.
    QTest::newRow("separator cannot steer the path") << "a/../b"
                                                     << ""
                                                     << "a_.._b";
}

void tst_StartupManager::entryName()
{
    QFETCH(QString, applicationName);
    QFETCH(QString, fileName);
    // QTEST compares with the column of the given name in the current row, so that column needs no
    // QFETCH.
    QTEST(StartupManagerXdgImpl::entryNameFor(applicationName, fileName), "name");
}

void tst_StartupManager::execQuoting_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("spaces") << "/opt/My App/app"
                            << "\"/opt/My App/app\"";
    // Two layers of escaping apply, one for the quoted argument and one for the string value of
    // the entry. A quote or dollar therefore ends up with two backslashes before it.
    QTest::newRow("quote and dollar") << "/x/a\"$b"
                                      << "\"/x/a\\\\\"\\\\$b\"";
    // One backslash becomes two in the quoted argument and four in the file.
    QTest::newRow("backslash") << "/x/a\\b"
                               << "\"/x/a\\\\\\\\b\"";
    // A single percent sign would start a field code in an Exec line, so it is doubled instead of
    // escaped with a backslash.
    QTest::newRow("percent") << "/x/100%"
                             << "\"/x/100%%\"";
}

void tst_StartupManager::execQuoting()
{
    QFETCH(QString, path);
    QTEST(StartupManagerXdgImpl::quotedExecArgument(path), "quoted");
}

void tst_StartupManager::autostartArgument()
{
    // The test program was not started with "--autostart".
    QVERIFY(!StartupManager::isLaunchedOnStartup());
}

void tst_StartupManager::registryReadsGiveDefaults()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^No REG_DWORD value found by subKey="));
    // The caller's default comes back when no value is found, and the miss is logged as a debug
    // message only.
    QCOMPARE(WinRegUtil::readUInt32(WinRegUtil::HKEY_CURRENT_USER, "Control Panel\\Desktop", "ForegroundFlashCount", 7u),
             7u);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^No REG_SZ value found by subKey="));
    QCOMPARE(WinRegUtil::readString(WinRegUtil::HKEY_CURRENT_USER, "k", "v", QString("dflt")), QString("dflt"));
    // Filled beforehand to show that enumKeys leaves the list alone when it finds nothing, while
    // still returning true.
    QStringList keys{"kept"};
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^::RegOpenKey"));
    QVERIFY(WinRegUtil::enumKeys(WinRegUtil::HKEY_CURRENT_USER, "k", &keys));
    QCOMPARE(keys, QStringList{"kept"});
    // Deleting a value that isn't there counts as success.
    QVERIFY(WinRegUtil::deleteStringIfAny(WinRegUtil::HKEY_CURRENT_USER, "k", "v"));
    QVERIFY(WinRegUtil::errorMessage(2).startsWith("Error(2) - "));
    // A failed snapshot is reported in the returned text itself, so callers get a message and not
    // an empty string.
    QCOMPARE(WinRegUtil::snapshot("HKEY_CURRENT_USER\\Software"),
             QString("Cannot make registry snapshot by key HKEY_CURRENT_USER\\Software"));
}

OC_TEST_GUILESS_MAIN(tst_StartupManager)
#include "tst_StartupManager.moc"
