/*
 * Builds the console's options widget in a host window and saves a PNG of it for each page, once
 * per palette row. The test steps through the pages of one widget, settles the layout after each
 * change and then grabs the whole window. It fails only if the window is not shown, a page does
 * not become current or a file cannot be saved; the look of the pictures is not compared.
 */
#include "options_dialog/OptionsDialog.h"
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "options_gui_kit/OptionsPage.h"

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
        rendering::useProgramStyle();
    }

    void everyPage_data()
    {
        rendering::addPaletteRows();
    }

    void everyPage()
    {
        QFETCH(bool, dark);
        // The palette is in place before the pages read it, as in a main window.
        RenderingHost host(dark);
        auto* layout = new QVBoxLayout(host.window());
        layout->setContentsMargins(0, 0, 0, 0);
        OptionsWidget* widget = OptionsDialog::createOperatorConsoleOptionsWidget(Config::instance()->profiles().first(), host.window());
        layout->addWidget(widget);
        QVERIFY(host.show(QSize(900, 700)));
        QCoreApplication::processEvents();
        for (OptionsPage* page : widget->pages()) {
            widget->setCurrentPage(page->name());
            QCOMPARE(widget->currentPage(), page);
            // Lays out the page just made current before the grab, delivering layout requests
            // alone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Drops the namespace: options_dialog_impl::ViewOptionsPage gives
            // options_ViewOptionsPage_dark, while a name without "::" stays whole.
            QString name = page->name().section(QStringLiteral("::"), -1);
            const QString file =
                Screenshots::pngPath(QStringLiteral("options_") + name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
            QVERIFY(host.window()->grab().toImage().save(file));
        }
    }
};

OC_TEST_MAIN(TestOptionsDialogRendering)
#include "tst_OptionsDialogRendering.moc"
