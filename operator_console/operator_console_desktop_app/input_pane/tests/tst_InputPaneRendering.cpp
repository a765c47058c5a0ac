/*
 * Builds input panes one after another in a single host window and saves a picture of each state:
 * an own chat with an emoticon, an edit, a monitored chat, an undelivered message with its notice,
 * and last the emoticon picker. The states are reached through the shared view context and its
 * model, so the pane has to react to them by itself. The whole sequence runs once per palette row.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/SelectEmoticonDialog.h"
#include "input_pane/impl/ToolBar.h"
#include "input_pane/impl/ToolBarButtons.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "emoticons_core/EmoticonList.h"
#include "model_core/Model.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/toast/Toast.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace input_pane_test;
using namespace input_pane_impl;

// Pictures of the input pane in the light and the dark palette, for a person to look at.
class TestInputPaneRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // QVERIFY returns from this helper alone, so a picture that fails to save marks the test as
    // failed while the pictures after it are still taken.
    static void save(QWidget* widget, const QString& name, bool dark)
    {
        QVERIFY(rendering::saveScreenshot(widget, name, dark));
    }

private slots:
    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // Declared before the host, so the context outlives a pane that a failed check leaves
        // behind in the host's window.
        std::unique_ptr<ViewContext> context(createViewContext());
        logIn(context.get());
        addOwnMessage(addRoom(context.get(), 5), 100, "Your order ships tomorrow :-)");
        addRoom(context.get(), 6, RoomRelationType::Monitor);
        RenderingHost host(dark);
        InputPaneImpl* own = createPane(5, context.get(), host.window());
        own->resize(640, 170);
        QVERIFY(host.show(QSize(640, 170)));
        // The pointer rests away from the tool bar.
        QTest::mouseMove(own, QPoint(400, 150));

        own->insertText("Hello, how can I help you today? ");
        own->textMessageEditor()->insertEmoticon(EmoticonList::instance()->symbolicEmoticons().first());
        save(own, "input_pane_own_chat", dark);

        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(5, 100));
        QCOMPARE(own->editMode(), 1);
        save(own, "input_pane_edit_mode", dark);
        // The context holds the edit, not the pane, so it is ended here before another pane for
        // room 5 is built.
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
        delete own;

        InputPaneImpl* monitored = createPane(6, context.get(), host.window());
        monitored->resize(640, 170);
        monitored->show();
        save(monitored, "input_pane_monitored_chat", dark);
        delete monitored;

        // A message that did not reach the chat server, back before the draft.
        InputPaneImpl* returned = createPane(5, context.get(), host.window());
        returned->resize(640, 170);
        returned->show();
        returned->insertText("The invoice is attached.");
        context->model()->keepUnsentTextMessage(5, "Your order ships tomorrow.\nThe tracking number follows by mail.",
                                                true);
        QTRY_VERIFY(!host.window()->findChildren<Toast*>().isEmpty());
        // Once the notice has glided to its place in the middle.
        const Toast* notice = host.window()->findChild<Toast*>();
        // Centres are whole pixels, so an odd and an even width can differ by one.
        QTRY_VERIFY(notice->isVisible()
                    && qAbs(notice->geometry().center().x() - host.window()->rect().center().x()) <= 1);
        save(host.window(), "input_pane_message_not_sent", dark);
        delete returned;

        SelectEmoticonDialog picker(host.window()->mapToGlobal(QPoint(0, 0)), host.window());
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Second column of the first row: at 305 by 205 pixels the point is about (45.8, 17.1).
        const QPointF cell(1.5 * picker.width() / 10.0, 0.5 * picker.height() / 6.0);
        QMouseEvent move(QEvent::MouseMove, cell, picker.mapToGlobal(cell), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&picker, &move);
        save(&picker, "input_pane_emoticon_picker", dark);
    }
};

OC_TEST_MAIN(TestInputPaneRendering)

#include "tst_InputPaneRendering.moc"
