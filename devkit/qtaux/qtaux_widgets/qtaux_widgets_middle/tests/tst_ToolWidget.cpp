#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetUndocker.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "OcTest.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace tst_tool_widget_cpp {

// A content that may refuse to close.
class Content : public QWidget
{
public:
    explicit Content(const QString& title, bool refuseClose = false)
        : m_refuseClose(refuseClose)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLineEdit(this));
        layout->addWidget(new QLineEdit(this));
    }

    bool m_refuseClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuseClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

void sendTitleBarMouse(QWidget* widget, QEvent::Type type, const QPoint& global)
{
    const QPoint local = widget->mapFromGlobal(global);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace tst_tool_widget_cpp

class TestToolWidget : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void keyDump();
    void secondPopupRaises();
    void nullKeyOpensEachTime();
    void noParentOpensWindow();
    void undockByButton();
    void shortDragDoesNotUndock();
    void longDragUndocks();
    void windowPlacedInsideScreen();
    void refusingContentStaysOpen();
    void focusReturns();
};

void TestToolWidget::keys_data()
{
    QTest::addColumn<ToolWidgetKey>("a");
    QTest::addColumn<ToolWidgetKey>("b");
    QTest::addColumn<bool>("equal");
    const QString name = QStringLiteral("ns::Dialog");
    QTest::newRow("same") << ToolWidgetKey(name, QStringLiteral("p")) << ToolWidgetKey(name, QStringLiteral("p")) << true;
    QTest::newRow("profile differs") << ToolWidgetKey(name, QStringLiteral("p")) << ToolWidgetKey(name, QStringLiteral("q")) << false;
    QTest::newRow("sub key differs") << ToolWidgetKey(name, QString(), QStringLiteral("a"))
                                     << ToolWidgetKey(name, QString(), QStringLiteral("b")) << false;
    QTest::newRow("empty equals null profile") << ToolWidgetKey(name, QStringLiteral("")) << ToolWidgetKey(name) << true;
    QTest::newRow("numbers") << ToolWidgetKey(name, QStringLiteral("p"), -3, 4)
                             << ToolWidgetKey(name, QStringLiteral("p"), QStringLiteral("[-3.4]")) << true;
    QTest::newRow("number") << ToolWidgetKey(name, QStringLiteral("p"), 7)
                            << ToolWidgetKey(name, QStringLiteral("p"), QStringLiteral("[7]")) << true;
}

void TestToolWidget::keys()
{
    QFETCH(ToolWidgetKey, a);
    QFETCH(ToolWidgetKey, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    if (equal)
        QCOMPARE(qHash(a, 5), qHash(b, 5));
}

void TestToolWidget::keyDump()
{
    QVERIFY(ToolWidgetKey().isNull());
    int object = 0;
    const ToolWidgetKey key(QStringLiteral("DateInputDialog"), &object);
    QCOMPARE(key.profileName(), QLatin1Char('[') + QString::number(quintptr(&object)) + QLatin1Char(']'));
    QCOMPARE(ToolWidgetKey(QStringLiteral("A"), QStringLiteral("p")).toString(),
             QStringLiteral("ToolWidgetKey[m_toolWidgetName=A, m_profileName=p, m_subKey=]"));
}

void TestToolWidget::secondPopupRaises()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    const ToolWidgetKey key(QStringLiteral("Test::Pane"), QStringLiteral("p"));
    int made = 0;
    const auto create = [&]() -> QWidget* {
        ++made;
        return new Content(QStringLiteral("Pane"));
    };
    ToolWidget* first = ToolWidget::popup(create, &window, key);
    QCOMPARE(ToolWidget::find(key), first);
    QCOMPARE(ToolWidget::popup(create, &window, key), first);
    QCOMPARE(made, 1);
    // Also once undocked.
    emit qobject_cast<ToolWidgetFrame*>(first->parentWidget())->titleBar()->undockRequested();
    QTRY_VERIFY(first->window() != &window);
    QCOMPARE(ToolWidget::popup(create, &window, key), first);
    QCOMPARE(made, 1);
    ToolWidget* other = ToolWidget::popup(create, &window, ToolWidgetKey(QStringLiteral("Test::Pane"), QStringLiteral("q")));
    QVERIFY(other != first);
    QCOMPARE(made, 2);
    delete first->window();
}

void TestToolWidget::nullKeyOpensEachTime()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    const auto create = [] { return static_cast<QWidget*>(new Content(QStringLiteral("Anonymous"))); };
    ToolWidget* a = ToolWidget::popup(create, &window, ToolWidgetKey());
    ToolWidget* b = ToolWidget::popup(create, &window, ToolWidgetKey());
    QVERIFY(a != b);
    auto* bar = a->parentWidget()->findChild<ToolWidgetTitleBar*>();
    QVERIFY(bar->undockButton()->isHidden());
    QVERIFY(!bar->closeButton()->isHidden());
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Anonymous"));
}

void TestToolWidget::noParentOpensWindow()
{
    using namespace tst_tool_widget_cpp;
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Alone"))); },
                                         nullptr, ToolWidgetKey(QStringLiteral("Test::Alone")));
    QPointer<ToolWindow> window = qobject_cast<ToolWindow*>(tool->window());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Alone"));
    // Escape closes the window through the content.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);
}

void TestToolWidget::undockByButton()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Dock"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Dock")));
    QPointer<ToolWidgetFrame> frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    QVERIFY(frame);
    QVERIFY(!frame->titleBar()->undockButton()->isHidden());
    emit frame->titleBar()->undockButton()->clicked();
    QVERIFY(qobject_cast<ToolWindow*>(tool->window()));
    QTRY_VERIFY(!frame);
    QTRY_VERIFY(window.findChildren<OverlayWidget*>().isEmpty());
    // Hiding the main window hides the tool window.
    window.hide();
    QVERIFY(!tool->window()->isVisible());
    delete tool->window();
}

void TestToolWidget::shortDragDoesNotUndock()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Drag"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Short")));
    auto* frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    // The undocker has no meta-object of its own, so it is found by its C++ type.
    ToolWidgetUndocker* undocker = nullptr;
    for (QObject* child : frame->parentWidget()->children()) {
        if (auto* found = dynamic_cast<ToolWidgetUndocker*>(child))
            undocker = found;
    }
    QVERIFY(undocker);
    QWidget* bar = frame->titleBar();
    const QPoint start = bar->mapToGlobal(QPoint(20, 5));
    sendTitleBarMouse(bar, QEvent::MouseButtonPress, start);
    QVERIFY(!undocker->dragRect().isNull());
    sendTitleBarMouse(bar, QEvent::MouseMove, start + QPoint(4, 4));
    sendTitleBarMouse(bar, QEvent::MouseButtonRelease, start + QPoint(4, 4));
    QVERIFY(undocker->dragRect().isNull());
    QCOMPARE(tool->window(), &window);
}

void TestToolWidget::longDragUndocks()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Drag"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Long")));
    auto* frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    QWidget* bar = frame->titleBar();
    const QPoint start = bar->mapToGlobal(QPoint(20, 5));
    sendTitleBarMouse(bar, QEvent::MouseButtonPress, start);
    sendTitleBarMouse(bar, QEvent::MouseMove, start + QPoint(30, 10));
    sendTitleBarMouse(bar, QEvent::MouseButtonRelease, start + QPoint(30, 10));
    QVERIFY(qobject_cast<ToolWindow*>(tool->window()));
    delete tool->window();
}

void TestToolWidget::windowPlacedInsideScreen()
{
    using namespace tst_tool_widget_cpp;
    auto* big = new Content(QStringLiteral("Big"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    big->setMinimumSize(area.size() + QSize(200, 200));
    ToolWidget* tool = ToolWidget::popup([big] { return static_cast<QWidget*>(big); }, nullptr,
                                         ToolWidgetKey(QStringLiteral("Test::Big")));
    QCOMPARE(tool->window()->pos(), area.topLeft());
    delete tool->window();
}

void TestToolWidget::refusingContentStaysOpen()
{
    using namespace tst_tool_widget_cpp;
    auto* content = new Content(QStringLiteral("Stubborn"), true);
    ToolWidget* tool = ToolWidget::popup([content] { return static_cast<QWidget*>(content); }, nullptr,
                                         ToolWidgetKey(QStringLiteral("Test::Stubborn")));
    QPointer<QWidget> window = tool->window();
    window->close();
    QCoreApplication::processEvents();
    QVERIFY(window);
    QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("Test::Stubborn"))));
    content->m_refuseClose = false;
    window->close();
    QTRY_VERIFY(!window);
}

void TestToolWidget::focusReturns()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("F"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Focus")));
    QVERIFY(!field->hasFocus());
    tool->close();
    QTRY_VERIFY(field->hasFocus());
}

OC_TEST_MAIN(TestToolWidget)

#include "tst_ToolWidget.moc"
