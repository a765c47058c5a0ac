/*
 * Compares primaryScreenWholeRatioDpi() with QScreen on the GUI thread, and with a default DpiInfo
 * on a worker thread.
 */
#include "qtaux_gui/PrimaryScreenDpi.h"

#include "OcTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <thread>

namespace tst_primary_screen_dpi_cpp {

class TestPrimaryScreenDpi : public QObject
{
    Q_OBJECT

private slots:
    void guiThreadReadsTheScreenWithAWholeRatio()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const DpiInfo dpi = primaryScreenWholeRatioDpi();
        QCOMPARE(dpi.logicalDpiX(), int(screen->logicalDotsPerInchX()));
        QCOMPARE(dpi.logicalDpiY(), int(screen->logicalDotsPerInchY()));
        // The fraction is dropped and 1 is the lower limit: 1.75 gives 1, 2.5 gives 2.
        QCOMPARE(dpi.devicePixelRatio(), std::max(1.0, std::trunc(screen->devicePixelRatio())));
    }

    // A pool thread must not touch QScreen: it gets the default.
    void otherThreadGetsTheDefault()
    {
        DpiInfo seen(1, 1, 3.0);
        std::thread worker([&]() { seen = primaryScreenWholeRatioDpi(); });
        // The worker writes seen by reference, so it may be read only after join().
        worker.join();
        QCOMPARE(seen, DpiInfo());
    }
};

} // namespace tst_primary_screen_dpi_cpp

OC_TEST_GUI_MAIN(tst_primary_screen_dpi_cpp::TestPrimaryScreenDpi)

#include "tst_PrimaryScreenDpi.moc"
