/*
 * Drives the create and rename windows and the delete confirmation through the actions that
 * ProfileManager hands out, then checks the widgets and the profile names left in the store. A
 * fresh store, host window and manager are built before each test and released after it, host
 * first and store last. The open helpers trigger an action and then search the application's
 * widgets for the result. Windows go away through the event loop, so the tests hold them in
 * QPointer and wait until the pointer turns null.
 */
#include "ProfileManagerFixture.h"
#include "ProfileManagerViews.h"

#include "profile_manager/ProfileManager.h"
#include "profile_manager/impl/CreateProfileDialog.h"
#include "profile_manager/impl/DeleteProfileConfirmationBox.h"
#include "profile_manager/impl/ProfileNameField.h"
#include "profile_manager/impl/ProfileNameInputValidator.h"
#include "profile_manager/impl/RenameProfileDialog.h"

#include "qtaux_mstyle/MStyle.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"

#include "OcTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace profile_manager_impl;

// The create and rename windows and the delete confirmation, over a host
// window, on a store of the test's own.
class TestProfileDialogs : public QObject
{
    Q_OBJECT

private:
    // The manager is given a pointer to this fixture's needs, so the fixture is made first and
    // released last.
    std::unique_ptr<ProfileStoreFixture> m_store;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<ProfileManager> m_manager;
    // Attached to the host window by pointer, so it is a member that outlives each host.
    // showHost() builds it anew in place for the wanted theme.
    MPalette m_palette;

    ApplicationConfig* config() const { return m_store->config(); }
    // Closes the pane around a window's content, as its close button does.
    static void closePaneOf(QWidget* content)
    {
        // The walk starts at the content and takes the nearest ToolWidget, so it does not depend
        // on how many widgets lie between the two.
        for (QWidget* w = content; w != nullptr; w = w->parentWidget()) {
            if (auto* pane = qobject_cast<ToolWidget*>(w)) {
                pane->close();
                return;
            }
        }
        // QFAIL marks the test as failed but returns only from this helper; the calling test runs
        // on.
        QFAIL("no pane");
    }

    // Gives null if the field's editor is not a QLineEdit. Needed for calls that a plain widget
    // lacks, such as end() and selectedText().
    static QLineEdit* editorOf(ProfileNameField* field) { return qobject_cast<QLineEdit*>(field->editor()); }

    void showHost(bool dark = false)
    {
        attachTestPalette(&m_palette, dark, m_host.get());
        m_host->resize(440, 320);
        m_host->show();
        // Waits for activation and not just for exposure, because the tests read
        // QApplication::focusWidget(), which stays null while no window of the application is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    }

    // Relies on exactly one create window being there after the request. An earlier one still
    // waiting for its deletion would make the result null.
    CreateProfileDialog* openCreateWindow()
    {
        MAction* action = m_manager->createCreateProfileAction(m_host.get());
        action->trigger();
        // The window has to live on without the action that opened it, so the action is deleted
        // before the window is looked up.
        delete action;
        return theOnly<CreateProfileDialog>();
    }

    // Several rename windows may be open at once, so theOnly() would not do. The title picks the
    // right one: for "Sales" it is "Sales - Rename Profile". Null means that no window with that
    // title was found.
    RenameProfileDialog* openRenameWindow(const QString& name)
    {
        std::unique_ptr<MAction> action(m_manager->createRenameProfileAction(name, m_host.get()));
        action->trigger();
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            auto* dialog = qobject_cast<RenameProfileDialog*>(widget);
            if (dialog && dialog->windowTitle() == name + QStringLiteral(" - Rename Profile"))
                return dialog;
        }
        return nullptr;
    }

    // The lookup works because trigger() returns with the box still open instead of blocking until
    // it is answered. Null if no box or more than one exists.
    DeleteProfileConfirmationBox* openDeleteBox(const QString& name)
    {
        std::unique_ptr<MAction> action(m_manager->createDeleteProfileAction(name, m_host.get()));
        action->trigger();
        return theOnly<DeleteProfileConfirmationBox>();
    }

private slots:
    // The style belongs to the application, so setting it once before the first test covers the
    // widgets of them all.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void init()
    {
        m_store = std::make_unique<ProfileStoreFixture>();
        m_host = std::make_unique<QWidget>();
        // With a null parent the manager is owned by the unique_ptr alone, and cleanup() decides
        // when it goes.
        m_manager = std::make_unique<ProfileManager>(&m_store->needs, nullptr);
        showHost();
    }

    void cleanup()
    {
        // The host goes first, while the manager and the store behind the windows opened over it
        // still exist.
        m_host.reset();
        QTest::qWait(0);
        // A create or rename window that outlives its host fails the test here, before it could
        // disturb the lookups of the next one.
        QTRY_COMPARE(countOf<CreateProfileDialog>() + countOf<RenameProfileDialog>(), 0);
        m_manager.reset();
        m_store.reset();
    }

    void createWindowCreatesOnlyAValidName()
    {
        // The QPointer turns null when the window is deleted, which the checks below use as the
        // proof that it has closed.
        QPointer<CreateProfileDialog> dialog = openCreateWindow();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create a New Profile"));
        QVERIFY(!dialog->createButton()->isEnabled());
        // Focus comes with the activation of the window, which the window system may deliver
        // later, so it is awaited.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->nameField()->editor());

        // Empty, or differing from a name in use only in letter case: nothing happens.
        QTest::keyClick(dialog->nameField()->editor(), Qt::Key_Return);
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("DEFAULT"));
        QVERIFY(!dialog->createButton()->isEnabled());
        QTest::keyClick(dialog->nameField()->editor(), Qt::Key_Return);
        // One turn of the event loop lets a close that was wrongly started finish, so that the
        // next check would notice it.
        QTest::qWait(0);
        QVERIFY(dialog);
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("default")}));

        // A second request raises the window already open.
        QCOMPARE(openCreateWindow(), dialog.data());

        // Tab and Shift+Tab stay inside.
        editorOf(dialog->nameField())->clear();
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("Night shift"));
        QVERIFY(dialog->createButton()->isEnabled());
        // Four rounds of one step forward and one step back. Focus is checked after each key,
        // since a single step is enough to leave for the host behind.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        }

        // Return does what the button does.
        QTest::keyClick(dialog->nameField()->editor(), Qt::Key_Return);
        QTRY_VERIFY(dialog.isNull());
        // The new profile comes after "default": within a session the store lists profiles in the
        // order of their creation.
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("default"), QStringLiteral("Night shift")}));

        // Its pane goes with it; the next request makes a new window.
        QTRY_COMPARE(countOf<ToolWidget>(), 0);
        // The QPointer is null by now and can be used again for the second window, which is
        // submitted with the button instead of Return.
        dialog = openCreateWindow();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("Day"));
        dialog->createButton()->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_store->names().last(), QStringLiteral("Day"));
    }

    void renameWindowStartsWithTheOldNameSelected()
    {
        config()->createProfile(QStringLiteral("Sales"));
        QPointer<RenameProfileDialog> dialog = openRenameWindow(QStringLiteral("Sales"));
        QVERIFY(dialog);
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("Sales"));
        QCOMPARE(editorOf(dialog->nameField())->selectedText(), QStringLiteral("Sales"));
        QVERIFY(!dialog->renameButton()->isEnabled());
        // The old name is itself a name in use, so the field says so and Rename stays disabled
        // until the text changes.
        QCOMPARE(dialog->nameField()->overlay()->supportBar()->text(), ProfileNameInputValidator::alreadyInUseMessage());

        // One window per profile; other profiles get their own.
        QCOMPARE(openRenameWindow(QStringLiteral("Sales")), dialog.data());
        QPointer<RenameProfileDialog> other = openRenameWindow(QStringLiteral("default"));
        QVERIFY(other && other != dialog);
        // Guards against the second request for "Sales" having opened a window that the title
        // lookup would not reveal.
        QCOMPARE(countOf<RenameProfileDialog>(), 2);
        closePaneOf(other);
        QTRY_VERIFY(other.isNull());

        // Typing one more character enables Rename; the row keeps its place.
        editorOf(dialog->nameField())->end(false);
        // The cursor was moved to the end first, which drops the selection. Otherwise the key
        // would replace the selected name and leave "2" instead of "Sales2".
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("2"));
        QVERIFY(dialog->renameButton()->isEnabled());
        dialog->renameButton()->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("default"), QStringLiteral("Sales2")}));
    }

    void closingAnEditedRenameWindowAsks()
    {
        QPointer<RenameProfileDialog> dialog = openRenameWindow(QStringLiteral("default"));
        QVERIFY(dialog);
        // Unchanged: closes at once.
        closePaneOf(dialog);
        QTRY_VERIFY(dialog.isNull());
        // The pane is a widget of its own, so its end is awaited apart from that of its content.
        QTRY_COMPARE(countOf<ToolWidget>(), 0);

        dialog = openRenameWindow(QStringLiteral("default"));
        editorOf(dialog->nameField())->end(false);
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("x"));
        closePaneOf(dialog);
        QPointer<UnsavedChangesBox> box;
        // The assignment is part of the condition and is repeated on each try, so box is set as
        // soon as exactly one question is open.
        QTRY_VERIFY((box = theOnly<UnsavedChangesBox>()) != nullptr);
        // The close is held back until the question is answered: the window must still be there.
        QVERIFY(dialog);
        // Saving renames.
        emit box->done(true);
        // Emitting done() stands in for a press on one of the box's buttons. The box is then
        // deleted here, so that the next lookup cannot find two.
        delete box;
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("defaultx")}));
        QTRY_COMPARE(countOf<ToolWidget>(), 0);

        dialog = openRenameWindow(QStringLiteral("defaultx"));
        // The old name starts out selected, so Backspace empties the field rather than taking off
        // the "x". An emptied field counts as an edit too.
        QTest::keyClick(dialog->nameField()->editor(), Qt::Key_Backspace);
        closePaneOf(dialog);
        QTRY_VERIFY((box = theOnly<UnsavedChangesBox>()) != nullptr);
        // Not saving closes without renaming.
        emit box->done(false);
        delete box;
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_store->names(), QStringList({QStringLiteral("defaultx")}));
    }

    // A rename the store refuses, or that a name taken meanwhile makes
    // invalid, keeps the window open, says why and keeps the edit unsaved:
    // the next close asks again.
    void aRefusedRenameKeepsTheWindowAndTheEdit_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("request");
        // Two refusals times three ways to ask give six rows, named for instance "name taken
        // meanwhile, Return".
        for (const char* refusal : {"name taken meanwhile", "profile deleted meanwhile"}) {
            for (const char* request : {"button", "Return", "save from the question"})
                QTest::addRow("%s, %s", refusal, request) << QString::fromLatin1(refusal) << QString::fromLatin1(request);
        }
    }

    void aRefusedRenameKeepsTheWindowAndTheEdit()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, request);
        config()->createProfile(QStringLiteral("Sales"));
        QPointer<RenameProfileDialog> dialog = openRenameWindow(QStringLiteral("Sales"));
        QVERIFY(dialog);
        editorOf(dialog->nameField())->end(false);
        // Makes "Sales2", a name that is valid and free at this moment. The store changes behind
        // the window only after this check.
        QTest::keyClicks(dialog->nameField()->editor(), QStringLiteral("2"));
        QVERIFY(dialog->renameButton()->isEnabled());

        QString why;
        QStringList names;
        if (refusal == QLatin1String("name taken meanwhile")) {
            // "sales2" differs from the typed "Sales2" only in letter case, which is enough for
            // the name to count as taken.
            QVERIFY(config()->createProfile(QStringLiteral("sales2")) != nullptr);
            why = ProfileNameInputValidator::alreadyInUseMessage();
            names = {QStringLiteral("default"), QStringLiteral("Sales"), QStringLiteral("sales2")};
        } else {
            // "Sales2" is still free and well formed here, but there is no longer a profile to
            // rename. The refusal therefore comes with the window's own text and not with a
            // message of the validator.
            QVERIFY(config()->deleteProfile(QStringLiteral("Sales")));
            why = RenameProfileDialog::renameRefusedText();
            names = {QStringLiteral("default")};
        }

        QPointer<UnsavedChangesBox> box;
        if (request == QLatin1String("button")) {
            dialog->renameButton()->click();
        } else if (request == QLatin1String("Return")) {
            QTest::keyClick(dialog->nameField()->editor(), Qt::Key_Return);
        } else {
            closePaneOf(dialog);
            QTRY_VERIFY((box = theOnly<UnsavedChangesBox>()) != nullptr);
            emit box->done(true);
            // This question has been answered; left alive, it would make the lookup after the
            // second close find two boxes and give null.
            delete box;
        }
        // Gives a window that closes by mistake the time to disappear before it is checked.
        QTest::qWait(0);
        QVERIFY(dialog);
        QCOMPARE(m_store->names(), names);
        QCOMPARE(dialog->nameField()->overlay()->supportBar()->text(), why);

        // Still unsaved: closing asks again, and not saving closes.
        closePaneOf(dialog);
        QTRY_VERIFY((box = theOnly<UnsavedChangesBox>()) != nullptr);
        QVERIFY(dialog);
        emit box->done(false);
        delete box;
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_store->names(), names);
    }

    void deleteIsOfferedOnlyWhenAllowed_data()
    {
        // "others" are the profiles made beside the default one, and "allowed" is whether the
        // default one may be deleted. If "b" is among them, one of the two is closed: the default
        // profile if closeDefault is set, else "b".
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<bool>("closeDefault");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the only profile") << QStringList() << false << false;
        // Here "b" exists but is closed. Deleting the default profile would leave no open one, so
        // a second profile alone is not enough.
        QTest::newRow("the only active one") << QStringList({QStringLiteral("b")}) << false << false;
        QTest::newRow("one of two active ones") << QStringList({QStringLiteral("a")}) << false << true;
        QTest::newRow("an inactive one") << QStringList({QStringLiteral("b")}) << true << true;
    }

    void deleteIsOfferedOnlyWhenAllowed()
    {
        QFETCH(QStringList, others);
        QFETCH(bool, closeDefault);
        QFETCH(bool, allowed);
        for (const QString& name : others)
            config()->createProfile(name);
        // "b" is closed unless the default profile is.
        if (others.contains(QStringLiteral("b")))
            config()->findProfile(closeDefault ? QStringLiteral("default") : QStringLiteral("b"))->setActive(false);
        QPointer<DeleteProfileConfirmationBox> box = openDeleteBox(QStringLiteral("default"));
        // The box opens even when the deletion is not allowed; the state of its Delete action
        // tells the difference.
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->deleteAction()->isEnabled(), allowed);
        QVERIFY(box->deleteAction()->isDestructive());
        if (!allowed) {
            // There is no enabled Delete to choose, so the test removes the box itself and ends
            // with the store untouched.
            box->deleteLater();
            QTRY_VERIFY(box.isNull());
            return;
        }
        box->deleteAction()->trigger();
        QTRY_VERIFY(box.isNull());
        QTRY_VERIFY(config()->findProfile(QStringLiteral("default")) == nullptr);
        // The default profile is gone and the others remain: for "one of two active ones" that
        // leaves one profile.
        QCOMPARE(config()->profiles().size(), others.size());
    }

    // The box of "b" offers Delete; the other open profile closes, or "b"
    // is renamed, before Delete is chosen.
    void deleteIsDecidedWhenChosen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        // The fixture's names() marks a closed profile with "(closed)", so the expected list shows
        // both that the default profile was closed and that "b" was not deleted.
        QTest::newRow("the other open profile closed")
            << "close default" << QStringList({QStringLiteral("default (closed)"), QStringLiteral("b")});
        QTest::newRow("the profile renamed") << "rename" << QStringList({QStringLiteral("default"), QStringLiteral("c")});
    }

    void deleteIsDecidedWhenChosen()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        config()->createProfile(QStringLiteral("b"));
        QPointer<DeleteProfileConfirmationBox> box = openDeleteBox(QStringLiteral("b"));
        QVERIFY(box);
        // Both profiles are open at this point, so the box is built while the deletion is still
        // allowed.
        QVERIFY(box->deleteAction()->isEnabled());
        if (change == QLatin1String("rename"))
            QVERIFY(config()->renameProfile(QStringLiteral("b"), QStringLiteral("c")));
        else
            config()->findProfile(QStringLiteral("default"))->setActive(false);
        // Refused for what holds now, not for what held when the box opened.
        QTest::ignoreMessage(QtWarningMsg, "Profile not deleted: no longer allowed: \"b\"");
        // The warning announced above has to appear during the test, or the test fails. It quotes
        // "b" in both rows, even after the rename to "c".
        box->deleteAction()->trigger();
        QTest::qWait(0);
        QCOMPARE(m_store->names(), names);
        // Does nothing if the box has already gone, since the QPointer is null then.
        delete box;
    }

    void deleteTextIsEscapedAndCentred()
    {
        // The name holds tags and an ampersand. Without escaping, the box would show R&D in
        // italics instead of the name as it was typed.
        const QString name = QStringLiteral("<i>R&D</i>");
        config()->createProfile(name);
        QPointer<DeleteProfileConfirmationBox> box = openDeleteBox(name);
        QVERIFY(box);
        QVERIFY(box->isCentered());
        QCOMPARE(box->text(),
                 QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p>The profile "
                                "<b>&lt;i&gt;R&amp;D&lt;/i&gt;</b> will be deleted along with all its settings."
                                "</p><p>Are you sure?</p></body></html>"));
        delete box;
    }

    void deleteWithoutAWidgetParentOnlyLogs()
    {
        QObject parent;
        std::unique_ptr<MAction> action(m_manager->createDeleteProfileAction(QStringLiteral("default"), nullptr));
        // The parent is a plain QObject, so it gives the action no widget to open a box over.
        action->setParent(&parent);
        QTest::ignoreMessage(QtCriticalMsg, "QWidget type parent expected");
        action->trigger();
        // The parent owns the action from here on and deletes it when it goes out of scope.
        action.release();
        QCOMPARE(countOf<DeleteProfileConfirmationBox>(), 0);
    }

    // The message is laid out a turn after the verdict: the overlay grows to
    // hold it, and only then is it on screen. Its label is made anew on each
    // change, so it is looked up on every try.
    static bool messageShown(const MTextField* field)
    {
        const MTextFieldSupportBar* bar = field->overlay()->supportBar();
        const auto* label = bar->findChild<QLabel*>();
        // Wrapped text needs more height the narrower its label is. Comparing the height with
        // heightForWidth() at the present width shows that no line is cut off, which a height
        // above zero would not prove.
        return !bar->isCollapsed() && label && label->isVisible() && bar->height() > 0 && label->height() > 0
            && label->height() >= label->heightForWidth(label->width());
    }

    // The pane around a window has grown to the window's size: nothing
    // scrolls out of view.
    static bool fitsItsPane(const QWidget* window)
    {
        // A widget inside a QScrollArea is a child of the viewport, whose parent is the area,
        // hence two steps up. With a different nesting the cast gives null and the result is
        // false.
        const auto* area = qobject_cast<const QScrollArea*>(window->parentWidget()->parentWidget());
        return area && area->height() >= window->sizeHint().height() && !area->verticalScrollBar()->isVisible();
    }

    void screenshots()
    {
        for (const bool dark : {false, true}) {
            // The assignment destroys the previous host, so each theme starts without windows left
            // from the other.
            m_host = std::make_unique<QWidget>();
            showHost(dark);
            config()->createProfile(QStringLiteral("Sales"));

            QPointer<CreateProfileDialog> create = openCreateWindow();
            // Clashes with "Sales" by letter case alone, so that the picture shows the field with
            // a message.
            QTest::keyClicks(create->nameField()->editor(), QStringLiteral("sales"));
            create->nameField()->editor()->setFocus();
            QTRY_VERIFY(messageShown(create->nameField()));
            // The window grows to hold the message: the button stays in view.
            QTRY_VERIFY(fitsItsPane(create));
            QVERIFY(saveScreenshot(m_host.get(), QStringLiteral("profile_manager_create"), dark));
            // Unlike an edited rename window, a create window with text in it closes without a
            // question.
            closePaneOf(create);
            QTRY_VERIFY(create.isNull());
            QTRY_COMPARE(countOf<ToolWidget>(), 0);

            QPointer<RenameProfileDialog> rename = openRenameWindow(QStringLiteral("Sales"));
            // setText() replaces the whole name. The leading space breaks the rule on spaces,
            // which brings up a message to show.
            editorOf(rename->nameField())->setText(QStringLiteral(" Sales"));
            rename->nameField()->editor()->setFocus();
            QTRY_VERIFY(messageShown(rename->nameField()));
            QTRY_VERIFY(fitsItsPane(rename));
            QVERIFY(saveScreenshot(m_host.get(), QStringLiteral("profile_manager_rename"), dark));
            // Closing the pane would bring up the question about unsaved changes, as the name was
            // edited, so the window is deleted directly.
            rename->deleteLater();
            QTRY_VERIFY(rename.isNull());
            QTRY_COMPARE(countOf<ToolWidget>(), 0);

            QPointer<DeleteProfileConfirmationBox> box = openDeleteBox(QStringLiteral("Sales"));
            QVERIFY(saveScreenshot(m_host.get(), QStringLiteral("profile_manager_delete"), dark));
            delete box;
            // The second round creates "Sales" again, so the name has to be free by then.
            config()->deleteProfile(QStringLiteral("Sales"));
            QTest::qWait(0);
        }
    }
};

// The .moc include has to follow, because the Q_OBJECT class is defined in this source and not in
// a header.
OC_TEST_MAIN(TestProfileDialogs)
#include "tst_ProfileDialogs.moc"
