/*
 * Checks how network events and state changes act on the model, the current view, the login action
 * and the message boxes of a main window. Each test gets a context, a bare window and a handler
 * owned by that window, then emits events on the context's network or sets its state directly.
 * Boxes are found by searching the application's widgets, since they may be docked in the window
 * or stand in a window of their own. Closing a box only starts its end: tests wait until it is
 * destroyed before they judge whether the login action was triggered. At most one box may be open
 * in the application, so a box has to be gone before the next one is requested.
 */
#include "MainWindowFixture.h"

#include "main_window/impl/LoginErrorMessageBoxes.h"
#include "main_window/impl/NetworkEventHandler.h"

#include "FullyShown.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "network_events/Args.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/InvalidLoginInfoNetworkEvent.h"
#include "network_events/NoSecureChatServerNetworkEvent.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "view_context/CurrentViewIndex.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace main_window_test;

class TestNetworkEventHandler : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // Declared after the context and reset before it, because the handler owned by the window
    // works on the context.
    std::unique_ptr<BareMainWindow> m_window;

    ViewContext* context() { return m_context.get(); }
    QAction* loginAction() { return context()->coreActions()->loginLogoutAction(); }

    // Goes through all widgets rather than this window's children, so it also finds undocked boxes
    // and those of a second window. A closed box stays in the result until it is really destroyed.
    static QList<MMessageBox*> openBoxes()
    {
        QList<MMessageBox*> boxes;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* box = dynamic_cast<MMessageBox*>(widget))
                boxes.append(box);
        }
        return boxes;
    }

    // Opens one of the window's boxes with a longer text, as the network
    // reports what went wrong.
    void openBox(const QString& kind)
    {
        Network* network = context()->network();
        if (kind == "operator login error")
            emit network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral(
                "Your operator account is locked after too many failed login attempts. Ask the account "
                "administrator to unlock it, or wait thirty minutes and try again.")));
        else if (kind == "no such account")
            emit network->networkEvent(ServerUnavailableErrorNetworkEvent(
                QStringLiteral("acme-international"), QStringLiteral("gone"), QStringLiteral("https://example.test/")));
        else
            emit network->networkEvent(NoSecureChatServerNetworkEvent(QStringLiteral("acme-international")));
    }

    // Starts at the parent, so a scroll area passed in is not its own answer. Returns null when
    // nothing above the widget scrolls.
    static QScrollArea* scrollAreaAround(QWidget* widget)
    {
        for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(above))
                return area;
        }
        return nullptr;
    }

    // The box's text fits its pane: the pane lies inside the window, no line
    // is wider than the text browser (the text wraps) and no part of any
    // line is cut off at the sides. With whole set (the window has room for
    // the text) the pane has nothing to scroll and the browser is shown whole,
    // nothing above it up to the window cutting any of it off.
    static QString textFitError(MMessageBox* box, QWidget* window, bool whole)
    {
        // The checks run from the outside in, and the first that fails gives the reason. An empty
        // string means that the text fits, so callers compare with QString() and a failing test
        // prints the measured sizes.
        QTextBrowser* browser = box->textBrowser();
        const QTextDocument* document = browser->document();
        QScrollArea* area = scrollAreaAround(box);
        ToolWidgetFrame* frame = nullptr;
        // The search begins with the box itself and stops at the nearest frame; an undocked box
        // without one is reported below instead of being measured.
        for (QWidget* above = box; above && !frame; above = above->parentWidget())
            frame = qobject_cast<ToolWidgetFrame*>(above);
        if (area == nullptr || frame == nullptr)
            return QStringLiteral("the box is not in a docked pane");
        if (!fullyShown(frame, window))
            return QStringLiteral("the pane reaches out of the window");
        // The ideal width is that of the widest line after layout. If it exceeds the viewport,
        // some line did not wrap.
        if (document->idealWidth() > browser->viewport()->width())
            return QStringLiteral("lines of %1 px in a browser %2 px wide")
                .arg(document->idealWidth())
                .arg(browser->viewport()->width());
        // The browser's rectangle is moved into the coordinates of the scroll area's viewport.
        // QRect::right() is left + width - 1, so in a viewport 300 px wide the last permitted
        // value is 299, which is why the test below uses >=.
        const QRect shown(browser->mapTo(area->viewport(), QPoint(0, 0)), browser->size());
        if (shown.left() < 0 || shown.right() >= area->viewport()->width())
            return QStringLiteral("the lines are cut off at the sides");
        // In a window too low for the text, scrolling down is expected, so the checks on height
        // and scroll bars do not apply.
        if (!whole)
            return QString();
        const QScrollBar* sideways = area->horizontalScrollBar();
        const QScrollBar* down = area->verticalScrollBar();
        // A maximum above 0 means that the content is larger than the viewport, even if the bar
        // itself is hidden, so both the range and the visibility are checked.
        if (sideways->maximum() > 0 || down->maximum() > 0 || sideways->isVisible() || down->isVisible())
            return QStringLiteral("the pane scrolls by %1 px sideways and %2 px down, its bars %3 and %4")
                .arg(sideways->maximum())
                .arg(down->maximum())
                .arg(sideways->isVisible() ? "shown" : "hidden", down->isVisible() ? "shown" : "hidden");
        // The browser can be fully visible and still hide lines of its own document, so the
        // document's height is compared with the browser's as well.
        if (!fullyShown(browser, window) || document->size().height() > browser->height())
            return QStringLiteral("the text is cut off: %1 px high in a browser %2 px high")
                .arg(document->size().height())
                .arg(browser->height());
        return QString();
    }

    // Whether no pane is open, not even one on its way out (which a new
    // request would only raise).
    static bool noPaneOpen()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<ToolWidget*>(widget))
                return false;
        }
        return true;
    }

    static QString billingText(const Model* model)
    {
        QStringList texts;
        for (const BillingMessage& message : model->billingMessages())
            texts.append(message.text());
        return texts.join(", ");
    }

private slots:
    void initTestCase() { rendering::useProgramStyle(); }

    void init()
    {
        m_context.reset(createViewContext());
        m_window = std::make_unique<BareMainWindow>(context());
        // Not stored anywhere: the window is its parent and deletes it in cleanup().
        new main_window_impl::NetworkEventHandler(context(), m_window.get());
    }

    void cleanup()
    {
        // Undocked boxes are windows of their own; docked ones go with the window.
        for (MMessageBox* box : openBoxes()) {
            // Deleting the outer window takes the box with it. A box docked in the test window is
            // left to the reset below, as that window belongs to the unique pointer.
            if (box->window() != m_window.get())
                delete box->window();
        }
        m_window.reset();
        m_context.reset();
    }

    void chatServerEventUpdatesTheModelBeforeTheSignalReturns()
    {
        Args args;
        args.add(QStringLiteral("Pay now"));
        args.add(QStringLiteral("default"));
        emit context()->network()->networkEvent(
            ChatServerNetworkEvent(QStringLiteral("OperatorBillingMessageEvent"), 7, args.toArgsString()));
        // Compared without running the event loop, so the message has to be in the model by the
        // time the emit returns.
        QCOMPARE(billingText(context()->model()), QStringLiteral("Pay now"));
    }

    void goingOfflineResetsTheModelAndShowsChats_data()
    {
        // The state travels through the test table as an int and is turned back into a
        // NetworkState in the test.
        QTest::addColumn<int>("offlineState");
        QTest::newRow("steady offline") << int(NetworkState::SteadyOffline);
        QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline);
    }

    void goingOfflineResetsTheModelAndShowsChats()
    {
        QFETCH(int, offlineState);
        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        addRoom(context(), 5);
        // Starting from a view other than the chats makes the switch back to them visible; the
        // room added above does the same for the emptied model.
        context()->setCurrentView(CurrentViewIndex::Visitors);

        networkOf(context())->setNetworkState(NetworkState(offlineState));
        QVERIFY(context()->model()->roomPool()->isEmpty());
        QCOMPARE(context()->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Chats));
    }

    void connectingStatesLeaveTheModelAlone()
    {
        addRoom(context(), 5);
        // A room and a view other than the chats are set up first, so a reset in one of the states
        // below would show in either of them.
        context()->setCurrentView(CurrentViewIndex::Team);
        for (int state : {NetworkState::GettingChatWebConfig, NetworkState::Connecting, NetworkState::Authenticating,
                          NetworkState::LoggedIn, NetworkState::Reconnecting})
            networkOf(context())->setNetworkState(NetworkState(state));
        QVERIFY(!context()->model()->roomPool()->isEmpty());
        QCOMPARE(context()->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Team));
        // Passing through these states must not make the handler log out either.
        QCOMPARE(networkOf(context())->logoutCalls(), 0);
    }

    void invalidLoginDataTriggerTheLoginAction()
    {
        QSignalSpy triggered(loginAction(), &QAction::triggered);
        emit context()->network()->networkEvent(InvalidLoginInfoNetworkEvent());
        QCOMPARE(triggered.count(), 1);
    }

    void loginErrorIsShownAsTextAndOpensTheLoginAfterTheBoxIsGone()
    {
        QSignalSpy triggered(loginAction(), &QAction::triggered);
        // The server's message contains markup on purpose. The plain text has to equal it
        // character by character, tags included, and the document must hold no anchor, which shows
        // that it was inserted as text and not as HTML.
        const QString message = QStringLiteral("<b>Wrong</b> password <a href=\"file:///etc\">here</a>");
        emit context()->network()->networkEvent(OperatorLoginErrorNetworkEvent(message));

        const QList<MMessageBox*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        MMessageBox* box = boxes.first();
        QCOMPARE(box->windowTitle(), QStringLiteral("Operator Login Error"));
        QCOMPARE(box->textBrowser()->toPlainText(), message);
        QVERIFY(!box->textBrowser()->toHtml().contains(QStringLiteral("<a ")));

        QPointer<MMessageBox> guard(box);
        box->close();
        // close() leaves the box alive for now, so the login must not have been triggered yet.
        // Once the guard is null the action has already run, which is why the second count needs
        // no waiting.
        QCOMPARE(triggered.count(), 0);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(triggered.count(), 1);
    }

    // A server text of a megabyte is not laid out whole: the box shows its
    // start, cut with an ellipsis.
    void longLoginErrorIsCutForDisplay()
    {
        // The prefix has 16 characters and 1,048,576 follow, 1,048,592 in all, of which fewer than
        // 4096 may reach the box.
        const QString message = QStringLiteral("Wrong password. ") + QString(1024 * 1024, QLatin1Char('x'));
        emit context()->network()->networkEvent(OperatorLoginErrorNetworkEvent(message));
        const QList<MMessageBox*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        const QString shown = boxes.first()->textBrowser()->toPlainText();
        QVERIFY(shown.size() < 4096);
        QVERIFY(shown.startsWith(QStringLiteral("Wrong password. xxx")));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        boxes.first()->close();
    }

    void noSuchAccountPage()
    {
        // The page is built without opening a box, so the whole HTML can be compared. The account
        // name appears twice, in the heading and in the paragraph, and the colour goes into the
        // link style as passed.
        const QString page = main_window_impl::NoSuchAccountMessageBox::page(
            QStringLiteral("acme"), QStringLiteral("https://example.test/more"), QStringLiteral("#ff112233"));
        QCOMPARE(page,
                 QStringLiteral("<html><style>a {color: #ff112233; font-weight: bold;}</style><body>"
                                "<h2>No such account: \"acme\"</h2>"
                                "<p>Quorvane account  <b>acme</b>  not found.</p>"
                                "<p>Please make sure that you spelled the account name correctly.</p>"
                                "<p>If you continue having problems with login please contact Quorvane customer "
                                "service.</p>"
                                "<p><a href=\"https://example.test/more\">More info...</a></p></body></html>"));
    }

    void noSuchAccountPageEscapesWhatTheServerSent_data()
    {
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("moreInfoUrl");
        QTest::addColumn<bool>("hasLink");
        // Markup in the name is escaped and does not affect the link, because the address of this
        // row is a proper https one.
        QTest::newRow("markup in the name") << "<img src=x>"
                                            << "https://example.test/" << true;
        // An address with a script or file scheme yields a page without a link. The last row shows
        // that https alone is not enough: a quote could end the href attribute early, so that
        // address gets no link either.
        QTest::newRow("script address") << "acme"
                                        << "javascript:alert(1)" << false;
        QTest::newRow("file address") << "acme"
                                      << "file:///etc/passwd" << false;
        QTest::newRow("quote in the address") << "acme"
                                              << "https://example.test/\"onclick=\"x" << false;
    }

    void noSuchAccountPageEscapesWhatTheServerSent()
    {
        QFETCH(QString, accountName);
        QFETCH(QString, moreInfoUrl);
        QFETCH(bool, hasLink);
        const QString page = main_window_impl::NoSuchAccountMessageBox::page(accountName, moreInfoUrl, "#ff000000");
        // The three checks apply to every row: no image tag from the name, a link exactly when the
        // row expects one, and no attribute brought in through the address.
        QVERIFY(!page.contains(QStringLiteral("<img")));
        QCOMPARE(page.contains(QStringLiteral("<a href")), hasLink);
        QVERIFY(!page.contains(QStringLiteral("onclick=\"")));
    }

    void noSuchAccountBoxPostsTheLoginAfterItsDeletion()
    {
        QSignalSpy triggered(loginAction(), &QAction::triggered);
        emit context()->network()->networkEvent(ServerUnavailableErrorNetworkEvent(
            QStringLiteral("acme"), QStringLiteral("gone"), QStringLiteral("https://example.test/")));
        const QList<MMessageBox*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("No such account: \"acme\""));
        QVERIFY(boxes.first()->textBrowser()->toPlainText().contains(QStringLiteral("Quorvane account acme not found.")));

        QPointer<MMessageBox> guard(boxes.first());
        boxes.first()->close();
        QTRY_VERIFY(guard.isNull());
        // Here the trigger is posted after the box is deleted, so it may still be in the event
        // queue when the guard turns null; hence the retrying comparison, unlike with the operator
        // login error.
        QTRY_COMPARE(triggered.count(), 1);
    }

    void noSecureChatServerIsToldAsSuchNotAsAnUnknownAccount()
    {
        QSignalSpy triggered(loginAction(), &QAction::triggered);
        emit context()->network()->networkEvent(NoSecureChatServerNetworkEvent(QStringLiteral("<i>acme</i>")));
        const QList<MMessageBox*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("No Secure Connection"));
        const QString text = boxes.first()->textBrowser()->toPlainText();
        // The <i> tags show up in the plain text, which means that the account name was escaped.
        // If it were taken as markup, the tags would vanish and only the name would remain.
        QVERIFY2(text.contains(QStringLiteral("None of the chat servers of the account <i>acme</i> offers a secure "
                                              "connection. The console did not connect and did not send your login.")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Please contact Quorvane customer service.")));
        QVERIFY(!text.contains(QStringLiteral("not found")));

        // The login data are not at fault: the login dialog stays closed.
        QPointer<MMessageBox> guard(boxes.first());
        boxes.first()->close();
        QTRY_VERIFY(guard.isNull());
        // Gives a login trigger that might have been posted the chance to run; without this turn
        // of the event loop the count of 0 would prove little.
        QTest::qWait(0);
        QCOMPARE(triggered.count(), 0);
    }

    void boxesShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("windowSize");
        // Two window sizes times three kinds of box make six rows, each named after both, for
        // example "no such account, 520x400".
        for (const QSize& size : {QSize(1024, 600), QSize(520, 400)}) {
            for (const char* kind : {"operator login error", "no such account", "no secure chat server"}) {
                QTest::addRow("%s, %dx%d", kind, size.width(), size.height()) << QString::fromLatin1(kind) << size;
            }
        }
    }

    void boxesShowTheirWholeText()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, windowSize);
        m_window->resize(windowSize);
        m_window->show();
        // The measurements need real geometry, so the window has to be exposed before the box
        // opens in it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        openBox(kind);
        QCOMPARE(openBoxes().size(), 1);
        QPointer<MMessageBox> box(openBoxes().first());
        // Docking and wrapping can take several layout passes, so the check repeats until the text
        // fits. The second check, after one more turn of the event loop, rules out a fit that was
        // only passing.
        QTRY_COMPARE(textFitError(box, m_window.get(), true), QString());
        // Settled: it stays so.
        QTest::qWait(0);
        QCOMPARE(textFitError(box, m_window.get(), true), QString());
    }

    // A window too low for the whole text: the pane stays inside the
    // window and the text wraps, to be scrolled down.
    void boxInATinyWindowWraps()
    {
        m_window->resize(520, 240);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        openBox("no such account");
        QCOMPARE(openBoxes().size(), 1);
        QPointer<MMessageBox> box(openBoxes().first());
        // Only the position of the pane and the width of the lines are checked here, as the full
        // height cannot fit into 240 px.
        QTRY_COMPARE(textFitError(box, m_window.get(), false), QString());
        // Confirms that the window really is too low: if nothing could be scrolled, this test
        // would not cover the case it is meant for.
        QVERIFY(scrollAreaAround(box)->verticalScrollBar()->maximum() > 0);
    }

    void noSecureChatServerBoxScreenshots_data() { rendering::addPaletteRows(); }

    void noSecureChatServerBoxScreenshots()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        // The bare window gets its colours here, before it is shown and before a box opens in it,
        // so the picture shows box and background in the same palette.
        rendering::fillWithPalette(&palette, m_window.get());
        m_window->resize(520, 400);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QList<std::pair<QString, QString>> boxes = {
            {QStringLiteral("no secure chat server"), QStringLiteral("main_window_no_secure_chat_server_box")},
            {QStringLiteral("no such account"), QStringLiteral("main_window_no_such_account_box")}};
        for (const auto& [kind, picture] : boxes) {
            openBox(kind);
            QCOMPARE(openBoxes().size(), 1);
            QPointer<MMessageBox> box(openBoxes().first());
            // The picture is taken only once the text fits, so it does not show a half-finished
            // layout.
            QTRY_COMPARE(textFitError(box, m_window.get(), true), QString());
            QVERIFY(rendering::saveScreenshot(m_window.get(), picture, dark));
            box->close();
            // The closed pane has to be destroyed before the next round. Otherwise the next
            // request would raise it instead of opening the other box, and the picture would show
            // the wrong text.
            QTRY_VERIFY(noPaneOpen());
        }
    }

    void oneBoxAtATimeInTheWholeApplication()
    {
        // A second context, window and handler stand for another main window in the same
        // application. The window is declared after its context and so also goes before it if a
        // check ends the test early.
        std::unique_ptr<ViewContext> otherContext(createViewContext());
        auto otherWindow = std::make_unique<BareMainWindow>(otherContext.get());
        new main_window_impl::NetworkEventHandler(otherContext.get(), otherWindow.get());
        QSignalSpy firstTriggered(loginAction(), &QAction::triggered);
        QSignalSpy secondTriggered(otherContext->coreActions()->loginLogoutAction(), &QAction::triggered);

        emit context()->network()->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("first")));
        // Neither a second error of the same kind nor one of another kind may open a box while the
        // first is open, even though both come from the other window's network. The text "first"
        // shows that the open box was not reused for them either.
        emit otherContext->network()->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("second")));
        emit otherContext->network()->networkEvent(ServerUnavailableErrorNetworkEvent("x", "y", "https://z.test/"));
        QList<MMessageBox*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->textBrowser()->toPlainText(), QStringLiteral("first"));

        QPointer<MMessageBox> guard(boxes.first());
        boxes.first()->close();
        QTRY_VERIFY(guard.isNull());
        // Only the window whose box was shown opens its login; the suppressed errors of the other
        // window do not trigger theirs.
        QCOMPARE(firstTriggered.count(), 1);
        QCOMPARE(secondTriggered.count(), 0);
        for (MMessageBox* box : openBoxes())
            delete box->window();
        otherWindow.reset();
    }
};

OC_TEST_MAIN(TestNetworkEventHandler)
#include "tst_NetworkEventHandler.moc"
