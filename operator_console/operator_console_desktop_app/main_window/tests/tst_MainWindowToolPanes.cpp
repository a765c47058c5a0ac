#include "MainWindowFixture.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/TalkerDetails.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"
#include "view_context/RoomActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace main_window_test;

namespace tst_main_window_tool_panes_cpp {

constexpr qint64 kRoomId = 5;

// A window of the default profile with a chat that offers every pane: the
// operator talks with a visitor whose address is known and may block it.
MainWindow* openWindow()
{
    prepareProfile(false);
    ViewContext* context = createViewContext();
    MainWindow* window = MainWindow::create(context);
    context->setParent(window);
    Room* room = addRoom(context, kRoomId);
    TalkerDetails details;
    details.add(QStringLiteral("IP Address:"), QStringLiteral("10.0.0.7"));
    RoomTalkerList talkers;
    talkers.append(RoomTalker(900, QStringLiteral("Ann"), details, true));
    room->setOnlineTalkers(talkers);
    context->model()->myOperatorPermissions()->setBlockVisitors(true);
    context->setCurrentRoomId(kRoomId);
    return window;
}

QList<ToolWidget*> openPanes()
{
    QList<ToolWidget*> panes;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* pane = qobject_cast<ToolWidget*>(widget))
            panes.append(pane);
    }
    return panes;
}

// Asks the window for the pane as the operator does; the pane it opened, or
// null when none was made (an open one raised instead).
ToolWidget* request(MainWindow* window, const QString& pane)
{
    const QList<ToolWidget*> before = openPanes();
    ViewContext* context = window->viewContext();
    if (pane == "screenshot") {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        emit context->sendImageToRoomRequested(kRoomId, image);
    } else if (pane == "leave") {
        context->roomActions(kRoomId)->leaveRoomAction()->trigger();
    } else if (pane == "block") {
        context->roomActions(kRoomId)->blockVisitorByIPAction()->trigger();
    } else {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == "Close All Chats")
                action->trigger();
        }
    }
    for (ToolWidget* opened : openPanes()) {
        if (!before.contains(opened))
            return opened;
    }
    return nullptr;
}

QAbstractButton* buttonOf(ToolWidget* pane, const QString& text)
{
    for (QAbstractButton* button : pane->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace tst_main_window_tool_panes_cpp

// A pane opened over a main window and undocked acts on the window's context.
// Whichever way the window goes (closed, deleted at once, rebuilt after a
// change of the profile's name or the display language), the pane goes with
// it, its button does nothing meanwhile, and its key does not stand in the
// way of the next window's request.
class TestMainWindowToolPanes : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    // A failed row leaves no pane behind for the next one.
    void cleanup()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<ToolWindow*>(window))
                delete window;
        }
    }

    void paneGoesWithItsWindow_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");
        const QList<QPair<QString, QString>> panes = {
            {"screenshot", "Send"}, {"leave", "Yes"}, {"block", "Block"}, {"close all", "Yes"}};
        for (const auto& [pane, button] : panes) {
            for (const QString mode : {"closed gently", "deleted at once", "rebuilt"})
                QTest::addRow("%s, window %s", qPrintable(pane), qPrintable(mode)) << pane << button << mode;
        }
    }

    void paneGoesWithItsWindow()
    {
        using namespace tst_main_window_tool_panes_cpp;
        QFETCH(QString, pane);
        QFETCH(QString, button);
        QFETCH(QString, mode);
        QPointer<MainWindow> owner = openWindow();
        ToolWidget* opened = request(owner, pane);
        QVERIFY(opened != nullptr);
        QPointer<QAbstractButton> act = buttonOf(opened, button);
        QVERIFY(act);
        emit qobject_cast<ToolWidgetFrame*>(opened->parentWidget())->titleBar()->undockRequested();
        QPointer<QWidget> undocked = opened->window();
        QVERIFY(qobject_cast<ToolWindow*>(undocked));

        const auto opensInNextWindow = [&pane](MainWindow* next) {
            ToolWidget* fresh = request(next, pane);
            return fresh != nullptr && fresh->window() == next;
        };
        std::unique_ptr<MainWindow> next;
        if (mode == "closed gently") {
            owner->startGentleDeletion();
        } else if (mode == "deleted at once") {
            delete owner;
            // What the operator could still press before the pane is gone.
            if (act)
                act->click();
        } else {
            // As the registry rebuilds a window: the old one goes gently, the
            // new one opens at once and may be asked for the same pane.
            owner->hide();
            owner->startGentleDeletion();
            next.reset(openWindow());
            QVERIFY(opensInNextWindow(next.get()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(owner.isNull(), 10000);
        if (!next) {
            next.reset(openWindow());
            QVERIFY(opensInNextWindow(next.get()));
        }
        // A pane left behind by the window would act on its freed context.
        if (act)
            act->click();
        QTRY_VERIFY(undocked.isNull());
        ToolWidget::closeAllOver(next.get());
    }
};

OC_TEST_MAIN(TestMainWindowToolPanes)
#include "tst_MainWindowToolPanes.moc"
