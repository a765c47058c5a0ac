/*
 * Changes a room, an action or the editor's text and then reads the enabled state, tool tip, icon
 * or background of the widgets that must follow. Each test starts with a fresh view context from
 * init() and mostly puts one pane into a host widget that is not shown, since none of these checks
 * needs a visible window. The pane belongs to the host and works on the context, so cleanup() has
 * to drop the host first. The background test does without both and asks the button style
 * directly.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/ExitEditModeButton.h"
#include "input_pane/impl/InputPaneButtonStyles.h"
#include "input_pane/impl/InputPaneIcons.h"
#include "input_pane/impl/SendTextMessageButton.h"
#include "input_pane/impl/ToolBar.h"
#include "input_pane/impl/ToolBarButtons.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"
#include "view_context/RoomToImagePreviewRelations.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace input_pane_test;
using namespace input_pane_impl;

// What the tool bar, the editor and the two buttons beside it allow in each
// kind of room, and how the tool bar's buttons look and follow their actions.
class TestInputPaneToolBar : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is built before the first context and destroyed after the last one.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;

    ViewContext* context() { return m_context.get(); }

    // The returned pane is owned by m_host: it stays valid until cleanup() or until the next call,
    // which replaces the host and deletes the earlier pane with it.
    InputPaneImpl* createHostedPane(qint64 roomId)
    {
        m_host = std::make_unique<QWidget>();
        InputPaneImpl* pane = createPane(roomId, context(), m_host.get());
        pane->resize(700, 180);
        return pane;
    }

private slots:
    void init() { m_context.reset(createViewContext()); }

    void cleanup()
    {
        // The pane has to go while the context it was built on is still alive.
        m_host.reset();
        m_context.reset();
    }

    void stateFollowsTheRoom_data()
    {
        // The talkerButtons column tells what the room's kind allows, apart from the tool bar's
        // own state. In the pending row it is true while toolBar is false, and the test combines
        // the two. The relation is a plain number that the test casts to RoomRelationType: 1 in
        // the talker rows, 2 in the monitor row.
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("toolBar");
        QTest::addColumn<bool>("talkerButtons");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("send");
        QTest::addColumn<QString>("sendToolTip");
        QTest::addColumn<bool>("cancelEdit");
        const qint64 proactive = Room::kProactiveRoomId;
        QTest::newRow("talker") << qint64(5) << 1 << false << true << true << true << true << "Send the message" << true;
        QTest::newRow("monitor") << qint64(5) << 2 << false << true << false << false << false << "Send" << false;
        QTest::newRow("invitation") << proactive << 1 << false << true << true << true << true << "Invite" << true;
        QTest::newRow("invitation pending")
            << proactive << 1 << true << false << true << false << false << "Waiting for server" << true;
    }

    void stateFollowsTheRoom()
    {
        QFETCH(qint64, roomId);
        QFETCH(int, relation);
        QFETCH(bool, pending);
        QFETCH(bool, toolBar);
        QFETCH(bool, talkerButtons);
        QFETCH(bool, editor);
        QFETCH(bool, send);
        QFETCH(QString, sendToolTip);
        QFETCH(bool, cancelEdit);

        // Built for a talker room with text, then changed as the server would.
        Room* room = addRoom(context(), roomId);
        InputPaneImpl* pane = createHostedPane(roomId);
        // Without text the send button would be off in every row, and the send column could not
        // tell the kinds of room apart.
        pane->insertText("hello");
        // The pane already exists at this point, so the checks below pass only if it follows the
        // change and does not just read the room once when it is built.
        room->setRelationType(RoomRelationType(relation));
        if (pending)
            room->setProactivePending();

        QCOMPARE(pane->toolBar()->isEnabled(), toolBar);
        // A disabled parent disables its children in Qt, so both conditions must hold. For the
        // pending invitation that gives true && false, and the button is expected to be off.
        QCOMPARE(pane->toolBar()->cannedResponsesButton()->isEnabled(), talkerButtons && toolBar);
        QCOMPARE(pane->toolBar()->selectSmileyButton()->isEnabled(), talkerButtons && toolBar);
        QCOMPARE(pane->textMessageEditor()->isEnabled(), editor);
        QCOMPARE(pane->sendTextMessageButton()->isEnabled(), send);
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), sendToolTip);
        QCOMPARE(pane->exitEditModeButton()->isEnabled(), cancelEdit);
        // The edit actions follow the editor.
        ToolBar* bar = pane->toolBar();
        // The monitor row is the telling one: its tool bar stays enabled, so these six buttons can
        // be off only by their own actions. With an enabled editor nothing is checked here,
        // because undo, paste and the like also depend on history, selection and clipboard.
        if (!editor) {
            for (ToolBarButton* button : {bar->selectAllButton(), bar->cutButton(), bar->copyButton(),
                                          bar->pasteButton(), bar->undoButton(), bar->redoButton()})
                QVERIFY(!button->isEnabled());
        }

        // Back to an ordinary talker: everything on again.
        if (!pending) {
            // The pending row is left out because its relation is 1 already; what locks it is the
            // pending flag, which this call does not take back.
            room->setRelationType(RoomRelationType::Talker);
            QVERIFY(pane->textMessageEditor()->isEnabled());
            QVERIFY(pane->toolBar()->selectSmileyButton()->isEnabled());
            QVERIFY(pane->exitEditModeButton()->isEnabled());
        }
    }

    void missingRoomDisablesEverything()
    {
        // The capture must be in place before the pane is built, since the missing room is
        // reported during that construction. No room 9 was added to the model.
        MessageCapture capture;
        InputPaneImpl* pane = createHostedPane(9);
        QVERIFY(capture.contains(QtCriticalMsg, "Room not found by roomId=9."));
        QVERIFY(!pane->toolBar()->isEnabled());
        QVERIFY(!pane->textMessageEditor()->isEnabled());
        QVERIFY(!pane->sendTextMessageButton()->isEnabled());
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), QStringLiteral("Send"));
        QVERIFY(!pane->exitEditModeButton()->isEnabled());
    }

    void sendButtonFollowsTheText()
    {
        addRoom(context(), 5);
        InputPaneImpl* pane = createHostedPane(5);
        QVERIFY(!pane->sendTextMessageButton()->isEnabled());
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), QStringLiteral("Send the message"));
        // Spaces and line breaks alone do not count as a message.
        pane->insertText(" \n ");
        QVERIFY(!pane->sendTextMessageButton()->isEnabled());
        pane->insertText("x");
        QVERIFY(pane->sendTextMessageButton()->isEnabled());
        // Whether this takes back just the "x" or the blanks too, what remains is blank, so the
        // button must go off again.
        pane->textMessageEditor()->undo();
        QVERIFY(!pane->sendTextMessageButton()->isEnabled());
    }

    void buttonsFollowTheirActions()
    {
        addRoom(context(), 5);
        InputPaneImpl* pane = createHostedPane(5);
        ToolBar* toolBar = pane->toolBar();
        QAction* roomAction = context()->roomActions(5)->sendFileToRoomAction();
        // Changed after the pane was built, so the buttons have to pick up the new tool tip and
        // state from the action's change signal.
        roomAction->setToolTip("Send file");
        roomAction->setEnabled(false);
        // The four getters return different button classes, and a braced list in a range-for needs
        // one common type, hence the casts. All four buttons are expected to hold this same
        // action, so one change to it must show on each.
        for (MButton* button : {static_cast<MButton*>(toolBar->inviteOperatorButton()), static_cast<MButton*>(toolBar->sendFileButton()),
                                static_cast<MButton*>(toolBar->blockVisitorButton()),
                                static_cast<MButton*>(toolBar->toggleImagePreviewButton())}) {
            QCOMPARE(button->action(), roomAction);
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->toolTip(), QStringLiteral("Send file"));
            QVERIFY(button->text().isEmpty());
        }
        QCOMPARE(toolBar->sendFileButton()->svgIcon(), InputPaneIcons::instance().sendFile);

        // The edit actions belong to their buttons and act on this editor.
        pane->insertText("abc");
        // click() does nothing on a disabled button, so these steps also prove that the edit
        // actions are enabled.
        toolBar->selectAllButton()->click();
        QVERIFY(pane->textMessageEditor()->hasSelection());
        // As the action's parent, the button also deletes it.
        QCOMPARE(toolBar->cutButton()->action()->parent(), toolBar->cutButton());
        toolBar->undoButton()->click();
        QCOMPARE(pane->textMessageEditor()->text(), QString());
        toolBar->redoButton()->click();
        QCOMPARE(pane->textMessageEditor()->text(), QStringLiteral("abc"));

        // The canned-responses button triggers the window's action without following it.
        QAction* canned = context()->mainWindowActions()->showCannedResponsesAction();
        QSignalSpy triggered(canned, &QAction::triggered);
        // QAction ignores a trigger while it is disabled, so the action is enabled before the
        // click is counted.
        canned->setEnabled(true);
        toolBar->cannedResponsesButton()->click();
        QCOMPARE(triggered.size(), 1);
        QVERIFY(toolBar->cannedResponsesButton()->action() == nullptr);
        QCOMPARE(toolBar->cannedResponsesButton()->toolTip(), canned->text());
        QCOMPARE(toolBar->selectSmileyButton()->toolTip(), QStringLiteral("Select smiley"));
    }

    void imagePreviewButtonShowsTheRoomsState()
    {
        addRoom(context(), 5);
        InputPaneImpl* pane = createHostedPane(5);
        ToggleImagePreviewButton* button = pane->toolBar()->toggleImagePreviewButton();
        RoomToImagePreviewRelations* relations = context()->roomToImagePreviewRelations();
        // Both values are read before the loop starts. If previews are on at first, the list is
        // {false, true}: the first pass makes a real change and the second restores the initial
        // state.
        for (bool show : {!relations->get(5), relations->get(5)}) {
            relations->set(5, show);
            QCOMPARE(button->svgIcon(), show ? InputPaneIcons::instance().showImagePreviews : InputPaneIcons::instance().hideImagePreviews);
        }
        // Guards the comparison above, which would also hold if both icons were empty or the same.
        QVERIFY(!InputPaneIcons::instance().showImagePreviews.isNull());
        QVERIFY(InputPaneIcons::instance().showImagePreviews != InputPaneIcons::instance().hideImagePreviews);
    }

    void toolBarButtonBackground_data()
    {
        rendering::addPaletteRows();
    }

    void toolBarButtonBackground()
    {
        QFETCH(bool, dark);
        // The palette is declared before the widgets that use it, so it is destroyed after them.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QWidget host;
        MPalette::attach(&palette, &host);
        ToolBarButton button(&host);
        button.setCheckable(true);
        button.setChecked(true);
        const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
        const QColor hovered = ColorUtil::blend(palette.bg(dark ? 3 : 2), overlay);
        ToolBarButtonStyle* style = toolBarButtonStyle();

        QCOMPARE(style->backgroundColor(&button).alpha(), 0);
        // No real pointer is involved; setting the attribute by hand makes the button count as
        // hovered.
        button.setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(style->backgroundColor(&button), hovered);
        button.setDown(true);
        // Pressing lays the same overlay on the hovered colour a second time.
        QCOMPARE(style->backgroundColor(&button), ColorUtil::blend(hovered, overlay));
        // Neither the enabled nor the checked state changes it (disabling also lifts the button).
        button.setEnabled(false);
        // Expects one overlay again, not two, because the button is no longer down, while the
        // hover attribute is still set.
        QCOMPARE(style->backgroundColor(&button), hovered);
        button.setAttribute(Qt::WA_UnderMouse, false);
        QCOMPARE(style->backgroundColor(&button).alpha(), 0);
        QCOMPARE(style->iconSize(), QSize(20, 20));
        // Icon and margins together take 44 by 28 pixels: 12 + 20 + 12 wide and 4 + 20 + 4 high.
        QCOMPARE(style->contentMargins(), QMargins(12, 4, 12, 4));
    }
};

OC_TEST_MAIN(TestInputPaneToolBar)

#include "tst_InputPaneToolBar.moc"
