/*
 * Checks the profiles window against the store in both directions. Tests change the store through
 * config() and read the window back as strings, while switches and menu entries worked in the
 * window must show up in the store or in the calls that the fixture records. A change of state or
 * login refreshes the rows in place, but creating, renaming or deleting a profile replaces them,
 * so row pointers must be fetched again after that. Replaced rows are deleted through the event
 * loop.
 */
#include "ProfileManagerFixture.h"
#include "ProfileManagerViews.h"

#include "profile_manager/ProfileManager.h"
#include "profile_manager/impl/LoginInfoLabel.h"
#include "profile_manager/impl/ProfileItemContextMenu.h"
#include "profile_manager/impl/ProfileItemWidget.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfilesDialog.h"

#include "qtaux_mstyle/MStyle.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "options_gui_kit/OptionsAction.h"

#include "OcTest.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace profile_manager_impl;

// The profiles window: its rows in the store's order and their states, how
// the list follows the store, a row's menu and the header's separator.
class TestProfilesDialog : public QObject
{
    Q_OBJECT

private:
    // The windows work on this fixture's needs by pointer. The tests keep their windows local, so
    // these are gone before cleanup() releases the store.
    std::unique_ptr<ProfileStoreFixture> m_store;

    ApplicationConfig* config() const { return m_store->config(); }

    // Each row as "name|login|switch on/off|enabled/disabled|tool tip|contrast".
    static QStringList rowStates(ProfilesDialog* dialog)
    {
        QStringList states;
        // An empty login leaves two bars side by side. The contrast level is 0 for an open profile
        // and 1 for a closed one, so a closed "b" without a login reads "b -
        // Closed||off|enabled|Open|1".
        for (ProfileItemWidget* row : dialog->profileListWidget()->rows()) {
            states.append(QStringList({row->nameLabel()->text(), row->loginInfoLabel()->text(),
                                       row->activeSwitch()->isChecked() ? "on" : "off",
                                       row->activeSwitch()->isEnabled() ? "enabled" : "disabled",
                                       row->activeSwitch()->toolTip(),
                                       QString::number(row->nameLabel()->textContrastLevel())})
                              .join(QLatin1Char('|')));
        }
        return states;
    }

    // A row's menu entries as "text" or "text (disabled)".
    static QStringList menuRows(ProfileItemWidget* row)
    {
        row->showContextMenu();
        // Null if a menu from an earlier step is still open. The empty list returned then fails
        // the caller's comparison.
        ProfileItemContextMenu* menu = theOnly<ProfileItemContextMenu>();
        QStringList rows;
        if (menu == nullptr)
            return rows;
        for (QAction* action : menu->actions())
            rows.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        // Must go before the next menu is opened, since theOnly() finds nothing when there are
        // two.
        delete menu;
        return rows;
    }

    void saveLogin(const QString& profileName, const QString& login)
    {
        FixtureLoginSection section;
        section.m_login = login;
        // The profile must exist, because findProfile() gives null for an unknown name.
        section.saveTo(config()->findProfile(profileName));
    }

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    void init() { m_store = std::make_unique<ProfileStoreFixture>(); }
    void cleanup()
    {
        // Deferred deletions and updates run while the store is still there.
        QTest::qWait(0);
        m_store.reset();
    }

    void rowsShowTheProfilesInStoreOrder()
    {
        // "b" is made before "a", so that the order of the store differs from the alphabetical
        // one.
        config()->createProfile(QStringLiteral("b"));
        config()->createProfile(QStringLiteral("a"));
        config()->findProfile(QStringLiteral("b"))->setActive(false);
        saveLogin(QStringLiteral("a"), QStringLiteral("acme - anna"));
        // Updates that the setup has left to the event loop are done before the window is built.
        QTest::qWait(0);
        ProfileManager manager(&m_store->needs, nullptr);
        // Made without a parent, the window belongs to the caller, here to the unique_ptr.
        std::unique_ptr<QWidget> window(manager.createProfilesDialog(nullptr));
        auto* dialog = qobject_cast<ProfilesDialog*>(window.get());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Profiles - ") + QGuiApplication::applicationDisplayName());
        QCOMPARE(dialog->createProfileButton()->text(), QStringLiteral("Create a New Profile"));
        QCOMPARE(rowStates(dialog), QStringList({QStringLiteral("default||on|enabled|Close|0"), QStringLiteral("b - Closed||off|enabled|Open|1"), QStringLiteral("a|acme - anna|on|enabled|Close|0")}));

        // Closing "a" leaves "default" the only open profile: its switch locks.
        const QList<ProfileItemWidget*> rows = dialog->profileListWidget()->rows();
        // Row 2 is "a", after "default" and "b". The switch acts on the store at once, so the
        // checks below need no wait.
        rows[2]->activeSwitch()->setChecked(false);
        QVERIFY(!config()->findProfile(QStringLiteral("a"))->isActive());
        QCOMPARE(rowStates(dialog), QStringList({QStringLiteral("default||on|disabled|Close|0"), QStringLiteral("b - Closed||off|enabled|Open|1"), QStringLiteral("a - Closed|acme - anna|off|enabled|Open|1")}));
        // Refreshed in place, not rebuilt; the login line follows a save.
        const int loginReads = m_store->needs.loginInfoCount;
        saveLogin(QStringLiteral("b"), QStringLiteral("beta - bob"));
        QTRY_COMPARE(rows[1]->loginInfoLabel()->text(), QStringLiteral("beta - bob"));
        // One save costs a single login read: the two other rows are not asked again.
        QCOMPARE(m_store->needs.loginInfoCount, loginReads + 1);
        // The same pointers in the same order prove that no row was replaced.
        QCOMPARE(dialog->profileListWidget()->rows(), rows);
    }

    void listRebuildsOnCreateDeleteAndRename()
    {
        config()->createProfile(QStringLiteral("b"));
        ProfilesDialog dialog(&m_store->needs, nullptr);
        QPointer<ProfileItemWidget> oldRow = dialog.profileListWidget()->rows().first();
        // Asks for the rows anew on each call, since a rebuild replaces the widgets and kept
        // pointers would dangle.
        auto names = [&dialog] {
            QStringList names;
            for (ProfileItemWidget* row : dialog.profileListWidget()->rows())
                names.append(row->profileName());
            return names;
        };
        config()->createProfile(QStringLiteral("c"));
        QCOMPARE(names(), QStringList({QStringLiteral("default"), QStringLiteral("b"), QStringLiteral("c")}));
        // A replaced row is hidden at once but deleted only later, so code still running on it
        // does not lose its object.
        QVERIFY(oldRow && oldRow->isHidden());
        QTRY_VERIFY(oldRow.isNull());

        QVERIFY(config()->renameProfile(QStringLiteral("b"), QStringLiteral("B2")));
        // The renamed profile keeps its place in the middle; a row removed and added again would
        // stand last.
        QCOMPARE(names(), QStringList({QStringLiteral("default"), QStringLiteral("B2"), QStringLiteral("c")}));
        QVERIFY(config()->deleteProfile(QStringLiteral("default")));
        QCOMPARE(names(), QStringList({QStringLiteral("B2"), QStringLiteral("c")}));
    }

    void rowMenuEntriesFollowTheProfile()
    {
        ProfilesDialog dialog(&m_store->needs, nullptr);
        dialog.show();
        // The expected text is read from a throwaway action, so the test does not depend on its
        // wording.
        const QString options = OptionsAction(QStringLiteral("x"), nullptr).text();
        ProfileItemWidget* only = dialog.profileListWidget()->rows().first();
        // The only open profile cannot be closed, but Delete stays enabled here: whether deletion
        // is allowed is settled in the confirmation box.
        QCOMPARE(menuRows(only), QStringList({options, QStringLiteral("Close (disabled)"), QStringLiteral("Show profile window"), QStringLiteral("Rename Profile"), QStringLiteral("Delete Profile")}));

        // A new profile starts out open, so it has to be closed to get the other form of the menu.
        config()->createProfile(QStringLiteral("b"))->setActive(false);
        ProfileItemWidget* closed = dialog.profileListWidget()->rows().last();
        QCOMPARE(menuRows(closed), QStringList({options, QStringLiteral("Open"), QStringLiteral("Show profile window (disabled)"), QStringLiteral("Rename Profile"), QStringLiteral("Delete Profile")}));
        // A click on an inactive row opens its menu; on an active one the
        // host opens it at the cursor.
        closed->onClicked();
        QVERIFY(theOnly<ProfileItemContextMenu>() != nullptr);
        delete theOnly<ProfileItemContextMenu>();
        dialog.profileListWidget()->rows().first()->onClicked();
        // One recorded call shows that the click on the closed row did not reach the host.
        QCOMPARE(m_store->needs.calls, QStringList({QStringLiteral("menuAtCursor")}));

        // "Open" opens; "Show profile window" asks the host.
        closed->showContextMenu();
        // The entries are counted from 0: Options, then Open or Close, then Show profile window.
        theOnly<ProfileItemContextMenu>()->actions().at(1)->trigger();
        QVERIFY(config()->findProfile(QStringLiteral("b"))->isActive());
        // The chosen menu deletes itself later. It must be gone before the next one opens, or
        // theOnly() would find two and give null.
        QTRY_COMPARE(countOf<ProfileItemContextMenu>(), 0);
        closed = dialog.profileListWidget()->rows().last();
        closed->showContextMenu();
        theOnly<ProfileItemContextMenu>()->actions().at(2)->trigger();
        QCOMPARE(m_store->needs.calls.last(), QStringLiteral("show:b"));
    }

    // The menu of the row "b" (open, beside the open default profile) stays
    // open while the profile changes elsewhere; the entry chosen then acts
    // on the profile as it is by then.
    void aMenuEntryActsOnTheProfileAsItIsWhenChosen_data()
    {
        // "entry" is the index in the menu, "names" the profiles expected afterwards and "calls"
        // what the host may have been asked. The lists of calls are empty because each of these
        // entries must do nothing by then.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("calls");
        const QStringList renamed{QStringLiteral("default"), QStringLiteral("c")};
        QTest::newRow("Close after a rename") << "rename" << 1 << renamed << QStringList();
        QTest::newRow("Options after a rename") << "rename" << 0 << renamed << QStringList();
        QTest::newRow("Show profile window after a rename") << "rename" << 2 << renamed << QStringList();
        // Closing "b" as well would leave no open profile, so the entry must leave it open
        // although it was enabled when the menu appeared.
        QTest::newRow("Close after the other open profile closed")
            << "close default" << 1 << QStringList({QStringLiteral("default (closed)"), QStringLiteral("b")})
            << QStringList();
    }

    void aMenuEntryActsOnTheProfileAsItIsWhenChosen()
    {
        QFETCH(QString, change);
        QFETCH(int, entry);
        QFETCH(QStringList, names);
        QFETCH(QStringList, calls);
        config()->createProfile(QStringLiteral("b"));
        ProfilesDialog dialog(&m_store->needs, nullptr);
        dialog.show();
        dialog.profileListWidget()->rows().last()->showContextMenu();
        QPointer<ProfileItemContextMenu> menu = theOnly<ProfileItemContextMenu>();
        QVERIFY(menu);
        // The entry is on offer when the menu opens, so a refusal further down is decided at the
        // moment of choice.
        QVERIFY(menu->actions().at(entry)->isEnabled());
        // Options are requested through a signal of the config and not through the host's calls,
        // so they need a watch of their own.
        QSignalSpy optionsAsked(config(), &ApplicationConfig::showOptionsWidgetRequested);

        if (change == QLatin1String("rename"))
            QVERIFY(config()->renameProfile(QStringLiteral("b"), QStringLiteral("c")));
        else
            config()->findProfile(QStringLiteral("default"))->setActive(false);
        // Chosen before the rebuilt list has taken the old row and its menu away.
        QVERIFY(menu);
        menu->actions().at(entry)->trigger();

        QCOMPARE(m_store->names(), names);
        QCOMPARE(m_store->needs.calls, calls);
        QCOMPARE(optionsAsked.count(), 0);
        // Acting under the old name could write settings for a profile that no longer exists, so
        // its group must hold no keys.
        if (change == QLatin1String("rename"))
            QCOMPARE(m_store->store().keys(QStringLiteral("profile/b")), QStringList());
        delete menu;
    }

    void separatorLiesJustAboveTheList_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("above");
        // Both rows describe a line two device pixels thick: 2.0 times ratio 1 and 1.0 times ratio
        // 2. It lies as far above the list as it is thick.
        QTest::newRow("ratio 1") << 1.0 << 2.0 << 2;
        QTest::newRow("ratio 2") << 2.0 << 1.0 << 1;
    }

    void separatorLiesJustAboveTheList()
    {
        QFETCH(double, ratio);
        QFETCH(double, width);
        QFETCH(int, above);
        ProfilesDialog dialog(&m_store->needs, nullptr);
        dialog.resize(400, 400);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        double penWidth = 0;
        // The ratio is passed in, so both cases can be checked on whatever screen runs the test.
        // The pen width comes back through the pointer.
        const QLineF line = dialog.separatorLine(ratio, &penWidth);
        QCOMPARE(penWidth, width);
        const QRect area = dialog.scrollArea()->geometry();
        QCOMPARE(line.y1(), double(area.top() - above));
        QCOMPARE(line.y2(), line.y1());
        QCOMPARE(line.x1(), double(area.left()));
        // QRect::right() is left + width - 1, the last column inside. A list at 0 with a width of
        // 400 has right() 399, and the line must run to its edge at 400.
        QCOMPARE(line.x2(), double(area.right() + 1));
    }

    void heightStaysCappedAndTheListScrolls()
    {
        // With the default profile this makes 41 rows, more than fit into the height of 640.
        for (int i = 0; i < 40; ++i)
            config()->createProfile(QStringLiteral("p%1").arg(i));
        ProfilesDialog dialog(&m_store->needs, nullptr);
        QCOMPARE(dialog.sizeHint(), QSize(480, 640));
        QVERIFY(dialog.profileListWidget()->sizeHint().height() > 640);

        // The shown window keeps that height, and a smaller one, instead of
        // growing to the whole list; the list scrolls inside it.
        dialog.resize(dialog.sizeHint());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.height(), 640);
        // A maximum above 0 means that the content is taller than the visible part. The range
        // follows the layout, so it is awaited.
        QTRY_VERIFY(dialog.scrollArea()->verticalScrollBar()->maximum() > 0);
        dialog.resize(480, 300);
        QCOMPARE(dialog.height(), 300);
        ProfileListWidget* list = dialog.profileListWidget();
        // The list keeps its full height in the smaller window; just the visible part of it
        // shrinks.
        QCOMPARE(list->height(), list->sizeHint().height());

        // A rebuild of the shown list shows every new row and keeps the
        // scrolled place.
        QScrollBar* scrollBar = dialog.scrollArea()->verticalScrollBar();
        // The middle is chosen so that a jump to either end during the rebuild would be noticed.
        scrollBar->setValue(scrollBar->maximum() / 2);
        const int scrolledTo = scrollBar->value();
        config()->createProfile(QStringLiteral("late"));
        // Waits for the layout to take in the added row before the rows and the scrolled place are
        // checked.
        QTRY_COMPARE(list->height(), list->sizeHint().height());
        // The 41 rows from before and "late".
        QCOMPARE(list->rows().size(), 42);
        QVERIFY(list->isVisible());
        for (ProfileItemWidget* row : list->rows())
            QVERIFY(row->isVisible());
        QCOMPARE(scrollBar->value(), scrolledTo);
        QCOMPARE(dialog.height(), 300);
    }

    void screenshots()
    {
        for (const bool dark : {false, true}) {
            // The old fixture is released before the new one is built. The assignment alone would
            // have both alive for a moment.
            m_store.reset();
            m_store = std::make_unique<ProfileStoreFixture>();
            saveLogin(QStringLiteral("default"), QStringLiteral("acme - anna"));
            QTest::qWait(0);
            // The second pass adds two profiles to the default one in the same store, which makes
            // three.
            for (const int count : {1, 3}) {
                if (count == 3) {
                    config()->createProfile(QStringLiteral("Night shift"));
                    config()->createProfile(QStringLiteral("Weekend"))->setActive(false);
                }
                // Declared before the dialog and therefore destroyed after it, since the dialog is
                // attached to it by pointer.
                MPalette palette;
                ProfilesDialog dialog(&m_store->needs, nullptr);
                attachTestPalette(&palette, dark, &dialog);
                dialog.resize(405, 490);
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                QVERIFY(saveScreenshot(&dialog, QStringLiteral("profile_manager_profiles_%1").arg(count), dark));
                if (count == 3) {
                    ProfileItemWidget* row = dialog.profileListWidget()->rows().last();
                    // Puts the cursor at a fixed spot over the row, so that the picture does not
                    // depend on where the pointer happened to be.
                    QCursor::setPos(row->mapToGlobal(QPoint(60, 20)));
                    row->showContextMenu();
                    QVERIFY(theOnly<ProfileItemContextMenu>() != nullptr);
                    QVERIFY(saveScreenshot(&dialog, QStringLiteral("profile_manager_row_menu"), dark));
                    // Has to go before the next theme opens its menu, which theOnly() must find
                    // alone.
                    delete theOnly<ProfileItemContextMenu>();
                }
            }
        }
    }
};

OC_TEST_MAIN(TestProfilesDialog)
#include "tst_ProfilesDialog.moc"
