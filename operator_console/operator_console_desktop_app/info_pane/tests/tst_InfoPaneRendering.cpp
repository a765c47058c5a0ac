#include "InfoPaneFixture.h"

#include "info_pane/InfoPane.h"

#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "MPalette.h"
#include "MStyle.h"

#include <QApplication>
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

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setStyle(MStyle::create(QApplication::style()));
    }

    void rendering_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void rendering()
    {
        QFETCH(bool, dark);
        std::unique_ptr<ViewContext> context(createViewContext());
        context->model()->visitorPool()->setVisitorMonitoringOn();
        addVisitor(context.get(), 1);
        addVisitor(context.get(), 2);
        MPalette palette(nullptr);
        dark ? palette.buildDark(QColor(0x80, 0x80, 0x80)) : palette.buildLight(QColor(0x80, 0x80, 0x80));
        QWidget host;
        MPalette::attach(&palette, &host);
        host.setPalette(palette.qPalette());
        InfoPane* pane = InfoPane::create(context.get(), &host);
        pane->setTabBarVisible(true);
        host.resize(900, 300);
        pane->resize(900, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QStringList names = {"team", "visitors", "location", "events"};
        for (int index = 0; index < names.size(); ++index) {
            pane->setCurrentIndex(index);
            QCoreApplication::processEvents();
            const QString name = "info_pane_" + names.at(index) + (dark ? "_dark" : "_light");
            QVERIFY(pane->grab().toImage().save(Screenshots::pngPath(name)));
        }
    }
};

OC_TEST_MAIN(TestInfoPaneRendering)
#include "tst_InfoPaneRendering.moc"
