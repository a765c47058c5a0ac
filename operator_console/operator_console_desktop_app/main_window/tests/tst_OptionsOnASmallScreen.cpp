/*
 * Opens the options panel in a main window of 1024 x 600, once per palette row, and checks that
 * its pages and buttons can be reached. The test shows the window, asks the profile for the
 * options, walks through the pages while the panel is docked, then undocks the same panel and
 * repeats the walk in the new window. Screenshots are saved along the way. The one-screen setup
 * has to be in place before the application object exists, so the program enters through its own
 * main function.
 */
#include "MainWindowFixture.h"

#include "FullyShown.h"
#include "OcTest.h"
#include "OffscreenScreens.h"
#include "OptionsWidgetParts.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace main_window_test;

// The options panel on a screen of 1024 x 600, the main window's default
// size: docked in the window and undocked onto the screen, every page and
// its OK, Cancel and Apply can be reached.
class TestOptionsOnASmallScreen : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    static void settleLayouts()
    {
        // Switching pages posts layout requests instead of laying out at once, so geometry read
        // too early would be stale. The second targeted pass takes requests still queued after the
        // first.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The panel as a whole does not scroll; for every page, the page's own
    // scrolling area, the tab list and OK, Cancel and Apply are in view.
    static void verifyEveryPageReachable(OptionsWidget* options, QWidget* window)
    {
        // QScrollArea puts its widget inside a viewport, so the scroll area is the grandparent,
        // not the parent. The same holds for each page further down.
        auto* panel = qobject_cast<QScrollArea*>(options->parentWidget()->parentWidget());
        QVERIFY(panel != nullptr);
        // A scroll bar maximum of 0 means that the content is no taller than the viewport.
        QCOMPARE(panel->verticalScrollBar()->maximum(), 0);
        // Without this check an empty page list would let the loop below pass having tested
        // nothing.
        QVERIFY(options->pages().size() > 5);
        QScrollArea* tabs = options_widget_parts::tabList(options);
        QVERIFY(tabs != nullptr);
        QList<const MButton*> buttons;
        for (const QString& text : {CommonPhrases::ok(), CommonPhrases::cancel(), CommonPhrases::apply()}) {
            buttons.append(options_widget_parts::button(options, text));
            QVERIFY2(buttons.last() != nullptr, qPrintable(text));
        }
        for (OptionsPage* page : options->pages()) {
            options->setCurrentPage(page->name());
            settleLayouts();
            // Pages are selected by name, so this also catches a name that leads to a different
            // page.
            QCOMPARE(options->currentPage(), page);
            for (const MButton* button : buttons)
                QVERIFY2(fullyShown(button, window), qPrintable(page->name() + ": " + button->text()));
            QVERIFY2(fullyShown(page->parentWidget()->parentWidget(), window), qPrintable(page->name()));
            QVERIFY(fullyShown(tabs, window));
        }
    }

    static void save(QWidget* window, const QString& name, bool dark)
    {
        QVERIFY(rendering::saveScreenshot(window, name, dark));
    }

private slots:
    void initTestCase()
    {
        rendering::useProgramStyle();
        // A failure here stops the whole run, because sizes measured on another screen would prove
        // nothing.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));
    }

    void everyPageReachable_data()
    {
        rendering::addPaletteRows();
    }

    void everyPageReachable()
    {
        QFETCH(bool, dark);
        prepareProfile(dark);

        ViewContext* context = createViewContext();
        std::unique_ptr<MainWindow> window(MainWindow::create(context));
        // The window takes over the context, so destroying the window at the end of the test also
        // destroys the context.
        context->setParent(window.get());
        window->resize(1024, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(introPageShowsAPage(window.get()));
        defaultProfile()->showOptionsWidget(QString());
        QTRY_VERIFY(window->findChild<OptionsWidget*>() != nullptr);
        OptionsWidget* options = window->findChild<OptionsWidget*>();
        settleLayouts();
        verifyEveryPageReachable(options, window.get());
        save(window.get(), QStringLiteral("options_1024x600_docked_last_page"), dark);
        // The walk leaves the last page current, which the previous screenshot shows; this one
        // shows the first.
        options->setCurrentPage(options->pages().first()->name());
        settleLayouts();
        save(window.get(), QStringLiteral("options_1024x600_docked"), dark);

        ToolWidget* tool = nullptr;
        // Climbs from the panel to the nearest enclosing tool widget, which is the part that can
        // be undocked.
        for (QWidget* ancestor = options->parentWidget(); ancestor && !tool; ancestor = ancestor->parentWidget())
            tool = qobject_cast<ToolWidget*>(ancestor);
        QVERIFY(tool != nullptr);
        // Declared after the main window, so it is destroyed before it.
        std::unique_ptr<ToolWindow> toolWindow(tool->undockToWindow());
        QVERIFY(QTest::qWaitForWindowExposed(toolWindow.get()));
        settleLayouts();
        // A window 580 high placed at y = 40 would end at 620, below a screen of 600, and fail
        // here.
        QVERIFY(toolWindow->screen()->availableGeometry().contains(toolWindow->geometry()));
        verifyEveryPageReachable(options, toolWindow.get());
        save(toolWindow.get(), QStringLiteral("options_1024x600_undocked"), dark);
    }
};

namespace tst_options_on_a_small_screen_cpp {

// The offscreen platform with one screen of 1024 x 600.
int runOnASmallScreen(int argc, char** argv)
{
    // The folder is deleted with this object, so it has to live until the test run returns.
    QTemporaryDir folder;
    // Qt picks its platform while the application object is constructed, so this cannot wait for
    // initTestCase.
    const bool screensSet = useOffscreenScreens(folder, R"([{"name": "Small", "x": 0, "y": 0, "width": 1024, "height": 600,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
    if (!screensSet)
        return 1;
    return oc_test::runTest<QApplication, TestOptionsOnASmallScreen>(argc, argv, __FILE__);
}

} // namespace tst_options_on_a_small_screen_cpp

OC_TEST_CUSTOM_MAIN(tst_options_on_a_small_screen_cpp::runOnASmallScreen)

#include "tst_OptionsOnASmallScreen.moc"
