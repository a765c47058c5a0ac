#include "canned_responses_dialog/CannedResponsesDialog.h"
#include "canned_responses_dialog/impl/CannedResponseEditorWidget.h"
#include "canned_responses_dialog/impl/CannedResponseForms.h"
#include "canned_responses_dialog/impl/CannedResponseJobWidgets.h"
#include "canned_responses_dialog/impl/CannedResponsesSplitter.h"
#include "canned_responses_dialog/impl/ShowHideCannedResponseEditorButton.h"

#include "canned_responses_view/CannedResponsesView.h"
#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "stand_in/TlsStandIn.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace canned_responses_dialog_impl;

namespace tst_canned_responses_dialog_cpp {

// A main window with its canned responses dialog, logged in as "Alice".
class DialogWindow
{
public:
    explicit DialogWindow(MPalette* palette = nullptr)
        : m_window(std::make_unique<QWidget>())
        , m_viewContext(fake_action_sets::createViewContext(defaultProfile()))
    {
        // The palette is attached to the window before the dialog is built under it; without one
        // the window keeps the palette it would have anyway.
        if (palette != nullptr)
            MPalette::attach(palette, m_window.get());
        m_viewContext->setMainWindowWidget(m_window.get());
        // The third argument is the operator name that the create button shows while no group is
        // selected.
        model()->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Alice"), QString(), false);
        fake_action_sets::networkOf(viewContext())->setNetworkState(NetworkState::LoggedIn);
        // One company response without a group, one own response in a nested group and one in a
        // plain group. The tests look up rows by these titles and groups, so renaming one breaks
        // the lookups.
        model()->cannedResponsePool()->setCannedResponses(
            {CannedResponse("c1", CannedResponseOwnerType::Company, "Welcome", "Hello and welcome"),
             CannedResponse("o1", CannedResponseOwnerType::Operator, "[Greetings/Morning]Hi",
                            "Good <b>morning</b>!\nHow can I help?"),
             CannedResponse("o2", CannedResponseOwnerType::Operator, "[Sales]Offer", "Our offer")});
        m_dialog.reset(new CannedResponsesDialog(viewContext(), m_window.get()));
    }
    // The dialog goes first, while its parent window and the view context still exist. Left to the
    // reverse order of the members, the context would go before the window.
    ~DialogWindow()
    {
        m_dialog.reset();
        m_window.reset();
        m_viewContext.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    CannedResponsesDialog* dialog() const { return m_dialog.get(); }
    CannedResponsesSplitter* splitter() const { return m_dialog->splitter(); }
    CannedResponsesView* view() const { return splitter()->view(); }
    QTreeWidget* tree() const { return view()->findChild<QTreeWidget*>(); }
    // The visible "Insert" button of the view, on the row of the response
    // shown; null when none is shown.
    MButton* insertButton() const
    {
        for (MButton* button : view()->findChildren<MButton*>()) {
            if (button->text() == CommonPhrases::insert() && button->isVisible())
                return button;
        }
        return nullptr;
    }
    // The editor's current form if it is a T. Null means either that the panel is hidden, so there
    // is no editor, or that another form is shown.
    template <typename T>
    T* form() const
    {
        return splitter()->editor() ? dynamic_cast<T*>(splitter()->editor()->currentWidget()) : nullptr;
    }
    // Makes the first row with exactly this text current, at whatever depth it lies. Without a
    // match value(0) is null, and the tree is left with no current item.
    void select(const QString& text) const
    {
        QTreeWidget* tree = this->tree();
        tree->setCurrentItem(tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    }
    // Lets a test look at what the dialog stores when it goes. The accessors that go through the
    // dialog must not be called afterwards; the destructor copes with the empty pointer.
    void destroyDialog() { m_dialog.reset(); }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
    std::unique_ptr<CannedResponsesDialog> m_dialog;
};

// Returns the first descendant of the type, at any depth, or null. The dynamic_cast also tells
// apart classes that have no Q_OBJECT of their own.
template <typename T>
T* findBox(const QObject* root)
{
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// The same profile and group the splitter uses, so a test can prepare what the splitter loads and
// read back what it saved.
UiPrefs splitterPrefs()
{
    return UiPrefs(defaultProfile()->profileName(), "CannedResponsesSplitter");
}

} // namespace tst_canned_responses_dialog_cpp

// The canned responses dialog: the editor's forms and their requests
// against the web-API stand-in, the panel and what the dialog stores.
class TestCannedResponsesDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    StandInHttpServer* m_server = nullptr;

    // Takes the value from the JSON object in the "params" form field of the latest request, or an
    // empty string if it is absent. At least one request must have arrived, since last() needs a
    // non-empty list; callers wait for the held exchange first.
    QString sentParam(const QString& name) const
    {
        for (const auto& [key, value] : m_server->requests().last().formItems()) {
            if (key == QLatin1String("params"))
                return QJsonDocument::fromJson(value.toUtf8()).object().value(name).toString();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        // A style that is already an MStyle is kept; otherwise the program's style is installed
        // before a widget is created.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
        m_server = startWebApiStandIn(this);
        QVERIFY(m_server);
    }

    // Runs before every test function and data row. Dialogs store their panel state when they go,
    // so without these values a test would start with what the previous one left, such as the
    // hidden panel and the boundary of 5000 from storedValues.
    void init()
    {
        using namespace tst_canned_responses_dialog_cpp;
        resetWebApiStandIn(m_server);
        splitterPrefs().saveBool("isCannedResponseEditorVisible", true);
        splitterPrefs().saveInt("preferredMainWidgetExtent", 340);
    }

    void titleInAGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "Sales"
                               << "Hello"
                               << "[Sales] Hello";
        // A leading bracket in the typed title becomes a subgroup: "Sales" and "[Promo] Hello"
        // join to "[Sales/Promo]". The two spaces are the one that is added after the group and
        // the one typed after the bracket.
        QTest::newRow("subgroup") << "Sales"
                                  << "[Promo] Hello"
                                  << "[Sales/Promo]  Hello";
        // An empty bracket adds no subgroup and no slash, but it is removed, and its following
        // space stays.
        QTest::newRow("empty brackets") << "Sales"
                                        << "[] Hello"
                                        << "[Sales]  Hello";
        // Without a closing bracket the typed text is an ordinary title and is kept whole behind
        // the group.
        QTest::newRow("no closing bracket") << "Sales"
                                            << "[Promo Hello"
                                            << "[Sales] [Promo Hello";
        QTest::newRow("bracket inside") << "Sales"
                                        << "x[Promo] Hello"
                                        << "[Sales] x[Promo] Hello";
        QTest::newRow("nested group") << "Greetings/Morning"
                                      << "Hi"
                                      << "[Greetings/Morning] Hi";
        // With no group selected the typed title goes out unchanged, so a bracket in it names a
        // group by itself.
        QTest::newRow("no group") << ""
                                  << "[Promo] Hello"
                                  << "[Promo] Hello";
    }

    void titleInAGroup()
    {
        QFETCH(QString, group);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(titleInGroup(group, typed), sent);
    }

    // The button names the owner or the group of the selection among the
    // operator's own responses, and is enabled while logged in with both
    // fields filled.
    void createFormFollowsSelectionAndNetwork()
    {
        using namespace tst_canned_responses_dialog_cpp;
        DialogWindow w;
        auto* form = w.form<CannedResponseCreateWidget>();
        QVERIFY(form != nullptr);
        QCOMPARE(form->createButton()->text(), QString("Create new canned response for Alice"));
        // The form keeps the full path, "Greetings/Morning", while the button shows just its last
        // part, "Morning".
        w.select("Morning");
        QCOMPARE(form->groupPath(), QString("Greetings/Morning"));
        QCOMPARE(form->createButton()->text(), QString("Create new canned response in Morning group"));
        // "Welcome" belongs to the company, and "Operator" is the owner's folder and not a group,
        // so both leave the path empty.
        w.select("Welcome");
        QCOMPARE(form->groupPath(), QString());
        w.select("Operator");
        QCOMPARE(form->groupPath(), QString());
        // A group made of slashes has a path but no part that could serve as a name, so the button
        // falls back to the operator's name.
        w.model()->cannedResponsePool()->setCannedResponses(
            {CannedResponse("o9", CannedResponseOwnerType::Operator, "[//]Odd", "x")});
        w.select("Odd");
        QCOMPARE(form->groupPath(), QString("//"));
        QCOMPARE(form->createButton()->text(), QString("Create new canned response for Alice"));
        // An empty operator name gives "unknown" in the button. The text is compared after the
        // selection has been cleared, so no group takes part in it.
        w.model()->onStartOperatorConsoleStateLoading(1, 100, QString(), QString(), false);
        w.select("Odd");
        w.tree()->clearSelection();
        QCOMPARE(form->createButton()->text(), QString("Create new canned response for unknown"));

        SteerableNetwork* network = fake_action_sets::networkOf(w.viewContext());
        QVERIFY(!form->createButton()->isEnabled());
        // A single space counts as a filled title; the form does not trim before it enables the
        // button.
        form->titleEdit()->setText(" ");
        form->textEdit()->setPlainText("x");
        QVERIFY(form->createButton()->isEnabled());
        // Reconnecting leaves the button enabled, while a temporary failure disables it, so the
        // rule is wider than the LoggedIn state alone.
        network->setNetworkState(NetworkState::Reconnecting);
        QVERIFY(form->createButton()->isEnabled());
        network->setNetworkState(NetworkState::TemporaryFailureOffline);
        QVERIFY(!form->createButton()->isEnabled());
        network->setNetworkState(NetworkState::LoggedIn);
        // Markup without text counts as an empty field: the network is logged in again here, so
        // the button is disabled because of the text.
        form->textEdit()->setHtml("<p></p>");
        QVERIFY(!form->createButton()->isEnabled());
    }

    // Create: the progress box over the dialog, success clears the form and
    // removes the box 10 s later; the pool update with the new response
    // selects it and removes the box at once.
    void createRequest()
    {
        using namespace tst_canned_responses_dialog_cpp;
        // The answer is held, so the box can be examined while its request is still running.
        m_server->setDefaultResponse(StandInResponse::hold());
        DialogWindow w;
        w.dialog()->show();
        w.select("Sales");
        auto* form = w.form<CannedResponseCreateWidget>();
        form->titleEdit()->setText("Hello");
        form->textEdit()->setPlainText("Line one\nx < y");
        form->createButton()->click();
        QPointer<CannedResponseCreateProcessWidget> box = findBox<CannedResponseCreateProcessWidget>(w.dialog());
        QVERIFY(box);
        QSignalSpy success(box.data(), &CannedResponseJobWidget::success);
        QCOMPARE(box->textBrowser()->toPlainText(), QString("Creating new canned response..."));
        OverlayWidget* overlay = OverlayWidget::findAncestor(box);
        QVERIFY(overlay != nullptr);
        // Escape must not dismiss the box while the request is under way.
        QTest::keyClick(overlay, Qt::Key_Escape);
        QVERIFY(box);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
        QCOMPARE(sentParam("cannedResponseTitle"), QString("[Sales] Hello"));
        // The text is sent as plain text: the line break and the "<" arrive as typed, without HTML
        // escaping.
        QCOMPARE(sentParam("cannedResponseText"), QString("Line one\nx < y"));
        m_server->heldExchanges().first()->respond(200, "{}");
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
        QVERIFY(box->removeTimer()->isActive());
        QCOMPARE(box->removeTimer()->interval(), 10000);
        QCOMPARE(form->titleEdit()->text(), QString());
        QCOMPARE(form->textEdit()->toPlainText(), QString());
        // Restarting the timer with 0 replaces the 10 s interval, so the removal itself is tested
        // without the wait.
        box->removeTimer()->start(0);
        QTRY_VERIFY(box.isNull());

        // A pool update without the response leaves the box; one with it
        // selects the response and removes the box.
        form->titleEdit()->setText("Bye");
        form->textEdit()->setPlainText("See you");
        // The cleared form has no group until the selection changes.
        QCOMPARE(form->groupPath(), QString());
        // "Sales" is still the current row, and selecting it again would change nothing. Going
        // through "Welcome" produces the change that gives the form its group back.
        w.select("Welcome");
        w.select("Sales");
        form->createButton()->click();
        box = findBox<CannedResponseCreateProcessWidget>(w.dialog());
        QVERIFY(box);
        // The second request is held as well, so the box can disappear here because of the pool
        // and not because of an answer. Setting the same list again brings no new response and
        // must leave the box in place.
        QList<CannedResponse> responses = w.model()->cannedResponsePool()->cannedResponses();
        w.model()->cannedResponsePool()->setCannedResponses(responses);
        QVERIFY(box);
        responses << CannedResponse("o3", CannedResponseOwnerType::Operator, "[Sales] Bye", "See you");
        w.model()->cannedResponsePool()->setCannedResponses(responses);
        QTRY_VERIFY(box.isNull());
        // The space behind the bracket in "[Sales] Bye" stays part of the row's text.
        QCOMPARE(w.tree()->currentItem()->text(0), QString(" Bye"));
        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
    }

    void createFailsWithTheServersText()
    {
        using namespace tst_canned_responses_dialog_cpp;
        // The error text contains tags on purpose: they must appear literally in the box and not
        // be rendered as bold.
        m_server->setDefaultResponse(StandInResponse::reply(500, "{\"errorDescription\":\"<b>Too long</b>\"}"));
        DialogWindow w;
        w.dialog()->show();
        auto* form = w.form<CannedResponseCreateWidget>();
        form->titleEdit()->setText("Hello");
        form->textEdit()->setPlainText("Text");
        form->createButton()->click();
        QPointer<CannedResponseCreateProcessWidget> box = findBox<CannedResponseCreateProcessWidget>(w.dialog());
        // The box gets its single button once the request has failed, so the button's arrival
        // marks the end of the request.
        QTRY_VERIFY_WITH_TIMEOUT(box->buttons().size() == 1, 10000);
        QCOMPARE(box->textBrowser()->toPlainText(), QString("Error: <b>Too long</b>"));
        // A failure keeps the typed title, so the operator can correct it and try again; success
        // clears it.
        QCOMPARE(form->titleEdit()->text(), QString("Hello"));
        static_cast<MButton*>(box->buttons().first())->click();
        QTRY_VERIFY(box.isNull());
    }

    // The update form shows the stored title and text as they are; Cancel
    // and a successful update bring back the create form; an update that a
    // pool update overtakes never reports success.
    void updateForm()
    {
        using namespace tst_canned_responses_dialog_cpp;
        m_server->setDefaultResponse(StandInResponse::hold());
        DialogWindow w;
        w.dialog()->show();
        emit w.viewContext()->updateCannedResponseRequested("o1");
        auto* form = w.form<CannedResponseUpdateWidget>();
        QVERIFY(form != nullptr);
        // Unlike the create form, the update form shows the whole stored title, with the group in
        // its brackets.
        QCOMPARE(form->titleEdit()->text(), QString("[Greetings/Morning]Hi"));
        QCOMPARE(form->textEdit()->toPlainText(), QString("Good <b>morning</b>!\nHow can I help?"));
        QCOMPARE(w.tree()->currentItem()->text(0), QString("Hi"));
        QVERIFY(form->saveButton()->isEnabled());
        fake_action_sets::networkOf(w.viewContext())->setNetworkState(NetworkState::SteadyOffline);
        QVERIFY(!form->saveButton()->isEnabled());
        fake_action_sets::networkOf(w.viewContext())->setNetworkState(NetworkState::LoggedIn);

        // Watched through QPointer because the form is deleted some time after the click, not
        // necessarily within it.
        QPointer<CannedResponseUpdateWidget> cancelled = form;
        form->cancelButton()->click();
        QTRY_VERIFY(cancelled.isNull());
        QVERIFY(w.form<CannedResponseCreateWidget>() != nullptr);

        emit w.viewContext()->updateCannedResponseRequested("o2");
        QPointer<CannedResponseUpdateWidget> saved = w.form<CannedResponseUpdateWidget>();
        saved->titleEdit()->setText("[Sales]Better offer");
        saved->saveButton()->click();
        QPointer<CannedResponseUpdateProcessWidget> box = findBox<CannedResponseUpdateProcessWidget>(w.dialog());
        QVERIFY(box);
        QSignalSpy success(box.data(), &CannedResponseJobWidget::success);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
        QCOMPARE(sentParam("cannedResponseTitle"), QString("[Sales]Better offer"));
        // An unchanged list is enough to remove the update box, whereas the create box waits for a
        // list that holds the new response.
        w.model()->cannedResponsePool()->setCannedResponses(w.model()->cannedResponsePool()->cannedResponses());
        QTRY_VERIFY(box.isNull());
        // The answer arrives after its box has gone. No success may be reported, and the form must
        // stay open with the edited title.
        m_server->heldExchanges().first()->respond(200, "{}");
        QTest::qWait(0);
        QCOMPARE(success.count(), 0);
        QVERIFY(saved);

        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
        // This time no pool update intervenes: the 200 answer counts as success and closes the
        // form.
        saved->saveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(saved.isNull(), 10000);
        QVERIFY(w.form<CannedResponseCreateWidget>() != nullptr);
    }

    // Requests while the panel is hidden show it: an update request with the
    // update form, a create request with the text as it came.
    void panelShownByRequests()
    {
        using namespace tst_canned_responses_dialog_cpp;
        DialogWindow w;
        CannedResponsesSplitter* splitter = w.splitter();
        QVERIFY(splitter->isCannedResponseEditorVisible());
        // The preference holds 340 in unscaled units, and the splitter reports the position scaled
        // for its screen.
        QCOMPARE(splitter->storedBoundaryPosition(), DpiInfo(splitter).scaledY(340));
        splitter->showHideButton()->click();
        QVERIFY(!splitter->isCannedResponseEditorVisible());
        QCOMPARE(splitter->showHideButton()->toolTip(), QString("Show canned responses editing panel"));
        emit w.viewContext()->updateCannedResponseRequested("o2");
        QVERIFY(splitter->isCannedResponseEditorVisible());
        QCOMPARE(w.form<CannedResponseUpdateWidget>()->cannedResponseId(), QString("o2"));
        QCOMPARE(splitter->showHideButton()->toolTip(), QString("Hide canned responses editing panel"));

        splitter->setCannedResponseEditorVisible(false);
        // The text contains tags and an ampersand to show that it is inserted as plain text;
        // interpreted as HTML it would lose the tags.
        emit w.viewContext()->createCannedResponseRequested(QString(), "<b>bold</b> & more\nsecond line");
        QVERIFY(splitter->isCannedResponseEditorVisible());
        auto* form = w.form<CannedResponseCreateWidget>();
        QCOMPARE(form->textEdit()->toPlainText(), QString("<b>bold</b> & more\nsecond line"));
        // A create request while an update form is shown ends with the filled create form.
        emit w.viewContext()->updateCannedResponseRequested("o1");
        emit w.viewContext()->createCannedResponseRequested("T", "text");
        // Runs the pending events first, so that the check sees the form that remains after the
        // update form has been replaced.
        QTest::qWait(0);
        QCOMPARE(w.form<CannedResponseCreateWidget>()->titleEdit()->text(), QString("T"));
    }

    // The panel state and the boundary, unclamped, are stored when the
    // dialog goes; "isVisible" only on Exit.
    void storedValues()
    {
        using namespace tst_canned_responses_dialog_cpp;
        {
            DialogWindow w;
            w.splitter()->setCannedResponseEditorVisible(false);
            // Far beyond the height of the dialog. The effective position is clamped once the
            // dialog is laid out, but the requested 5000 is what must be stored.
            w.splitter()->setBoundaryPosition(5000);
            w.dialog()->show();
            QTRY_VERIFY(w.splitter()->effectiveBoundaryPosition() < 5000);
            fake_action_sets::globalActionsOf(w.viewContext())->m_exit->trigger();
            w.destroyDialog();
        }
        // In these checks the fallback differs from the expected value, so a key that was not
        // written makes the test fail.
        QCOMPARE(splitterPrefs().loadBool("isCannedResponseEditorVisible", true), false);
        QCOMPARE(splitterPrefs().loadInt("preferredMainWidgetExtent", 0), 5000);
        const UiPrefs dialogPrefs(defaultProfile()->profileName(), "CannedResponsesDialog");
        QVERIFY(dialogPrefs.loadBool("isVisible", false));
        {
            DialogWindow w;
            QVERIFY(!w.splitter()->isCannedResponseEditorVisible());
            // The new dialog finds "isVisible" stored as true and triggers the action that shows
            // it. The spy is attached after the constructor has returned, so the trigger has to
            // come later, from the event loop.
            QSignalSpy shown(fake_action_sets::windowActionsOf(w.viewContext())->m_cannedResponses,
                             &QAction::triggered);
            QTRY_COMPARE(shown.count(), 1);
        }
    }

    void insertHidesTheDialog()
    {
        using namespace tst_canned_responses_dialog_cpp;
        DialogWindow w;
        // The room must exist and be current: its number appears in the window title, and the
        // inserted text is meant for its chat.
        model_fixture::addRoom(w.model(), 7);
        w.viewContext()->setCurrentRoomId(7);
        w.dialog()->show();
        QSignalSpy inserted(w.dialog(), &CannedResponsesDialog::insertCannedResponseTextRequested);
        QSignalSpy performed(w.dialog(), &CannedResponsesDialog::cannedResponseItemActionPerformed);
        QCOMPARE(w.dialog()->windowTitle(), QString("room 7 - Canned responses"));
        // The "Insert" button of the shown response's row.
        w.view()->selectCannedResponse("c1");
        MButton* insert = nullptr;
        // The macro evaluates the assignment again on each try, so the pointer is current when the
        // button finally appears and is enabled.
        QTRY_VERIFY((insert = w.insertButton()) != nullptr && insert->isEnabled());
        insert->click();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().first().toString(), QString("Hello and welcome"));
        QCOMPARE(performed.count(), 1);
        QVERIFY(!w.dialog()->isVisible());
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        using namespace tst_canned_responses_dialog_cpp;
        QFETCH(bool, dark);
        // Declared before the window, so it is destroyed after the widgets that use it.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        const QString suffix = dark ? "_dark" : "_light";
        DialogWindow w(&palette);
        w.dialog()->resize(480, 640);
        w.dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.dialog()));
        QTreeWidget* tree = w.tree();
        // The rows are expanded from the outside in, so that the group "Morning" and its response
        // are visible in the picture.
        for (const char* name : {"Operator", "Greetings", "Morning", "Hi"})
            tree->expandItem(tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        w.select("Morning");
        auto* form = w.form<CannedResponseCreateWidget>();
        form->titleEdit()->setText("Good evening");
        form->textEdit()->setPlainText("Good evening! How may I help you?");
        QTest::qWait(50);
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("canned_responses_dialog" + suffix)));

        m_server->setDefaultResponse(StandInResponse::reply(400, "{\"errorDescription\":\"Title <Good evening> exists\"}"));
        form->createButton()->click();
        auto* box = findBox<CannedResponseCreateProcessWidget>(w.dialog());
        QTRY_VERIFY_WITH_TIMEOUT(box->buttons().size() == 1, 10000);
        // Having the button in the list is not enough for the picture; it must also be visible
        // before the dialog is grabbed.
        QTRY_VERIFY(box->buttons().first()->isVisible());
        QVERIFY(w.dialog()->grab().save(Screenshots::pngPath("canned_responses_create_error" + suffix)));
        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
    }
};

// The test class has Q_OBJECT in a source file, so the moc output is included below, after the
// class is complete.
OC_TEST_MAIN(TestCannedResponsesDialog)
#include "tst_CannedResponsesDialog.moc"
