/*
 * Drives a whole canned responses view through its public signals, keys and clicks and compares
 * the resulting tree with expected text lines. Each test builds its own ViewWindow, fills the
 * pool, creates the view and then acts on the tree, the search field or the row buttons. Tests
 * that delete a response talk to one shared local server, whose behaviour is reset before each
 * test. Rebuilding the tree replaces its rows, so item pointers taken before a pool update or a
 * search must be looked up again afterwards.
 */
#include "CannedResponsesFixture.h"

#include "canned_responses_view/impl/CannedResponseDeleteWidgets.h"
#include "canned_responses_view/impl/CannedResponsesSearch.h"
#include "canned_responses_view/impl/ContentTreeItemWidget.h"
#include "canned_responses_view/impl/TreeItemMouseWatchers.h"

#include "BoxAnswerer.h"
#include "DefaultProfile.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "stand_in/TlsStandIn.h"

#include "controller/Controller.h"
#include "config/LoginConfig.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

using namespace canned_responses_test;
using namespace canned_responses_view_impl;

// The canned responses tree built from the pool, its search and view state,
// its clicks and keys, the text rows' buttons, the view's actions and the
// delete request against the web-API stand-in.
class TestCannedResponsesView : public QObject
{
    Q_OBJECT

private:
    // As a member it exists before the first slot runs and until the last has finished.
    TemporarySettingsStore m_store;
    // Made once in initTestCase() and owned by this object; the tests change its default response
    // for themselves.
    StandInHttpServer* m_server = nullptr;

    // The second argument picks the owner folder: 1 is Company, 2 Department, 3 Operator. The
    // brackets hold the folder path and the rest is the title. The doubled slash and the trailing
    // space in o1 are there for the path tests, the markup in c1 for the escaping tests.
    static QList<CannedResponse> threeOwners()
    {
        return {response("d1", 2, "[Sales]Offer"), response("o1", 3, "[Greetings//Morning ]Hi", "Good morning"),
                response("c1", 1, "Welcome", "Hello <b>there</b>"), response("o2", 3, "[Greetings]Bye")};
    }

    // Matches the exact text of an action of the view; null when there is none.
    static QAction* viewAction(QWidget* view, const QString& text)
    {
        for (QAction* action : view->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_server = startWebApiStandIn(this);
        // A failure here makes Qt Test skip all the test functions, so they can use m_server
        // unchecked.
        QVERIFY(m_server);
    }

    void init()
    {
        // Runs before each test and each data row, so a held or dropped default response does not
        // leak into the next one.
        resetWebApiStandIn(m_server);
    }

    // Owner folders in the order the pool reaches them, segments trimmed,
    // empty segments dropped, a blank segment kept as an empty name, two
    // equal titles kept, a title reused as a folder.
    void treeFromThePool()
    {
        ViewWindow w;
        w.setResponses(threeOwners()
                       << response("o3", 3, "[Greetings/ /x]Odd") << response("o4", 3, "[Greetings]Bye")
                       << response("c2", 1, "[Welcome]Inner"));
        auto* view = w.createView();
        // The "//" in o1 leaves no row, while the blank segment of o3 gives a row of four spaces,
        // which are just its indentation at level two. "[Welcome]Inner" lands below the existing
        // title Welcome, next to that title's text row. No line has a "+", as a new tree starts
        // collapsed.
        QCOMPARE(treeLines(view->tree()),
                 QStringList({"Department", "  Sales", "    Offer", "      ~", "Operator", "  Greetings", "    Morning",
                              "      Hi", "        ~", "    Bye", "      ~", "    ", "      x", "        Odd",
                              "          ~", "    Bye", "      ~", "Company", "  Welcome", "    ~", "    Inner",
                              "      ~"}));
        QCOMPARE(view->tree()->titleItemByCannedResponseId("nope"), nullptr);
        // o2 and o4 have the same path and title, so only the lookup by id can tell them apart.
        QCOMPARE(view->tree()->titleItemByCannedResponseId("o4")->cannedResponse().title(), QString("Bye"));
    }

    void searchExpandsTheWayToEachMatch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("lines");
        // The search ignores case and also matches the owner's name, so the whole Operator branch
        // stays, Bye included. Folders are expanded, while the titles themselves stay closed over
        // their text rows.
        QTest::newRow("owner prefix in capitals")
            << "OPER" << QStringList{"+Operator", "  +Greetings", "    +Morning", "      Hi", "        ~", "    Bye", "      ~"};
        // Only o1 contains the word, in its folder and in its text, so Bye and the other owners
        // drop out.
        QTest::newRow("a word of the text only") << "morning"
                                                 << QStringList{"+Operator", "  +Greetings", "    +Morning", "      Hi",
                                                                "        ~"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }

    void searchExpandsTheWayToEachMatch()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, lines);
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        view->searchField()->setText(search);
        // Compared without waiting: the rebuild happens within setText().
        QCOMPARE(treeLines(view->tree()), lines);
        // A pool update while searching keeps filtering.
        w.setResponses(threeOwners());
        QCOMPARE(treeLines(view->tree()), lines);
        view->searchField()->clear();
        // Nothing was expanded before the search, and the folders the search opened are not taken
        // over as view state.
        QVERIFY(!treeLines(view->tree()).join("").contains("+"));
    }

    // Without a search, a pool update keeps the expanded rows and the
    // selected row by their texts; with nothing selected the older one
    // comes back.
    void viewStateSurvivesAPoolUpdate()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        CannedResponsesTreeView* tree = view->tree();
        tree->expandItem(itemNamed(tree, "Operator"));
        tree->expandItem(itemNamed(tree, "Greetings"));
        tree->setCurrentItem(itemNamed(tree, "Bye"));
        // The new response comes first, so Operator becomes the first owner folder and New the
        // first row of Greetings. The rows are new objects at new positions; only their texts link
        // them to the old state.
        w.setResponses(QList<CannedResponse>{response("n1", 3, "[Greetings]New")} + threeOwners());
        QCOMPARE(treeLines(tree).mid(0, 4), QStringList({"+Operator", "  +Greetings", "    New", "      ~"}));
        QCOMPARE(tree->currentItem()->text(0), QString("Bye"));
        QVERIFY(tree->currentItem()->isSelected());
        tree->clearSelection();
        // This rebuild finds no selected row to save, so the name saved by the previous one stays
        // in force.
        w.setResponses(threeOwners());
        QCOMPARE(tree->currentItem()->text(0), QString("Bye"));
    }

    void currentPathFollowsTheSelection()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        CannedResponsesTreeView* tree = view->tree();
        QSignalSpy changed(view, &CannedResponsesView::currentPathChanged);
        QCOMPARE(view->currentPath(), QString());
        tree->setCurrentItem(itemNamed(tree, "Morning"));
        // A folder's path is put together from the row texts, so it has the cleaned-up segments.
        QCOMPARE(view->currentPath(), QString("Operator/Greetings/Morning"));
        tree->setCurrentItem(itemNamed(tree, "Hi"));
        // A title reports the owner and the path as written in the response, with the doubled
        // slash and the trailing space that the folder rows do not show.
        QCOMPARE(view->currentPath(), QString("Operator/Greetings//Morning "));
        tree->setCurrentItem(itemNamed(tree, "Hi")->child(0));
        // A text row has no path of its own.
        QCOMPARE(view->currentPath(), QString());
        // One signal for each of the three selections; reading the path emits nothing.
        QCOMPARE(changed.count(), 3);
    }

    void picturesPerState()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        auto* folder = static_cast<PathTreeItem*>(itemNamed(view->tree(), "Company"));
        auto* title = static_cast<TitleTreeItem*>(itemNamed(view->tree(), "Welcome"));
        const QImage collapsed = folder->image();
        // Image sizes count device pixels, hence the factor: at a ratio of 2 the collapsed folder
        // picture is 24 x 28.
        QCOMPARE(collapsed.size(), QSize(12, 14) * collapsed.devicePixelRatio());
        view->tree()->expandItem(folder);
        // The expanded picture has width and height swapped, which shows that image() follows the
        // state of the row.
        QCOMPARE(folder->image().size(), QSize(14, 12) * collapsed.devicePixelRatio());
        const QImage light = title->image();
        QCOMPARE(light.size(), QSize(6, 6) * light.devicePixelRatio());
        // Light and not selected: the palette's grey; selected: white.
        QCOMPARE(QColor(light.pixel(3, 3)).rgb() & 0xFFFFFF, QColor("#C7C7CC").rgb() & 0xFFFFFF);
        title->setSelected(true);
        QCOMPARE(QColor(title->image().pixel(3, 3)).rgb() & 0xFFFFFF, 0xFFFFFFu);
        // The delegate leaves text rows to their widgets, so they have no picture.
        QVERIFY(title->contentItem()->image().isNull());

        // Has to be in place before fromItem() is called, or the message would be missed.
        MessageCapture capture;
        // A type that none of the tree's rows uses: it is reported and mapped to None, not cast
        // blindly.
        QTreeWidgetItem odd(4242);
        QCOMPARE(AbstractTreeItemType::fromItem(&odd), AbstractTreeItemType::None);
        QVERIFY(capture.contains(QtCriticalMsg, "Unhandled AbstractTreeItemType: 4242"));
    }

    // A click toggles 100 ms later; a double click within that time sends
    // the response and leaves the title as it was.
    void clicksAndDoubleClicks()
    {
        ViewWindow w;
        model_fixture::addRoom(w.model(), 7);
        // Sending needs a current chat, without which the double click below would count nothing.
        w.viewContext()->setCurrentRoomId(7);
        w.setResponses(threeOwners());
        auto* view = w.createView();
        CannedResponsesTreeView* tree = view->tree();
        QTreeWidgetItem* folder = itemNamed(tree, "Company");
        // The signals are emitted by hand, so the test depends neither on the window being shown
        // nor on real mouse timing.
        emit tree->itemClicked(folder, 0);
        QVERIFY(tree->clickWatcher()->timer()->isActive());
        QCOMPARE(tree->clickWatcher()->timer()->interval(), 100);
        QVERIFY(!folder->isExpanded());
        // Called directly to spare the wait for the timer.
        tree->clickWatcher()->onTimeout();
        QVERIFY(folder->isExpanded());

        QSignalSpy performed(view, &CannedResponsesView::cannedResponseItemActionPerformed);
        QTreeWidgetItem* title = itemNamed(tree, "Welcome");
        // Starts the same timer again, now for the title; the folder's click is forgotten and the
        // folder does not toggle a second time.
        emit tree->itemClicked(title, 0);
        emit tree->itemDoubleClicked(title, 0);
        QVERIFY(!tree->clickWatcher()->timer()->isActive());
        // The double click stopped the timer, so the toggle of its first click never comes.
        QVERIFY(!title->isExpanded());
        QCOMPARE(performed.count(), 1);
        // A slow double click counts as a second click.
        emit tree->itemDoubleClicked(title, 0);
        // The timer was stopped by the double click before, so this one finds none running and is
        // treated as a plain click: it starts the timer and sends nothing.
        QVERIFY(tree->clickWatcher()->timer()->isActive());
        QCOMPARE(performed.count(), 1);
    }

    // The hover tracking follows the mouse over the viewport, and lets go of
    // the view as it is destroyed: the viewport, deleted after the view has
    // announced its end, still sends events on its way out.
    void hoverTrackingEndsWithTheView()
    {
        auto* tree = new QTreeWidget();
        // The tracking object is a child of the tree and is deleted along with it.
        auto* tracking = new TreeItemTrackingModel(tree);
        tree->resize(200, 100);
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree));
        QSignalSpy moves(tracking, &TreeItemTrackingModel::mousePositionChanged);
        // The event only triggers the report; the position reported is read from the real cursor.
        // That is why the move is checked by its count alone.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), tree->viewport()->mapToGlobal(QPointF(20, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tree->viewport(), &leave);
        QCOMPARE(moves.count(), 2);
        // Leaving is reported with a null point as the present position.
        QCOMPARE(moves.last().at(1).toPoint(), QPoint());

        // Starts at -1, so that the final comparison also fails if the handler below never runs.
        int movesAfterTheEnd = -1;
        // The tracking object connected to destroyed in its constructor, before this handler, so
        // it has let go of the viewport by the time the moves are counted.
        connect(tree, &QObject::destroyed, this, [&] { movesAfterTheEnd = int(moves.count()); });
        delete tree;
        QCOMPARE(movesAfterTheEnd, 2);
    }

    // Return on a title opens its text row and puts the focus on its first
    // usable button; the arrows skip text rows.
    void keyboard()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        w.window()->show();
        // Keyboard focus needs an active window, not just an exposed one; hasFocus() would be
        // false otherwise.
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        CannedResponsesTreeView* tree = view->tree();
        tree->expandItem(itemNamed(tree, "Company"));
        tree->setFocus();
        tree->setCurrentItem(itemNamed(tree, "Welcome"));
        QTest::keyClick(tree, Qt::Key_Return);
        auto* title = static_cast<TitleTreeItem*>(itemNamed(tree, "Welcome"));
        QVERIFY(title->isExpanded());
        ContentTreeItemWidget* row = title->contentItem()->widget();
        QVERIFY(row != nullptr);
        QTRY_VERIFY(row->buttons().at(2)->hasFocus()); // Copy: no current chat
        QCOMPARE(tree->currentItem(), title->contentItem());
        // The key goes to the button, not the tree, so it passes through the row's event filter,
        // which hands focus and current row back to the title.
        QTest::keyClick(row->buttons().at(2), Qt::Key_Up);
        QCOMPARE(tree->currentItem(), title);
        QVERIFY(tree->hasFocus());
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(tree->currentItem()->text(0), QString("Company"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem(), title);
        // The title is still open, so its text row is the next visible one; Down must not stop
        // there.
        QTest::keyClick(tree, Qt::Key_Down);
        QVERIFY(tree->currentItem() != title->contentItem());
    }

    // A search that rebuilds the tree while a text row is open: the rows go
    // at once, their widgets later, and those widgets' last events (hidden
    // with the old rows) no longer reach the rows that are gone.
    void searchRebuildsTheTreeUnderAnOpenTextRow()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        auto* company = view->tree()->titleItemByCannedResponseId("c1");
        // The row's widget is visible only when the title and the folder above it are both
        // expanded.
        view->tree()->expandItem(company->parent());
        view->tree()->expandItem(company);
        // Turns null when the widget is deleted, which is how the test sees the delayed deletion.
        QPointer<ContentTreeItemWidget> row = company->contentItem()->widget();
        QVERIFY(row && row->isVisible());
        // "Welc" still matches c1, so the response returns as a new row. From here on the pointer
        // company refers to a deleted row and must not be used.
        view->searchField()->setText(QStringLiteral("Welc"));
        // Waits with the event loop running, which the delayed deletion needs.
        QTRY_VERIFY(row.isNull());
        QVERIFY(view->tree()->titleItemByCannedResponseId("c1") != nullptr);
    }

    // Own responses have Update and Delete; Insert and Send follow the
    // current room; the arrows wrap among the enabled buttons.
    void textRowButtons()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        auto* company = view->tree()->titleItemByCannedResponseId("c1");
        auto* own = view->tree()->titleItemByCannedResponseId("o2");
        view->tree()->expandItem(company->parent());
        view->tree()->expandItem(company);
        // o2 lies two folders deep, Operator and Greetings, and both must be open for its buttons
        // to take the focus.
        view->tree()->expandItem(own->parent()->parent());
        view->tree()->expandItem(own->parent());
        view->tree()->expandItem(own);
        ContentTreeItemWidget* companyRow = company->contentItem()->widget();
        ContentTreeItemWidget* ownRow = own->contentItem()->widget();
        // Lists the button texts in order, with "-" after a disabled one.
        auto texts = [](ContentTreeItemWidget* row) {
            QStringList list;
            for (MButton* button : row->buttons())
                list << button->text() + (button->isEnabled() ? "" : "-");
            return list;
        };
        QCOMPARE(texts(companyRow), QStringList({"Insert-", "Send-", "Copy"}));
        QCOMPARE(texts(ownRow), QStringList({"Insert-", "Send-", "Copy", "Update", "Delete"}));
        // Index 2 is Copy, the only enabled button without a room.
        QCOMPARE(companyRow->focusProxy(), companyRow->buttons().at(2));
        // A current room is not enough: as a monitor the operator does not talk, so nothing
        // changes.
        model_fixture::addRoom(w.model(), 8, RoomRelationType::Monitor);
        w.viewContext()->setCurrentRoomId(8);
        QCOMPARE(texts(companyRow), QStringList({"Insert-", "Send-", "Copy"}));
        // Added with the default relation, which counts as talking.
        model_fixture::addRoom(w.model(), 7);
        w.viewContext()->setCurrentRoomId(7);
        QCOMPARE(texts(companyRow), QStringList({"Insert", "Send", "Copy"}));
        QCOMPARE(companyRow->focusProxy(), companyRow->buttons().at(0));

        // Both wraps involve Insert, as target in the first and as start in the second, so room 7
        // has to be current already: a disabled button takes no focus.
        companyRow->buttons().at(2)->setFocus();
        QTest::keyClick(companyRow->buttons().at(2), Qt::Key_Right);
        QVERIFY(companyRow->buttons().at(0)->hasFocus());
        ownRow->buttons().at(0)->setFocus();
        QTest::keyClick(ownRow->buttons().at(0), Qt::Key_Left);
        QVERIFY(ownRow->buttons().at(4)->hasFocus());

        // The text row: line feeds dropped, the whole text in the tool tip.
        QCOMPARE(companyRow->textWidget()->text(), QString("Hello <b>there</b>"));
        // The markup is escaped, so the tool tip shows the tags as text and not bold type.
        QVERIFY(companyRow->textWidget()->toolTip().contains("&lt;b&gt;"));

        // Index 3 is Update. The click both triggers the window's action and passes on the id of
        // the response, here o2.
        QSignalSpy update(w.viewContext(), &ViewContext::updateCannedResponseRequested);
        QSignalSpy shown(fake_action_sets::windowActionsOf(w.viewContext())->m_cannedResponses, &QAction::triggered);
        ownRow->buttons().at(3)->click();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.first().first().toString(), QString("o2"));
    }

    // At most two lines: the second elided; line feeds dropped without a
    // space; the tool tip keeps the whole text.
    void textRowShowsTwoLines()
    {
        ContentTreeItemWidgetText text(nullptr);
        // displayText() depends on the widget's width, so the size is set by hand; the widget is
        // never shown.
        text.resize(200, 44);
        const QString line = QStringLiteral("a rather long line of words that wraps ");
        // Each piece has 39 characters and ends in a space, so the joined text of 117 characters
        // keeps its words apart and is far too long for two lines of 200 pixels.
        text.setText(line + "\n" + line + "\n" + line);
        const QStringList shown = text.displayText().split('\n');
        QCOMPARE(shown.size(), 2);
        // U+2026 is the ellipsis that marks the cut.
        QVERIFY(shown.at(1).endsWith(QChar(0x2026)));
        // The line feeds missing from the row survive in the tool tip as breaks.
        QVERIFY(text.toolTip().contains("<br"));
        text.setText("short\nline");
        QCOMPARE(text.displayText(), QString("shortline"));
        text.setText(QString());
        QCOMPARE(text.displayText(), QString());
    }

    // Paste and Send need a current chat and a title; Copy always works.
    void viewActionsAndTitle()
    {
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        QCOMPARE(view->windowTitle(), QString("Canned responses"));
        QSignalSpy inserted(view, &CannedResponsesView::insertCannedResponseTextRequested);
        QSignalSpy performed(view, &CannedResponsesView::cannedResponseItemActionPerformed);
        QAction* paste = viewAction(view, "Paste Canned Response to current chat input field");
        QAction* send = viewAction(view, "Send Canned Response to current chat");
        // Both pointers are used below, so a missing action has to end the test here.
        QVERIFY(paste && send);
        QCOMPARE(paste->shortcut(), QKeySequence("Ctrl+Shift+I"));
        QCOMPARE(send->shortcut(), QKeySequence("Ctrl+Shift+M"));
        QCOMPARE(viewAction(view, "Go to Canned Responses")->shortcut(), QKeySequence("Ctrl+R"));
        QCOMPARE(viewAction(view, "Go to Canned Responses Search")->shortcut(), QKeySequence("Ctrl+Shift+R"));
        view->tree()->setCurrentItem(itemNamed(view->tree(), "Welcome"));
        paste->trigger();
        send->trigger();
        // A title is selected but no room is current, so neither action gets through.
        QCOMPARE(performed.count(), 0);

        model_fixture::addRoom(w.model(), 7);
        w.viewContext()->setCurrentRoomId(7);
        // The title changes with the current room, whose name goes in front.
        QCOMPARE(view->windowTitle(), QString("room 7 - Canned responses"));
        paste->trigger();
        QCOMPARE(inserted.count(), 1);
        // The text is passed on as stored, markup included.
        QCOMPARE(inserted.first().first().toString(), QString("Hello <b>there</b>"));
        view->tree()->setCurrentItem(itemNamed(view->tree(), "Company"));
        send->trigger();
        // Still the one from the paste: with a folder selected, send has no response to work on.
        QCOMPARE(performed.count(), 1);
        // Stands for the Copy button of a text row, whose click emits this same signal.
        emit view->tree()->copyCannedResponseTextRequested("copied");
        QCOMPARE(QApplication::clipboard()->text(), QString("copied"));
        QCOMPARE(performed.count(), 2);

        view->setTitleVisible(false);
        QVERIFY(view->titleLabel()->isHidden());
        // Hiding the title leaves the search field alone.
        QVERIFY(!view->searchField()->isHidden());
    }

    void viewGoneWhileTheBlockedInvitationBoxIsOpen_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        // Both ways of sending are tried, since each has its own code to return to after the box:
        // the action's handler and the tree's mouse handling.
        QTest::newRow("send action") << false;
        QTest::newRow("double click on the title") << true;
    }

    // The test account's box runs its own loop, in which the window closes
    // and takes the view along: nothing of the view or its tree is used
    // after the box.
    void viewGoneWhileTheBlockedInvitationBoxIsOpen()
    {
        QFETCH(bool, byDoubleClick);
        changeSection<LoginConfig>([](LoginConfig& login) { login.setCompanyLogin("quorvane_test"); });
        // Puts the login back even when a failing check leaves the test early, so later tests do
        // not run under it.
        const auto restoreLogin = qScopeGuard(
            [] { changeSection<LoginConfig>([](LoginConfig& login) { login.setCompanyLogin(QString()); }); });
        ViewWindow w;
        w.setResponses(threeOwners());
        // The test expects the box for this login when the current room is the proactive one.
        w.model()->roomPool()->createProactiveRoom(555);
        w.viewContext()->setCurrentRoomId(Room::kProactiveRoomId);
        // Tells afterwards whether the view is gone. The plain pointers to the tree and the title
        // dangle from the moment the box is answered.
        QPointer<CannedResponsesViewImpl> view = w.createView();
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        CannedResponsesTreeView* tree = view->tree();
        QTreeWidgetItem* title = itemNamed(tree, "Welcome");
        tree->setCurrentItem(title);
        QSignalSpy performed(view.data(), &CannedResponsesView::cannedResponseItemActionPerformed);
        // Deletes the view from within the box's own event loop, while the code that opened the
        // box is still on the call stack.
        BoxAnswerer answerer([&view](QMessageBox*) { delete view; });
        if (byDoubleClick) {
            QWidget* viewport = tree->viewport();
            const QPoint at = tree->visualItemRect(title).center();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            tree->clickWatcher()->timer()->start(60000); // the second click comes in time
            // The press and the double click are sent singly. A complete double click from QTest
            // would end with a release sent to a viewport that no longer exists.
            QTest::mousePress(viewport, Qt::LeftButton, {}, at);
            QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &doubleClick);
        } else {
            viewAction(view, "Send Canned Response to current chat")->trigger();
        }
        // Exactly one box, so the send was tried once and not repeated by the other click
        // handling.
        QCOMPARE(answerer.count, 1);
        QCOMPARE(answerer.title, QString("Chat invitation is blocked"));
        QVERIFY(view.isNull());
        // The action counts as performed only after a send, and nothing may be emitted from a
        // destroyed view.
        QCOMPARE(performed.count(), 0);
    }

    // Delete asks over the window, then follows the request: the running
    // text, then the escaped error with Close; a success removes it.
    void deleteRequest()
    {
        // Held requests stay unanswered until the test responds, which leaves time to look at the
        // running state.
        m_server->setDefaultResponse(StandInResponse::hold());
        ViewWindow w;
        w.setResponses(threeOwners());
        auto* view = w.createView();
        w.window()->show();
        auto* own = view->tree()->titleItemByCannedResponseId("o2");
        view->tree()->expandItem(own);
        // Index 4 is Delete. The folders above stay collapsed; click() works on a button that is
        // not visible.
        own->contentItem()->widget()->buttons().at(4)->click();
        auto* confirm = findDescendant<CannedResponseDeleteConfirmDialog>(w.window());
        QVERIFY(confirm != nullptr);
        QCOMPARE(confirm->textBrowser()->toPlainText(), QString("Do you really want to delete this canned response?"));
        static_cast<MButton*>(confirm->deleteButton())->click();
        // The widget goes away by itself later, so it is held by a guarded pointer.
        QPointer<CannedResponseDeleteProcessWidget> process =
            findDescendant<CannedResponseDeleteProcessWidget>(w.window());
        QVERIFY(process);
        QCOMPARE(process->textBrowser()->toPlainText(), QString("Deleting canned response..."));
        // While the request runs there is nothing to press, and Escape must not dismiss the box
        // either.
        QVERIFY(process->buttons().isEmpty());
        OverlayWidget* overlay = OverlayWidget::findAncestor(process);
        QVERIFY(overlay != nullptr);
        QTest::keyClick(overlay, Qt::Key_Escape);
        QVERIFY(process);
        // The answer can only be given once the request has arrived, so this waits for it first.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldExchanges().size(), 1, 10000);
        m_server->heldExchanges().first()->respond(400, "{\"errorDescription\":\"<i>gone</i>\"}");
        QTRY_VERIFY_WITH_TIMEOUT(process->buttons().size() == 1, 10000);
        // The tags appear in the plain text, which shows that the server's message was escaped; as
        // markup they would have vanished.
        QCOMPARE(process->textBrowser()->toPlainText(), QString("Error: <i>gone</i>"));
        static_cast<MButton*>(process->buttons().first())->click();
        QTRY_VERIFY(process.isNull());

        // The second round uses the same row, which the failed request left in place.
        m_server->setDefaultResponse(StandInResponse::reply(200, "{}"));
        own->contentItem()->widget()->buttons().at(4)->click();
        // findDescendant() returns the first match, so the dialog of the first round has to be
        // gone by now.
        static_cast<MButton*>(findDescendant<CannedResponseDeleteConfirmDialog>(w.window())->deleteButton())->click();
        process = findDescendant<CannedResponseDeleteProcessWidget>(w.window());
        QVERIFY(process);
        // No click this time: after a success the box closes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), 10000);
    }

    void droppedConnectionFails()
    {
        // The server closes the connection without answering, so the error text cannot come from a
        // response body.
        m_server->setDefaultResponse(StandInResponse::drop());
        ViewWindow w;
        w.window()->show();
        // Skips the confirmation and starts the request directly; no response with this id is
        // needed in the pool.
        auto* process = new CannedResponseDeleteProcessWidget(w.viewContext()->controller()->deleteCannedResponse("x"),
                                                              w.window());
        JobProgressBox::showOverWindow(process, w.window());
        QTRY_VERIFY_WITH_TIMEOUT(process->buttons().size() == 1, 10000);
        QVERIFY(process->textBrowser()->toPlainText().startsWith("Error: "));
        // "Error: " has 7 characters, so a longer text means that a reason follows it.
        QVERIFY(process->textBrowser()->toPlainText().size() > 7);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
OC_TEST_MAIN(TestCannedResponsesView)
#include "tst_CannedResponsesView.moc"
