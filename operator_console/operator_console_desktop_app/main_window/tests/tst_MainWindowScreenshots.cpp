/*
 * Renders the main window into images, in a light and a dark palette, so that its look can be
 * compared as pictures. One test grabs the plain window with or without a room, the other grabs it
 * with the proxy options page open. Each row prepares the profile, builds a context and a window
 * on it, waits until content that arrives through the event loop is there, and only then grabs.
 * The windows come from the default profile, so a row deletes its window before the next one
 * starts.
 */
#include "MainWindowFixture.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_base/common/MLabel.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace main_window_test;

class TestMainWindowScreenshots : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void initTestCase() { rendering::useProgramStyle(); }

    void mainWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("withRoom");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("light_with_room") << false << true;
        QTest::newRow("dark_with_room") << true << true;
    }

    void mainWindow()
    {
        QFETCH(bool, dark);
        QFETCH(bool, withRoom);
        prepareProfile(dark);

        ViewContext* context = createViewContext();
        QPointer<MainWindow> window = MainWindow::create(context);
        // The context has to exist before the window, so it gets its parent afterwards. From here
        // the window owns it, and deleting the window at the end of the test frees both.
        context->setParent(window);
        if (withRoom) {
            networkOf(context)->setNetworkState(NetworkState::LoggedIn);
            addRoom(context, 5);
        }
        window->resize(1024, 600);
        if (!withRoom) // its layout shows the intro page's current page a pass later
            QTRY_VERIFY(introPageShowsAPage(window));
        const QImage image = window->grab().toImage();
        QVERIFY(!image.isNull());
        const QString path = Screenshots::pngPath(QStringLiteral("main_window_") + QTest::currentDataTag());
        // An empty path means that no picture is wanted; the grab above has still been checked.
        if (!path.isEmpty())
            QVERIFY(image.save(path));
        delete window;
    }

    void mainWindowWithItsOptions_data()
    {
        rendering::addPaletteRows();
    }

    void mainWindowWithItsOptions()
    {
        QFETCH(bool, dark);
        prepareProfile(dark);

        ViewContext* context = createViewContext();
        QPointer<MainWindow> window = MainWindow::create(context);
        context->setParent(window);
        window->resize(1100, 760);
        QTRY_VERIFY(introPageShowsAPage(window));
        // The page is requested by name through the profile, not through the window. The options
        // widget then has to turn up among this window's children.
        defaultProfile()->showOptionsWidget(QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
        QTRY_VERIFY(window->findChild<OptionsWidget*>() != nullptr);
        // The system proxy's answer comes from the worker pool; the page
        // shows it after the choice ("Use system proxy settings - ...").
        OptionsPage* proxyPage = nullptr;
        // The macro evaluates its expression repeatedly, so the assignment inside it keeps the
        // page from the attempt that succeeded.
        QTRY_VERIFY((proxyPage = window->findChild<OptionsWidget*>()->currentPage()) != nullptr);
        QCOMPARE(proxyPage->name(), QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
        const auto systemProxyAnswered = [proxyPage] {
            for (const MLabel* label : proxyPage->findChildren<MLabel*>()) {
                if (label->text().startsWith(QStringLiteral("Use system proxy settings - ")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(systemProxyAnswered());
        QCoreApplication::processEvents();
        // Handling a layout request can post another one, for instance to a parent widget. A
        // single call does not deliver what is posted while it runs, so the second call picks
        // those up and the grab shows settled geometry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage image = window->grab().toImage();
        const QString path =
            Screenshots::pngPath(QStringLiteral("main_window_options_") + (dark ? QStringLiteral("dark") : QStringLiteral("light")));
        QVERIFY(image.save(path));
        delete window;
    }
};

OC_TEST_MAIN(TestMainWindowScreenshots)
#include "tst_MainWindowScreenshots.moc"
