#include "ConsoleEndToEnd.h"

#include <QDir>
#include <QSettings>

// The operator keeps a second profile for another desk: created, renamed,
// closed and deleted again in the profiles window. While the second profile
// is open there are two main windows, so these chapters tell the windows
// apart by the profile their status bar names.
namespace story_profiles {

inline const QString kCreatedName = QStringLiteral("Night Desk");
inline const QString kRenamedName = QStringLiteral("Weekend Desk");

bool isProfilesWindow(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "profile_manager_impl::ProfilesDialog");
}

bool isProfileRow(const QJsonObject &node)
{
    return isClass(node, "profile_manager_impl::ProfileItemWidget");
}

// The main window of the profile named name.
bool isMainWindowOf(const QJsonObject &node, const QString &name)
{
    if (!isMainWindow(node))
        return false;
    return !AutomationClient::findAll({node}, [&](const QJsonObject &child) {
                return isClass(child, "StatusBar")
                       && AutomationClient::allText(child).split('\n').contains("Profile: " + name);
            }).isEmpty();
}

// The name line of a row of the profile list ("<name>" or "<name> - Closed").
QString rowTitle(const QJsonObject &row)
{
    const QList<QJsonObject> labels = AutomationClient::findAll(
        {row}, [](const QJsonObject &node) { return node.value("cppClass") == "MLabel"; });
    return labels.isEmpty() ? QString() : labels.first().value("text").toString();
}

QStringList rowTitles(const QJsonArray &tree)
{
    QStringList titles;
    const QList<QJsonObject> windows = AutomationClient::findAll(tree, isProfilesWindow);
    if (windows.size() != 1)
        return titles;
    for (const QJsonObject &row : AutomationClient::findAll({windows.first()}, isProfileRow))
        titles.append(rowTitle(row));
    return titles;
}

QJsonObject rowOf(const QJsonArray &tree, const QString &name)
{
    for (const QJsonObject &row : AutomationClient::findAll(tree, isProfileRow)) {
        const QString title = rowTitle(row);
        if (title == name || title.startsWith(name + " - "))
            return row;
    }
    return QJsonObject();
}

// A row of an open menu of the profiles window (its action rows and button bars).
QJsonObject menuRow(const QJsonArray &tree, const QString &text)
{
    const QList<QJsonObject> rows = AutomationClient::findAll(tree, [&](const QJsonObject &node) {
        return isClass(node, "ActionWidget") && AutomationClient::allText(node) == text;
    });
    return rows.size() == 1 ? rows.first() : QJsonObject();
}

// The profiles as the program stored them: name -> "isActive", read from
// the settings file under the program's home.
QMap<QString, QString> storedProfiles(const QString &homeDir)
{
    QMap<QString, QString> profiles;
    const QDir config(homeDir + "/.config");
    for (const QString &folder : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &file : QDir(config.filePath(folder)).entryList({"*.conf"}, QDir::Files)) {
            QSettings settings(config.filePath(folder + '/' + file), QSettings::IniFormat);
            settings.beginGroup("profile");
            for (const QString &name : settings.childGroups())
                profiles.insert(name, settings.value(name + "/isActive").toString());
        }
    }
    return profiles;
}

} // namespace story_profiles

using namespace story_profiles;

QJsonObject tst_ConsoleEndToEnd::waitForProfileWindow(const QString &name)
{
    return waitForNode([&](const QJsonObject &node) { return isMainWindowOf(node, name); },
                       "the main window of the profile " + name);
}

void tst_ConsoleEndToEnd::dismissNewProfilesLogin()
{
    // A new window logs in by itself; without login data it asks for them.
    // The operator logs in at this desk later.
    const QJsonObject dialog = waitForNode(isLoginDialog, "the login dialog of the new profile's window");
    QVERIFY(!dialog.isEmpty());
    const QList<QJsonObject> cancel = buttonsIn(dialog, "Cancel");
    QCOMPARE(cancel.size(), 1);
    QVERIFY(m_hook.act("click", cancel.first()));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isLoginDialog).isEmpty(), kStateTimeout);
}

void tst_ConsoleEndToEnd::newProfileOpensAMainWindowOfItsOwn()
{
    const QString home = m_dir->path() + "/home";
    QCOMPARE(storedProfiles(home).keys(), QStringList{"default"});
    QVERIFY(m_hook.act("trigger", actionWithText("Profile Manager")));
    const QJsonObject profiles = waitForNode(isProfilesWindow, "the profiles window");
    QVERIFY(!profiles.isEmpty());
    QCOMPARE(profiles.value("title").toString(), QString("Profiles - Quorvane Live Chat Operator Console"));
    QCOMPARE(rowTitles(m_hook.tree()), QStringList{"default"});
    // The only open profile cannot be closed.
    const QList<QJsonObject> switches = AutomationClient::findAll(
        {rowOf(m_hook.tree(), "default")}, [](const QJsonObject &node) { return isClass(node, "MCheckBox"); });
    QCOMPARE(switches.size(), 1);
    QVERIFY(switches.first().value("checked").toBool());
    QVERIFY(!switches.first().value("enabled").toBool());
    shoot("13a-profiles");

    const QList<QJsonObject> create = buttonsIn(profiles, "Create a New Profile");
    QCOMPARE(create.size(), 1);
    QVERIFY(m_hook.act("click", create.first()));
    const QJsonObject form = waitForNode([](const QJsonObject &node) { return isClass(node, "profile_manager_impl::CreateProfileDialog"); },
                                         "the create-profile form");
    QVERIFY(!form.isEmpty());
    const QList<QJsonObject> field = AutomationClient::findAll(
        {form}, [](const QJsonObject &node) { return isClass(node, "profile_manager_impl::ProfileNameField"); });
    QCOMPARE(field.size(), 1);
    QVERIFY(m_hook.act("type", field.first(), {{"text", kCreatedName}}));
    const QJsonObject filled = waitForNode(
        [](const QJsonObject &node) {
            if (!isClass(node, "profile_manager_impl::CreateProfileDialog"))
                return false;
            const QList<QJsonObject> buttons = buttonsIn(node, "Create");
            return buttons.size() == 1 && buttons.first().value("enabled").toBool();
        },
        "an enabled Create button");
    QVERIFY(!filled.isEmpty());
    QVERIFY(m_hook.act("click", buttonsIn(filled, "Create").first()));

    // The new profile opens at once in a main window of its own, beside the first one.
    QVERIFY(!waitForProfileWindow(kCreatedName).isEmpty());
    dismissNewProfilesLogin();
    QTRY_COMPARE_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isMainWindow).size(), 2, kStateTimeout);
    QVERIFY(!waitForProfileWindow("default").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kCreatedName}), kStateTimeout);
    // With two profiles open, either may be closed.
    for (const QString &name : {QString("default"), kCreatedName}) {
        const QList<QJsonObject> rowSwitch = AutomationClient::findAll(
            {rowOf(m_hook.tree(), name)}, [](const QJsonObject &node) { return isClass(node, "MCheckBox"); });
        QCOMPARE(rowSwitch.size(), 1);
        QVERIFY2(rowSwitch.first().value("checked").toBool() && rowSwitch.first().value("enabled").toBool(),
                 qPrintable(name));
    }
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(home), (QMap<QString, QString>{{"default", "true"}, {kCreatedName, "true"}}),
                              kStateTimeout);
    // The first window's session went on undisturbed.
    QVERIFY(m_session->isLoggedIn());
    shoot("13b-new-profile-window");
}

void tst_ConsoleEndToEnd::renamedProfileReopensItsWindow()
{
    const QJsonObject before = waitForProfileWindow(kCreatedName);
    QVERIFY(!before.isEmpty());
    const QJsonObject row = rowOf(m_hook.tree(), kCreatedName);
    QVERIFY(!row.isEmpty());
    QVERIFY(m_hook.act("contextMenu", row));
    // The menu names the profile it is for.
    QVERIFY(!waitForNode(
                 [](const QJsonObject &node) {
                     return isClass(node, "profile_manager_impl::ProfileItemContextMenu")
                            && AutomationClient::allText(node).contains(kCreatedName + " - Profile");
                 },
                 "the row's menu")
                 .isEmpty());
    const QJsonObject rename = menuRow(m_hook.tree(), "Rename Profile");
    QVERIFY(!rename.isEmpty());
    QVERIFY(m_hook.act("click", rename));

    const QJsonObject form = waitForNode(
        [](const QJsonObject &node) { return isClass(node, "profile_manager_impl::RenameProfileDialog"); },
        "the rename form");
    QVERIFY(!form.isEmpty());
    const QList<QJsonObject> field = AutomationClient::findAll(
        {form}, [](const QJsonObject &node) { return isClass(node, "profile_manager_impl::ProfileNameField"); });
    QCOMPARE(field.size(), 1);
    QCOMPARE(field.first().value("text").toString(), kCreatedName);
    QVERIFY(m_hook.act("type", field.first(), {{"text", kRenamedName}}));
    const QJsonObject filled = waitForNode(
        [](const QJsonObject &node) {
            if (!isClass(node, "profile_manager_impl::RenameProfileDialog"))
                return false;
            const QList<QJsonObject> buttons = buttonsIn(node, "Rename");
            return buttons.size() == 1 && buttons.first().value("enabled").toBool();
        },
        "an enabled Rename button");
    QVERIFY(!filled.isEmpty());
    const qsizetype logBefore = m_hook.log().size();
    QVERIFY(m_hook.act("click", buttonsIn(filled, "Rename").first()));

    // The window under the old name goes and one under the new name opens.
    const QJsonObject after = waitForProfileWindow(kRenamedName);
    QVERIFY(!after.isEmpty());
    QVERIFY(after.value("id") != before.value("id"));
    dismissNewProfilesLogin();
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                                 return isMainWindowOf(node, kCreatedName);
                             }).isEmpty(),
                             kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isMainWindow).size(), 2, kStateTimeout);
    const QStringList shownSince = m_hook.log().mid(logBefore).filter(QRegularExpression("^shown main_window_impl::MainWindowImpl "));
    QVERIFY2(!shownSince.isEmpty(), qPrintable(m_hook.log().mid(logBefore).join(" | ")));
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kRenamedName}), kStateTimeout);
    const QString home = m_dir->path() + "/home";
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(home), (QMap<QString, QString>{{"default", "true"}, {kRenamedName, "true"}}),
                              kStateTimeout);
    QVERIFY(m_session->isLoggedIn());
    shoot("13c-renamed");
}

void tst_ConsoleEndToEnd::profileSwitchClosesItsWindow()
{
    const QList<QJsonObject> rowSwitch = AutomationClient::findAll(
        {rowOf(m_hook.tree(), kRenamedName)}, [](const QJsonObject &node) { return isClass(node, "MCheckBox"); });
    QCOMPARE(rowSwitch.size(), 1);
    QVERIFY(m_hook.act("click", rowSwitch.first()));

    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), [](const QJsonObject &node) {
                                 return isMainWindowOf(node, kRenamedName);
                             }).isEmpty(),
                             kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kRenamedName + " - Closed"}),
                              kStateTimeout);
    QVERIFY2(!mainWindow().isEmpty(), "not exactly one main window");
    QVERIFY(isMainWindowOf(mainWindow(), "default"));
    // The remaining open profile cannot be closed now.
    const QList<QJsonObject> defaultSwitch = AutomationClient::findAll(
        {rowOf(m_hook.tree(), "default")}, [](const QJsonObject &node) { return isClass(node, "MCheckBox"); });
    QCOMPARE(defaultSwitch.size(), 1);
    QVERIFY(!defaultSwitch.first().value("enabled").toBool());
    const QString home = m_dir->path() + "/home";
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(home),
                              (QMap<QString, QString>{{"default", "true"}, {kRenamedName, "false"}}), kStateTimeout);
}

void tst_ConsoleEndToEnd::deletedProfileLeavesTheList()
{
    QVERIFY(m_hook.act("contextMenu", rowOf(m_hook.tree(), kRenamedName)));
    QVERIFY(!waitForNode([](const QJsonObject &node) { return isClass(node, "profile_manager_impl::ProfileItemContextMenu"); },
                         "the row's menu")
                 .isEmpty());
    const QJsonObject remove = menuRow(m_hook.tree(), "Delete Profile");
    QVERIFY(!remove.isEmpty());
    QVERIFY(m_hook.act("click", remove));
    const QJsonObject box = waitForNode(
        [](const QJsonObject &node) { return isClass(node, "profile_manager_impl::DeleteProfileConfirmationBox"); },
        "the delete confirmation");
    QVERIFY(!box.isEmpty());
    QVERIFY2(AutomationClient::allText(box).contains("will be deleted along with all its settings"),
             qPrintable(AutomationClient::allText(box)));
    const QList<QJsonObject> confirm = AutomationClient::findAll(
        {box}, [](const QJsonObject &node) { return isClass(node, "ActionWidget") && AutomationClient::allText(node) == "Delete"; });
    QCOMPARE(confirm.size(), 1);
    QVERIFY(confirm.first().value("enabled").toBool());
    QVERIFY(m_hook.act("click", confirm.first()));

    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), QStringList{"default"}, kStateTimeout);
    const QString home = m_dir->path() + "/home";
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(home), (QMap<QString, QString>{{"default", "true"}}), kStateTimeout);
    QVERIFY2(!mainWindow().isEmpty(), "not exactly one main window");
    QVERIFY(m_session->isLoggedIn());
    shoot("13d-deleted");

    const QJsonObject profiles = waitForNode(isProfilesWindow, "the profiles window");
    QVERIFY(m_hook.act("close", profiles));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isProfilesWindow).isEmpty(), kStateTimeout);
}
