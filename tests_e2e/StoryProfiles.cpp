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

AutomationClient::NodePredicate ofClass(const QString &className)
{
    return [className](const QJsonObject &node) { return isClass(node, className); };
}

// The one node of the list, or an empty one.
QJsonObject only(const QList<QJsonObject> &nodes)
{
    return nodes.size() == 1 ? nodes.first() : QJsonObject();
}

bool isProfilesWindow(const QJsonObject &node)
{
    return node.contains("title") && isClass(node, "profile_manager_impl::ProfilesDialog");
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

int mainWindowCount(const QJsonArray &tree)
{
    return int(AutomationClient::findAll(tree, isMainWindow).size());
}

bool hasMainWindowOf(const QJsonArray &tree, const QString &name)
{
    return !AutomationClient::findAll(tree, [&](const QJsonObject &node) { return isMainWindowOf(node, name); })
                .isEmpty();
}

// The name line of a row of the profile list ("<name>" or "<name> - Closed").
QString rowTitle(const QJsonObject &row)
{
    const QList<QJsonObject> labels = AutomationClient::findAll(
        {row}, [](const QJsonObject &node) { return node.value("cppClass") == "MLabel"; });
    return labels.isEmpty() ? QString() : labels.first().value("text").toString();
}

// The rows of the profiles window, top to bottom.
QStringList rowTitles(const QJsonArray &tree)
{
    QStringList titles;
    const QJsonObject window = only(AutomationClient::findAll(tree, isProfilesWindow));
    const auto isRow = ofClass("profile_manager_impl::ProfileItemWidget");
    for (const QJsonObject &row : AutomationClient::findAll({window}, isRow))
        titles.append(rowTitle(row));
    return titles;
}

QJsonObject rowOf(const QJsonArray &tree, const QString &name)
{
    for (const QJsonObject &row : AutomationClient::findAll(tree, ofClass("profile_manager_impl::ProfileItemWidget"))) {
        const QString title = rowTitle(row);
        if (title == name || title.startsWith(name + " - "))
            return row;
    }
    return QJsonObject();
}

// The switch that opens and closes the profile's window.
QJsonObject switchOf(const QJsonArray &tree, const QString &name)
{
    return only(AutomationClient::findAll({rowOf(tree, name)}, ofClass("MCheckBox")));
}

// An action row of the kit's menus and boxes among nodes.
QJsonObject actionRow(const QJsonArray &nodes, const QString &text)
{
    return only(AutomationClient::findAll(nodes, [&](const QJsonObject &node) {
        return isClass(node, "ActionWidget") && AutomationClient::allText(node) == text;
    }));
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
    const QJsonObject cancel = only(buttonsIn(dialog, "Cancel"));
    QVERIFY(!cancel.isEmpty());
    QVERIFY(m_hook.act("click", cancel));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isLoginDialog).isEmpty(), kStateTimeout);
}

void tst_ConsoleEndToEnd::submitProfileNameForm(const QString &formClass, const QString &name,
                                                const QString &buttonText)
{
    const QJsonObject form = waitForNode(ofClass(formClass), "the form " + formClass);
    const auto isField = ofClass("profile_manager_impl::ProfileNameField");
    const QJsonObject field = only(AutomationClient::findAll({form}, isField));
    QVERIFY(!field.isEmpty());
    QVERIFY(m_hook.act("type", field, {{"text", name}}));
    // A valid name enables the form's button.
    const QJsonObject filled = waitForNode(
        [&](const QJsonObject &node) {
            if (!isClass(node, formClass))
                return false;
            const QJsonObject button = only(buttonsIn(node, buttonText));
            return button.value("enabled").toBool()
                && only(AutomationClient::findAll({node}, isField)).value("text") == name;
        },
        "an enabled " + buttonText + " button");
    QVERIFY(!filled.isEmpty());
    QVERIFY(m_hook.act("click", only(buttonsIn(filled, buttonText))));
}

void tst_ConsoleEndToEnd::chooseFromProfileMenu(const QString &name, const QString &item)
{
    QVERIFY(m_hook.act("contextMenu", rowOf(m_hook.tree(), name)));
    // The row's menu names the profile it is for.
    const QJsonObject menu = waitForNode(
        [&](const QJsonObject &node) {
            return isClass(node, "profile_manager_impl::ProfileItemContextMenu")
                && AutomationClient::allText(node).contains(name + " - Profile");
        },
        "the menu of the profile " + name);
    const QJsonObject row = actionRow({menu}, item);
    QVERIFY2(!row.isEmpty(), qPrintable(AutomationClient::allText(menu)));
    QVERIFY(m_hook.act("click", row));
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
    const QJsonObject defaultSwitch = switchOf(m_hook.tree(), "default");
    QVERIFY(defaultSwitch.value("checked").toBool());
    QVERIFY(!defaultSwitch.value("enabled").toBool());
    shoot("13a-profiles");

    const QJsonObject create = only(buttonsIn(profiles, "Create a New Profile"));
    QVERIFY(!create.isEmpty());
    QVERIFY(m_hook.act("click", create));
    submitProfileNameForm("profile_manager_impl::CreateProfileDialog", kCreatedName, "Create");
    if (QTest::currentTestFailed())
        return;

    // The new profile opens at once in a main window of its own, beside the first one.
    QVERIFY(!waitForProfileWindow(kCreatedName).isEmpty());
    dismissNewProfilesLogin();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(mainWindowCount(m_hook.tree()), 2, kStateTimeout);
    QVERIFY(hasMainWindowOf(m_hook.tree(), "default"));
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kCreatedName}), kStateTimeout);
    // With two profiles open, either may be closed.
    for (const QString &name : {QString("default"), kCreatedName}) {
        const QJsonObject rowSwitch = switchOf(m_hook.tree(), name);
        QVERIFY2(rowSwitch.value("checked").toBool() && rowSwitch.value("enabled").toBool(), qPrintable(name));
    }
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(home),
                              (QMap<QString, QString>{{"default", "true"}, {kCreatedName, "true"}}), kStateTimeout);
    // The first window's session went on undisturbed.
    QVERIFY(m_session->isLoggedIn());
    shoot("13b-new-profile-window");
}

void tst_ConsoleEndToEnd::renamedProfileReopensItsWindow()
{
    const QJsonObject before = waitForProfileWindow(kCreatedName);
    QVERIFY(!before.isEmpty());
    chooseFromProfileMenu(kCreatedName, "Rename Profile");
    if (QTest::currentTestFailed())
        return;
    // The form starts from the present name.
    const QJsonObject form = waitForNode(ofClass("profile_manager_impl::RenameProfileDialog"), "the rename form");
    QCOMPARE(only(AutomationClient::findAll({form}, ofClass("profile_manager_impl::ProfileNameField")))
                 .value("text")
                 .toString(),
             kCreatedName);
    const qsizetype logBefore = m_hook.log().size();
    submitProfileNameForm("profile_manager_impl::RenameProfileDialog", kRenamedName, "Rename");
    if (QTest::currentTestFailed())
        return;

    // The window under the old name goes and a new one under the new name opens.
    const QJsonObject after = waitForProfileWindow(kRenamedName);
    QVERIFY(!after.isEmpty());
    QVERIFY(after.value("id") != before.value("id"));
    dismissNewProfilesLogin();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!hasMainWindowOf(m_hook.tree(), kCreatedName), kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(mainWindowCount(m_hook.tree()), 2, kStateTimeout);
    const QStringList log = m_hook.log().mid(logBefore);
    QVERIFY2(!log.filter(QRegularExpression("^shown main_window_impl::MainWindowImpl ")).isEmpty(),
             qPrintable(log.join(" | ")));
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kRenamedName}), kStateTimeout);
    // Nothing is left in the store under the old name: the old window's
    // state would bring it back as a profile of its own at the next start.
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(m_dir->path() + "/home"),
                              (QMap<QString, QString>{{"default", "true"}, {kRenamedName, "true"}}), kStateTimeout);
    QVERIFY(m_session->isLoggedIn());
    shoot("13c-renamed");
}

void tst_ConsoleEndToEnd::profileSwitchClosesItsWindow()
{
    const QJsonObject rowSwitch = switchOf(m_hook.tree(), kRenamedName);
    QVERIFY(rowSwitch.value("checked").toBool());
    QVERIFY(m_hook.act("click", rowSwitch));

    QTRY_VERIFY_WITH_TIMEOUT(!hasMainWindowOf(m_hook.tree(), kRenamedName), kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), (QStringList{"default", kRenamedName + " - Closed"}),
                              kStateTimeout);
    QVERIFY(!switchOf(m_hook.tree(), kRenamedName).value("checked").toBool());
    QVERIFY2(!mainWindow().isEmpty(), "not exactly one main window");
    QVERIFY(isMainWindowOf(mainWindow(), "default"));
    // The remaining open profile cannot be closed now.
    QVERIFY(!switchOf(m_hook.tree(), "default").value("enabled").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(m_dir->path() + "/home"),
                              (QMap<QString, QString>{{"default", "true"}, {kRenamedName, "false"}}), kStateTimeout);
    shoot("13c-switched-off");
}

void tst_ConsoleEndToEnd::deletedProfileLeavesTheList()
{
    chooseFromProfileMenu(kRenamedName, "Delete Profile");
    if (QTest::currentTestFailed())
        return;
    const QJsonObject box =
        waitForNode(ofClass("profile_manager_impl::DeleteProfileConfirmationBox"), "the delete confirmation");
    QVERIFY2(AutomationClient::allText(box).contains("will be deleted along with all its settings"),
             qPrintable(AutomationClient::allText(box)));
    const QJsonObject confirm = actionRow({box}, "Delete");
    QVERIFY(confirm.value("enabled").toBool());
    QVERIFY(m_hook.act("click", confirm));

    QTRY_COMPARE_WITH_TIMEOUT(rowTitles(m_hook.tree()), QStringList{"default"}, kStateTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(storedProfiles(m_dir->path() + "/home"), (QMap<QString, QString>{{"default", "true"}}),
                              kStateTimeout);
    QVERIFY2(!mainWindow().isEmpty(), "not exactly one main window");
    QVERIFY(m_session->isLoggedIn());
    shoot("13d-deleted");

    QVERIFY(m_hook.act("close", only(AutomationClient::findAll(m_hook.tree(), isProfilesWindow))));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isProfilesWindow).isEmpty(), kStateTimeout);
}
