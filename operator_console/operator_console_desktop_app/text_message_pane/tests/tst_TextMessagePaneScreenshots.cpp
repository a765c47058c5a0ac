/*
 * Renders the message pane with a fixed conversation and saves pictures of the transcript, the
 * scrolled pane with its typing strip, the context menu and the delete confirmation, each in a
 * dark and a light palette. Every test builds a Shot, waits until the window is exposed and the
 * heights are known, brings the pane into the wanted state and grabs the main window. The checks
 * before each grab make sure that the state is really on screen, since the pictures themselves are
 * not compared here.
 */
#include "TextMessagePaneTestScene.h"

#include "text_message_pane/impl/MyOperatorTextMessageActions.h"
#include "text_message_pane/impl/TextMessageWidgetsContextMenu.h"

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"

#include <QApplication>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_pane_screenshots_cpp {

QString paneSuffix(bool dark)
{
    return dark ? QStringLiteral("_dark") : QStringLiteral("_light");
}

// A short conversation: a visitor's run of grouped messages, the operator's
// answers (the last one being edited), a colleague and a system line.
void fill(PaneScene& scene)
{
    const qint64 t = localMillis(9, 30);
    scene.add(1, TextMessageType::System, 0, QString(), "Visitor Ann joined the chat", t);
    scene.add(2, TextMessageType::Visitor, 500, "Ann Visitor", "Hello! I ordered a lamp last week.", t + 1000);
    // Follows message 2 by 19000 ms with the same author, well within the minute that keeps
    // messages grouped, so the picture includes a message without a nickname line.
    scene.add(3, TextMessageType::Visitor, 500, "Ann Visitor", "It has not arrived yet. Order 4711.", t + 20000);
    scene.add(4, TextMessageType::Operator, myOperatorNumber, "Me", "Hi Ann, let me check that for you.", t + 90000);
    scene.add(5, TextMessageType::Operator, 2, "Colleague", "The parcel left the warehouse on Monday.",
              t + 200000);
    scene.add(6, TextMessageType::Operator, myOperatorNumber, "Me",
              "It should be with you tomorrow: https://example.com/track", t + 260000);
    scene.add(7, TextMessageType::Visitor, 500, "Ann Visitor", "Great, thank you!", t + 400000);
}

// Members are destroyed in reverse order, so palette has to stay declared before scene: the window
// and pane that use it go first.
struct Shot
{
    explicit Shot(bool dark)
    {
        // The palette is built and attached to the window before the pane is created, so the pane
        // finds its colours from the start.
        rendering::buildPalette(&palette, dark);
        MPalette::attach(&palette, &scene.mainWindow);
        fill(scene);
        pane = static_cast<TextMessagePaneImpl*>(TextMessagePane::create(1, scene.context.get(), &scene.mainWindow));
        scene.mainWindow.resize(520, 620);
        // The pane is sized by hand to cover the window, so a test that resizes the window has to
        // set this geometry again.
        pane->setGeometry(scene.mainWindow.rect());
        scene.mainWindow.show();
        list = PaneScene::list(pane);
    }

    MPalette palette;
    PaneScene scene;
    TextMessagePaneImpl* pane = nullptr;
    TextMessageWidgets* list = nullptr;
};

} // namespace tst_text_message_pane_screenshots_cpp

class TestTextMessagePaneScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { rendering::useProgramStyle(); }

    void transcript_data() { addDarkAndLight(); }
    void transcript()
    {
        using namespace tst_text_message_pane_screenshots_cpp;
        QFETCH(bool, dark);
        Shot shot(dark);
        QVERIFY(QTest::qWaitForWindowExposed(&shot.scene.mainWindow));
        QTRY_VERIFY(shot.list->allHeightsKnown());
        // Marks message 6 of room 1, the operator's last answer, as being edited; the next line
        // confirms that the context has taken it.
        shot.scene.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(1, 6));
        QCOMPARE(shot.scene.context->currentTextMessageEdit().textMessageId(), qint64(6));
        // Record indexes are one below the ids here, so the drag runs from message 3 to message 5.
        // Index 3 lies wholly between the two ends and is therefore the one checked for a
        // selection.
        const QPoint from = pointInRecord(shot.list, 2, 0.5);
        const QPoint to = pointInRecord(shot.list, 4, 0.3);
        sendMouse(shot.list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move names no button of its own but carries the left one as held, which is what makes
        // it a drag; the release then reports none held.
        sendMouse(shot.list, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(shot.list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        shot.scene.room(1)->setTypingNickNames("Ann Visitor");
        QVERIFY(shot.list->recordHasSelection(3));
        QVERIFY(shot.scene.mainWindow.grab().toImage().save(
            Screenshots::pngPath("text_message_pane_transcript" + paneSuffix(dark))));
    }

    // A pane lower than its transcript, at the bottom while Ann types.
    void typingBesideAScrolledTranscript_data() { addDarkAndLight(); }
    void typingBesideAScrolledTranscript()
    {
        using namespace tst_text_message_pane_screenshots_cpp;
        QFETCH(bool, dark);
        Shot shot(dark);
        // At this height the conversation no longer fits, which gives the scroll bar a range; the
        // wait below depends on it.
        shot.scene.mainWindow.resize(520, 260);
        shot.pane->setGeometry(shot.scene.mainWindow.rect());
        QVERIFY(QTest::qWaitForWindowExposed(&shot.scene.mainWindow));
        QTRY_VERIFY(shot.list->allHeightsKnown());
        QScrollBar* bar = PaneScene::bar(shot.pane);
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        shot.scene.room(1)->setTypingNickNames("Ann Visitor");
        // The strip makes the list taller, so the view has to reach a new maximum, with the last
        // message present, before the picture is taken.
        QTRY_VERIFY(bar->value() == bar->maximum() && shot.list->textMessageWidgetByTextMessageId(7));
        QVERIFY(shot.scene.mainWindow.grab().toImage().save(
            Screenshots::pngPath("text_message_pane_typing_scrolled" + paneSuffix(dark))));
    }

    void contextMenu_data() { addDarkAndLight(); }
    void contextMenu()
    {
        using namespace tst_text_message_pane_screenshots_cpp;
        QFETCH(bool, dark);
        Shot shot(dark);
        QVERIFY(QTest::qWaitForWindowExposed(&shot.scene.mainWindow));
        QTRY_VERIFY(shot.list->allHeightsKnown());
        TextMessageWidget* widget = shot.list->materialize(shot.list->records().indexOf(6));
        // bubbleRect is in the message widget's coordinates, while the event goes to the list, so
        // the point is mapped to the parent first.
        const QPoint point = widget->mapToParent(widget->bubbleRect().center());
        QCursor::setPos(shot.list->mapToGlobal(point));
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, shot.list->mapToGlobal(point));
        QApplication::sendEvent(shot.list, &event);
        // The menu opens on an overlay after the event, so both must be there, and the menu
        // visible, before the grab.
        QTRY_VERIFY(shot.scene.mainWindow.findChild<OverlayWidget*>());
        QTRY_VERIFY(shot.scene.mainWindow.findChild<MMenu*>()
                    && shot.scene.mainWindow.findChild<MMenu*>()->isVisible());
        QVERIFY(shot.scene.mainWindow.grab().toImage().save(
            Screenshots::pngPath("text_message_pane_context_menu" + paneSuffix(dark))));
    }

    void deleteConfirmation_data() { addDarkAndLight(); }
    void deleteConfirmation()
    {
        using namespace tst_text_message_pane_screenshots_cpp;
        QFETCH(bool, dark);
        Shot shot(dark);
        QVERIFY(QTest::qWaitForWindowExposed(&shot.scene.mainWindow));
        MyOperatorTextMessageDeleteAction remove(shot.scene.context.get(), 1, 6, nullptr);
        // trigger() has to return while the confirmation is still open, because the test looks for
        // the dialog afterwards and never answers it.
        remove.trigger();
        QTRY_VERIFY(ToolWidget::find(MyOperatorTextMessageDeleteAction::confirmationKey(shot.scene.context.get(), 1, 6))
                    && ToolWidget::find(MyOperatorTextMessageDeleteAction::confirmationKey(shot.scene.context.get(), 1, 6))
                           ->isVisible());
        ToolWidget* tool = ToolWidget::find(MyOperatorTextMessageDeleteAction::confirmationKey(shot.scene.context.get(), 1, 6));
        QWidget* dialog = nullptr;
        // Goes by the C++ type of each child, which also works for a class that has no meta-object
        // of its own.
        for (QWidget* widget : tool->findChildren<QWidget*>()) {
            if (dynamic_cast<TextMessageDeleteConfirmDialog*>(widget))
                dialog = widget;
        }
        QVERIFY(dialog);
        // The docked pane has grown to the whole box.
        QTRY_COMPARE(dialog->visibleRegion().boundingRect().size(), dialog->size());
        QVERIFY(shot.scene.mainWindow.grab().toImage().save(
            Screenshots::pngPath("text_message_pane_delete_confirmation" + paneSuffix(dark))));
    }

private:
    // Shared by all the _data slots; its rows must supply the bool column "dark" that every test
    // fetches.
    static void addDarkAndLight()
    {
        rendering::addPaletteRows();
    }
};

OC_TEST_MAIN(TestTextMessagePaneScreenshots)
#include "tst_TextMessagePaneScreenshots.moc"
