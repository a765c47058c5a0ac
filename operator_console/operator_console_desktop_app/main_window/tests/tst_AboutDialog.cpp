/*
 * Checks the About dialog in three ways: the HTML it builds, the rule of one dialog per
 * application, and its look in both palettes. The HTML is built by a static method and needs no
 * window. The dialog is opened through its popup call where its lifetime matters, and constructed
 * directly where it is only painted into a picture.
 */
#include "main_window/impl/AboutDialog.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSysInfo>
#include <QTest>

#include "qtaux_widgets_base/mbutton/MButton.h"

using main_window_impl::AboutDialog;

class TestAboutDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

    // Searches the whole application, not one parent's children, since the dialog could belong to
    // either of the windows that asked for it.
    static QList<AboutDialog*> openDialogs()
    {
        QList<AboutDialog*> found;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = dynamic_cast<AboutDialog*>(widget))
                found.append(dialog);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        Config::instance();
        rendering::useProgramStyle();
    }

    void textTellsVersionBuildPlatformAndChannel()
    {
        const QString html = AboutDialog::html(QColor(0x16, 0x8A, 0xCD));
        const Version& version = Config::instance()->applicationVersion();
        QVERIFY(html.contains("<b>Quorvane Live Chat Operator Console, Version: "
                              + version.toMajorMinorPatchString() + "</b><br>"));
        QVERIFY(html.contains("Build: " + QString::number(version.build()) + ", Platform: "
                              + QSysInfo::prettyProductName().toHtmlEscaped() + ", Distribution сhannel: Web<br><br>"));
        // The colour passed in comes back as alpha, red, green, blue in hex: an opaque 0x16, 0x8A,
        // 0xCD gives #ff168acd.
        QVERIFY(html.contains("a {color: #ff168acd; font-weight: bold;}"));
        QVERIFY(html.contains("/home/terms-of-service.html\">Terms of Service</a>."));
    }

    void oneWindowInTheWholeApplicationAndOkClosesIt()
    {
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        AboutDialog::popup(&first);
        AboutDialog::popup(&second);
        QCOMPARE(openDialogs().size(), 1);
        // The guarded pointer turns null when the dialog is deleted, which lets the test tell
        // deletion from mere hiding after the click.
        QPointer<AboutDialog> dialog = openDialogs().first();
        QCOMPARE(dialog->windowTitle(), QString("About Quorvane Live Chat Operator Console"));
        auto* label = dialog->findChild<QLabel*>();
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(label->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
        dialog->findChild<MButton*>()->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(openDialogs().size(), 0);
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        QWidget holder;
        rendering::paintWithPalette(&palette, &holder);
        auto* dialog = new AboutDialog(&holder);
        dialog->setPalette(palette.qPalette());
        // Changing window flags hides a widget, so this comes before show. As a window of its own
        // the dialog can be exposed and grabbed although its holder is not shown.
        dialog->setWindowFlags(Qt::Window);
        // The width is raised to at least 460 while the height stays that of the size hint.
        dialog->resize(dialog->sizeHint().expandedTo(QSize(460, 0)));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->grab().toImage().save(Screenshots::pngPath(dark ? "about_dialog_dark" : "about_dialog_light")));
    }
};

OC_TEST_MAIN(TestAboutDialog)

#include "tst_AboutDialog.moc"
