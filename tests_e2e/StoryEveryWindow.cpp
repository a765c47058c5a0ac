/*
 * Opens the program's windows one after another in the light and then the dark palette, saves a
 * picture of each and checks it. chooseInOptions sets the palette, shootEveryWindow runs the four
 * groups of windows, and grabWindow stores and judges each picture. The light run has to come
 * first, because the dark run compares its pictures with the light files on disk. m_darkPalette
 * carries the current palette to the file names and checks, so it is set after the options have
 * been changed and before any picture is taken.
 */
#include "ConsoleEndToEnd.h"
#include "OptionsDriver.h"

#include <QImage>
#include <QSet>

namespace story_every_window {

// What a grabbed window's PNG shows.
struct Picture
{
    // In the picture's own pixels, which grabWindow compares with the window's size times its
    // pixel ratio.
    QSize size;
    qsizetype colors = 0;
    // From 0 (all black) to 1 (all white).
    double meanLightness = 0;
};

Picture pictureIn(const QString &path)
{
    QImage image(path);
    // A file that cannot be read yields size 0 x 0, no colours and lightness 0, which grabWindow
    // rejects.
    Picture picture{image.size(), 0, 0};
    if (image.isNull())
        return picture;
    // The loop below reads each line as an array of 32-bit QRgb values, so the image needs a
    // 32-bit format first. This one also has a fixed alpha, so transparency cannot make two equal
    // colours count as different.
    image = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colors;
    double lightness = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            colors.insert(line[x]);
            lightness += qGray(line[x]);
        }
    }
    picture.colors = colors.size();
    // Dividing by 255 and by the number of pixels gives the mean from 0 to 1. For 200 x 100 pixels
    // that all have grey value 51, the sum is 1020000, and 1020000 / 255 / 20000 = 0.2. The cast
    // to double keeps width times height from being an int product.
    picture.meanLightness = lightness / 255.0 / (double(image.width()) * image.height());
    return picture;
}

// How much darker, on average, a window is drawn in the dark palette than in the light one.
constexpr double kDarkerByAtLeast = 0.15;

bool isDark(const QColor &color)
{
    // An invalid colour counts as not dark, and so does a lightness of exactly 0.5.
    return color.isValid() && color.lightnessF() < 0.5;
}

AutomationClient::NodePredicate ofClass(const QString &className)
{
    // The name is captured by value, since the predicate outlives the argument. Either isClass or
    // an equal cppClass value is enough.
    return [className](const QJsonObject &node) {
        return isClass(node, className) || node.value("cppClass") == className;
    };
}

bool holds(const QJsonObject &node, const AutomationClient::NodePredicate &predicate)
{
    return !AutomationClient::findAll({node}, predicate).isEmpty();
}

// What closes the window or pane that shows a match: the docked or undocked
// pane around it, otherwise its top-level window.
QJsonObject closableOf(const QJsonArray &tree, const AutomationClient::NodePredicate &shown)
{
    // Panes are tried before windows, because a docked pane lies inside the main window, and
    // closing that instead would end more than the pane.
    const QList<QJsonObject> panes = AutomationClient::findAll(
        tree, [&](const QJsonObject &node) { return isClass(node, "ToolWidget") && holds(node, shown); });
    if (!panes.isEmpty())
        return panes.last();
    // The entries of the tree itself are the top-level windows; the first one that holds a match
    // is taken.
    for (const QJsonValue &window : tree) {
        if (holds(window.toObject(), shown))
            return window.toObject();
    }
    return QJsonObject();
}

// "Proxy Settings" -> "proxy-settings": a page's title as part of a file name.
QString fileNamePart(const QString &title)
{
    // A run of other characters gives a single dash, and none is put at the start: "Log & Trace
    // (All)" becomes "log-trace-all-" here.
    QString part;
    for (const QChar ch : title.toLower()) {
        if (ch.isLetterOrNumber())
            part.append(ch);
        else if (!part.isEmpty() && !part.endsWith('-'))
            part.append('-');
    }
    // Removes the dash left by closing punctuation, so the example ends as "log-trace-all".
    while (part.endsWith('-'))
        part.chop(1);
    return part;
}

// The view each button of the left tool bar shows, in the buttons' order.
struct WorkspaceView
{
    // Used in the picture's file name and in failure messages, not looked up in the program.
    QString name;
    QString className;
};

// The position in this list is the button's position in the tool bar. A button that is added or
// moved there needs the same change here, or the wrong view is waited for.
const QList<WorkspaceView> &workspaceViews()
{
    static const QList<WorkspaceView> views{{"chats-room-details", "side_bar_impl::RoomDetails"},
                                            {"team", "OperatorListView"},
                                            {"visitors", "VisitorListView"},
                                            {"location", "GeoLocationMapView"},
                                            {"events", "event_list_view_impl::EventListViewImpl"}};
    return views;
}

// A window opened by a menu action, and the widget that shows it.
struct ActionWindow
{
    // Part of the picture's file name; grabWindow also compares it with "log-viewer", so renaming
    // that entry changes which check applies.
    QString name;
    QString actionText;
    QString className;
    // Why the action may not be offered at this point of the story; empty
    // for actions always offered here.
    QString whenNotOffered;
};

} // namespace story_every_window

using namespace story_every_window;

// Leaves the diagnostic tools switched on and the light pictures on disk, both of which the dark
// run uses.
void tst_ConsoleEndToEnd::everyWindowInTheLightPalette()
{
    // The diagnostic tools bring the network diagnostics and the log viewer.
    chooseInOptions(false, true);
    // A failed QVERIFY in a helper only returns from that helper. Without this check the test
    // would go on with the options in an unknown state.
    if (QTest::currentTestFailed())
        return;
    m_darkPalette = false;
    shootEveryWindow();
}

void tst_ConsoleEndToEnd::everyWindowInTheDarkPalette()
{
    chooseInOptions(true, true);
    if (QTest::currentTestFailed())
        return;
    // Set only once the options are applied; from here on, grabWindow writes the dark files and
    // compares them with the light ones.
    m_darkPalette = true;
    shootEveryWindow();
    if (QTest::currentTestFailed())
        return;
    // Back to how the operator had it, for the chapters that follow.
    chooseInOptions(false, false);
}

// Goes through the options window once, setting the palette and the diagnostic tools together, and
// then waits until the main window shows both. The callers can therefore take pictures straight
// away.
void tst_ConsoleEndToEnd::chooseInOptions(bool dark, bool diagnosticTools)
{
    using namespace options_driver;
    const QString palette = dark ? QStringLiteral("Dark") : QStringLiteral("Light");
    QVERIFY(openOptions(m_hook));
    const QJsonObject choice =
        openOptionsPage(m_hook, "Palette", [&](const QJsonObject &node) { return isCheckBox(node, palette); });
    QVERIFY(!choice.isEmpty());
    QVERIFY(m_hook.act("setChecked", choice, {{"checked", true}}));
    QVERIFY(!shownNode(m_hook, checkBoxShown(palette, true)).isEmpty());
    // The other palette has to be switched off as well, which shows that the two choices exclude
    // each other.
    QVERIFY(!shownNode(m_hook, checkBoxShown(dark ? "Light" : "Dark", false)).isEmpty());
    // The box is recognised by how its text begins, so whatever follows in the label does not
    // matter.
    auto isToolsBox = [](const QJsonObject &node) {
        return isClass(node, "MCheckBox") && node.value("text").toString().startsWith("Enable diagnostic tools");
    };
    const QJsonObject tools = openOptionsPage(m_hook, "Diagnostics", isToolsBox);
    QVERIFY(!tools.isEmpty());
    QVERIFY(m_hook.act("setChecked", tools, {{"checked", diagnosticTools}}));
    QVERIFY(!shownNode(m_hook, [&](const QJsonObject &node) {
                 return isToolsBox(node) && node.value("checked").toBool() == diagnosticTools;
             }).isEmpty());
    QVERIFY(pressOptionsButton(m_hook, "Ok"));
    // The options have to be gone before the main window is examined, as Ok both applies and
    // closes.
    QVERIFY(waitUntil([&] { return AutomationClient::findAll(m_hook.tree(), isOptionsWidget).isEmpty(); }));

    // The main window is drawn in the chosen palette, and the diagnostic
    // tools' entries are there or gone.
    QTRY_COMPARE_WITH_TIMEOUT(
        isDark(QColor(m_hook.request({{"cmd", "colors"}, {"id", mainWindow().value("id")}})
                          .value("commonest")
                          .toString())),
        dark, kStateTimeout);
    // Tested through one of the entries that depend on the diagnostic tools; the window list in
    // shootToolWindows needs it enabled.
    QTRY_COMPARE_WITH_TIMEOUT(actionWithText("Open Log Viewer").value("enabled").toBool(), diagnosticTools,
                              kStateTimeout);
}

// The groups run one after another and each closes what it opened. A failure ends the sequence, so
// that a leftover window does not cause further misleading failures.
void tst_ConsoleEndToEnd::shootEveryWindow()
{
    shootMainWindowViews();
    if (QTest::currentTestFailed())
        return;
    shootOptionsPages();
    if (QTest::currentTestFailed())
        return;
    shootProfileWindows();
    if (QTest::currentTestFailed())
        return;
    shootToolWindows();
}

void tst_ConsoleEndToEnd::shootMainWindowViews()
{
    const QList<QJsonObject> bars = AutomationClient::findAll({mainWindow()}, ofClass("left_tool_bar_impl::TabButtonsWidget"));
    QCOMPARE(bars.size(), 1);
    const QJsonArray buttons = bars.first().value("children").toArray();
    // Buttons and views are paired by index, so the numbers have to agree before at() is used on
    // either list.
    QCOMPARE(buttons.size(), workspaceViews().size());
    // The room's view last: the story goes on there.
    for (int index : {1, 2, 3, 4, 0}) {
        // Index 0 is the room's view and comes last, so the left tool bar ends where the following
        // chapters expect it.
        const WorkspaceView &view = workspaceViews().at(index);
        QVERIFY(m_hook.act("click", buttons.at(index).toObject()));
        const QJsonObject shown = waitForNode(ofClass(view.className), "the view " + view.name);
        QVERIFY(!shown.isEmpty());
        // The map draws its picture in the background: it is waited for in
        // the palette in force.
        if (view.name == "location")
            QTRY_COMPARE_WITH_TIMEOUT(isDark(QColor(m_hook.request({{"cmd", "colors"}, {"id", shown.value("id")}})
                                                        .value("commonest")
                                                        .toString())),
                                      m_darkPalette, kStateTimeout);
        // The picture is of the whole main window with the view in it, not of the view alone.
        QVERIFY2(grabWindow(mainWindow(), "main-" + view.name), qPrintable(view.name));
    }
}

void tst_ConsoleEndToEnd::shootOptionsPages()
{
    using namespace options_driver;
    QVERIFY(openOptions(m_hook));
    const QJsonObject options = shownNode(m_hook, isOptionsWidget);
    QVERIFY(!options.isEmpty());
    QStringList titles;
    // Titles are collected as text first, because the nodes in this snapshot may be out of date
    // after the first page change.
    for (const QJsonObject &tab : AutomationClient::findAll({options}, ofClass("options_widget_impl::OptionsPageTab")))
        titles.append(AutomationClient::allText(tab));
    // Guards the loop below: with an empty list it would take no pictures and still pass.
    QVERIFY2(titles.size() >= 10 && titles.contains("Palette") && titles.contains("Diagnostics"),
             qPrintable(titles.join(", ")));
    for (const QString &title : titles) {
        // The tab is looked up again for each page in a fresh tree. The exact comparison also
        // means that no page may have gained unsaved changes, which would put "* " before its
        // title.
        const QList<QJsonObject> tab = AutomationClient::findAll(m_hook.tree(), [&](const QJsonObject &node) {
            return isClass(node, "options_widget_impl::OptionsPageTab") && AutomationClient::allText(node) == title;
        });
        QCOMPARE(tab.size(), 1);
        QVERIFY(m_hook.act("click", tab.first()));
        // The pane's title names the page shown.
        const QJsonObject titled = waitForNode(
            [&](const QJsonObject &node) {
                // Window titles and label texts are reported under different keys. Joining them
                // lets one test cover both, for example "Palette - " at the start of either.
                return (node.value("text").toString() + node.value("title").toString()).startsWith(title + " - ");
            },
            "the options page " + title);
        QVERIFY(!titled.isEmpty());
        // The node grabbed is the one that carries the page title.
        QVERIFY2(grabWindow(titled, "options-" + fileNamePart(title)), qPrintable(title));
    }
    // Nothing was changed here, so the options are left through Cancel and the palette stays as
    // chosen.
    QVERIFY(pressOptionsButton(m_hook, "Cancel"));
    QVERIFY(waitUntil([&] { return AutomationClient::findAll(m_hook.tree(), isOptionsWidget).isEmpty(); }));
}

void tst_ConsoleEndToEnd::shootProfileWindows()
{
    // Kept as a predicate because it is used at both ends: to find the window and, last of all, to
    // wait until it is gone.
    const auto isProfiles = ofClass("profile_manager_impl::ProfilesDialog");
    QVERIFY(m_hook.act("trigger", enabledAction("Profile Manager")));
    const QJsonObject profiles = waitForNode(isProfiles, "the profiles window");
    QVERIFY(!profiles.isEmpty());
    // The default profile has to be listed, since the row menu used below belongs to a profile.
    QVERIFY(AutomationClient::allText(profiles).contains("default"));
    QVERIFY(grabWindow(profiles, "profiles"));

    const QList<QJsonObject> create = buttonsIn(profiles, "Create a New Profile");
    QCOMPARE(create.size(), 1);
    QVERIFY(m_hook.act("click", create.first()));
    const auto isCreate = ofClass("profile_manager_impl::CreateProfileDialog");
    QVERIFY(grabWindow(waitForNode(isCreate, "the new profile dialog"), "profiles-new"));
    // The node to close is worked out from a fresh tree, as the dialog's match may lie inside the
    // window or pane that has to be closed.
    QVERIFY(closeAndWait(closableOf(m_hook.tree(), isCreate), isCreate, "the new profile dialog"));

    // The profile's row offers renaming and deleting in its menu.
    auto openRowMenu = [&] {
        // Exactly one row is required, so there is no doubt which profile the menu belongs to.
        // Another profile would make this return false.
        const QList<QJsonObject> rows =
            AutomationClient::findAll(m_hook.tree(), ofClass("profile_manager_impl::ProfileItemWidget"));
        return rows.size() == 1 && m_hook.act("contextMenu", rows.first())
            && !waitForNode(ofClass("profile_manager_impl::ProfileItemContextMenu"), "the profile's menu").isEmpty();
    };
    // Looks in the current tree on each call, so the menu opened the second time is found and not
    // the first one.
    auto menuNode = [&](const QString &className) {
        const QList<QJsonObject> menus = AutomationClient::findAll(m_hook.tree(), ofClass(className));
        return menus.isEmpty() ? QJsonObject() : menus.first();
    };
    // The program's menus draw their entries as action widgets of their own.
    auto clickEntry = [&](const QString &menuClass, const QString &text) {
        // Takes any class as its container, which is why it also presses Cancel in the delete
        // confirmation below.
        const QList<QJsonObject> entries = AutomationClient::findAll({menuNode(menuClass)}, [&](const QJsonObject &node) {
            return isClass(node, "ActionWidget") && AutomationClient::allText(node) == text;
        });
        return entries.size() == 1 && m_hook.act("click", entries.first());
    };
    QVERIFY(openRowMenu());
    QVERIFY(grabWindow(menuNode("profile_manager_impl::ProfileItemContextMenu"), "profiles-row-menu"));
    QVERIFY(clickEntry("profile_manager_impl::ProfileItemContextMenu", "Rename Profile"));
    const auto isRename = ofClass("profile_manager_impl::RenameProfileDialog");
    QVERIFY(grabWindow(waitForNode(isRename, "the rename dialog"), "profiles-rename"));
    QVERIFY(closeAndWait(closableOf(m_hook.tree(), isRename), isRename, "the rename dialog"));

    // Opened again, since the second entry needs a menu of its own after the rename dialog.
    QVERIFY(openRowMenu());
    QVERIFY(clickEntry("profile_manager_impl::ProfileItemContextMenu", "Delete Profile"));
    const auto isDelete = ofClass("profile_manager_impl::DeleteProfileConfirmationBox");
    const QJsonObject confirmation = waitForNode(isDelete, "the delete confirmation");
    QVERIFY(!confirmation.isEmpty());
    QVERIFY(grabWindow(confirmation, "profiles-delete"));
    // Cancel leaves the profile in place; only the look of the confirmation is wanted here.
    QVERIFY(clickEntry("profile_manager_impl::DeleteProfileConfirmationBox", "Cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(AutomationClient::findAll(m_hook.tree(), isDelete).isEmpty(), kStateTimeout);
    // Closed last, because the dialogs above are all started from this window.
    QVERIFY(closeAndWait(waitForNode(isProfiles, "the profiles window"), isProfiles, "the profiles window"));
}

void tst_ConsoleEndToEnd::shootToolWindows()
{
    // Each row gives the file name, the exact text of the menu action, the class that shows the
    // window and, if needed, the reason for a missing action. A new window needs only a new row.
    static const QList<ActionWindow> windows{
        {"about", "About Quorvane Operator Console", "main_window_impl::AboutDialog", {}},
        {"error-report", "Send Error Report to Quorvane", "ErrorReportDialog", {}},
        {"file-transfer", "Files transfer manager", "files_transfer_dialog_impl::FilesTransferDialogImpl", {}},
        {"canned-responses", "Canned responses", "CannedResponsesDialog", {}},
        {"invitation", "Invite operator to current room", "operator_invitation_widget_impl::OperatorInvitationWidgetImpl",
         "every online operator is in the room already"},
        {"blocked-ips", "Blocked IPs", "AccessRestrictionsDialog", "the operator may not block visitors"},
        {"log-viewer", "Open Log Viewer", "LogViewerWindow", {}},
    };
    for (const ActionWindow &window : windows) {
        const QJsonObject action = enabledAction(window.actionText);
        // Only rows with a reason may be skipped. For the others, a missing or disabled action
        // fails the check below.
        if (action.isEmpty() && !window.whenNotOffered.isEmpty()) {
            // The window's pictures come from its component's own rendering test.
            qInfo().noquote() << "No" << window.name << "window here:" << window.whenNotOffered;
            continue;
        }
        QVERIFY2(!action.isEmpty(), qPrintable(window.actionText));
        QVERIFY(m_hook.act("trigger", action));
        const auto shown = ofClass(window.className);
        QVERIFY2(grabWindow(waitForNode(shown, window.name), window.name), qPrintable(window.name));
        // Each window is closed before the next is opened, so that no earlier one is left to cover
        // it or to match.
        QVERIFY(closeAndWait(closableOf(m_hook.tree(), shown), shown, window.name));
    }
}

// Saves a picture of the node and accepts it only if it has the window's full size, more than one
// colour and, in the dark palette, enough difference from the light picture. Each rejection writes
// its own warning, as the caller only learns true or false.
bool tst_ConsoleEndToEnd::grabWindow(const QJsonObject &node, const QString &name)
{
    // Lets callers pass the result of waitForNode directly: a window that never appeared gives
    // false here.
    if (node.isEmpty())
        return false;
    // Palette and name together form the file name, so the light picture is still there when its
    // dark counterpart is checked.
    const QString path = Screenshots::pngPath("e2e-window-" + name + (m_darkPalette ? "-dark" : "-light"));
    const QJsonObject answer = m_hook.request({{"cmd", "grab"}, {"id", node.value("id")}, {"path", path}});
    if (!answer.value("ok").toBool()) {
        qWarning().noquote() << "no picture of" << name << answer.value("error").toString();
        return false;
    }
    const double ratio = answer.value("devicePixelRatio").toDouble(1);
    // The hook reports the window's size before scaling, while the picture is in device pixels. At
    // a ratio of 1.25, a width of 801 gives 1001.25 and is rounded to 1001.
    const QSize window(qRound(answer.value("windowWidth").toInt() * ratio),
                       qRound(answer.value("windowHeight").toInt() * ratio));
    const Picture picture = pictureIn(path);
    // The second condition is needed because an unreadable picture and an answer without sizes are
    // both 0 x 0 and would otherwise count as equal.
    if (picture.size != window || window.isEmpty()) {
        qWarning() << "the picture of" << name << "is" << picture.size << "for a window of" << window;
        return false;
    }
    // A single colour means that nothing was drawn, even though the size is right.
    if (picture.colors < 2) {
        qWarning() << "the picture of" << name << "is a single colour";
        return false;
    }
    // Recoloured: the dark picture is darker than the light one of the same
    // window. The profiles window and the log viewer belong to no profile
    // and keep the program's own palette.
    if (m_darkPalette && !name.startsWith("profiles") && name != "log-viewer") {
        // If the light file is missing, its lightness reads as 0, no picture can be darker by the
        // margin, and the check fails. This is what ties the dark run to an earlier light run.
        const Picture light = pictureIn(Screenshots::pngPath("e2e-window-" + name + "-light"));
        // With a light picture at 0.90, the dark one may reach at most 0.75.
        if (picture.meanLightness > light.meanLightness - kDarkerByAtLeast) {
            qWarning() << "the picture of" << name << "is hardly darker in the dark palette:"
                       << picture.meanLightness << "against" << light.meanLightness;
            return false;
        }
    }
    return true;
}

// Closes one node but waits until nothing in the whole tree matches the predicate, so the two may
// differ: a pane is closed, and the widget inside it has to vanish.
bool tst_ConsoleEndToEnd::closeAndWait(const QJsonObject &node, const AutomationClient::NodePredicate &shown,
                                       const QString &what)
{
    if (node.isEmpty() || !m_hook.act("close", node))
        return false;
    const bool gone = QTest::qWaitFor(
        [&] {
            if (AutomationClient::findAll(m_hook.tree(), shown).isEmpty())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    // The state is recorded at the moment of failure, before the caller's check ends the test.
    if (!gone)
        dumpState(what + " did not close");
    return gone;
}

QJsonObject tst_ConsoleEndToEnd::enabledAction(const QString &text)
{
    // The actions are requested anew on each call, because whether one is enabled changes with the
    // room and the options.
    for (const QJsonValue &action : m_hook.actions()) {
        if (action.toObject().value("text") == text && action.toObject().value("enabled").toBool())
            return action.toObject();
    }
    // A missing action and a disabled one look the same to the caller, which is what
    // shootToolWindows relies on when it skips a window.
    return QJsonObject();
}
