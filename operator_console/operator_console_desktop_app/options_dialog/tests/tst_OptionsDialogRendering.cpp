#include "options_dialog/OptionsDialog.h"
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"

#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "MPalette.h"
#include "MStyle.h"
#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/OptionsWidgetImpl.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// Pictures of the options with each page of the console's, in the light and
// the dark palette, for a person to look at.
class TestOptionsDialogRendering : public QObject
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

    void everyPage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyPage()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        dark ? palette.buildDark(QColor(0x80, 0x80, 0x80)) : palette.buildLight(QColor(0x80, 0x80, 0x80));
        // The palette is in place before the pages read it, as in a main window.
        QWidget host;
        MPalette::attach(&palette, &host);
        host.setPalette(palette.qPalette());
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        OptionsWidget* widget = OptionsDialog::createOperatorConsoleOptionsWidget(Config::instance()->profiles().first(), &host);
        layout->addWidget(widget);
        host.resize(900, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        for (OptionsPage* page : widget->impl()->pageView()->optionsPages()) {
            widget->setCurrentPage(page->name());
            QCOMPARE(widget->impl()->pageView()->currentOptionsPage(), page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QString name = page->name().section(QStringLiteral("::"), -1);
            const QString file =
                Screenshots::pngPath(QStringLiteral("options_") + name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
            QVERIFY(host.grab().toImage().save(file));
        }
    }
};

OC_TEST_MAIN(TestOptionsDialogRendering)
#include "tst_OptionsDialogRendering.moc"
