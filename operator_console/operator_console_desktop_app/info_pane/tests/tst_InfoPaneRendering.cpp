#include "InfoPaneFixture.h"

#include "info_pane/InfoPane.h"
#include "info_pane/impl/InfoPaneImpl.h"
#include "info_pane/impl/InfoPaneTabBar.h"

#include "geo_location_map_view/GeoLocationMapView.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace info_pane_test;

// Pictures of the info pane with its tab bar on each page, in the light and
// the dark palette.
class TestInfoPaneRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Land, sea and shading give a drawn map many; its placeholder has one.
    static int coloursOnMiddleRow(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, image.height() / 2));
        return int(colours.size());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        std::unique_ptr<ViewContext> context(createViewContext());
        context->model()->visitorPool()->setVisitorMonitoringOn();
        addVisitor(context.get(), 1);
        addVisitor(context.get(), 2);
        RenderingHost host(dark);
        InfoPane* pane = InfoPane::create(context.get(), host.window());
        pane->setTabBarVisible(true);
        pane->resize(900, 300);
        QVERIFY(host.show(QSize(900, 300)));
        // Built ahead (hidden), so that its first render can be waited for.
        GeoLocationMapView* map = static_cast<info_pane_impl::InfoPaneImpl*>(pane)->geoLocationMapView();
        const QStringList names = {"team", "visitors", "location", "events"};
        for (int index = 0; index < names.size(); ++index) {
            pane->setCurrentIndex(index);
            QCoreApplication::processEvents();
            if (names.at(index) == "location") {
                // The world map is drawn on a thread of its own; the picture
                // waits until the page shows it.
                QTRY_VERIFY_WITH_TIMEOUT(coloursOnMiddleRow(map->grab().toImage()) > 3, 20000);
            }
            const QString name = "info_pane_" + names.at(index) + (dark ? "_dark" : "_light");
            QVERIFY(pane->grab().toImage().save(Screenshots::pngPath(name)));
        }
    }
};

OC_TEST_MAIN(TestInfoPaneRendering)
#include "tst_InfoPaneRendering.moc"
