/*
 * Tests the display-mode options page from stored values to widgets and back. init() gives each
 * test a new settings store, configuration and desktop fake; a test then typically writes a
 * PaletteConfig with store(), builds the page with openPage() and compares the widgets, or the
 * section read back after a save. The fake reaches PaletteConfig through a global pointer, which
 * cleanup() clears again. The last test walks through the page's surroundings in both colour modes
 * and saves images of them.
 */
#include "palette_settings_gui/PaletteOptionsPage.h"
#include "palette_settings_gui/impl/DisplayModeSettingsGroupBox.h"

#include "options_gui_kit/OptionsWidget.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"
#include "OcTest.h"
#include "OptionsWidgetParts.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"
#include "qtaux_widgets_middle/color_picker_button/ColorPickerButton.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "palette_settings/PaletteConfig.h"
#include "palette_settings/PaletteConfigNeeds.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using palette_settings_impl::DisplayModeSettingsGroupBox;

// The desktop's light/dark setting as a test sets it.
class FakeDesktopTheme : public PaletteConfigNeeds
{
public:
    bool isSystemThemeSupported() const override { return supported; }
    bool isSystemThemeDark() const override { return dark; }

    // With false, PaletteConfig::setMode(true) leaves system mode off, so a test that needs it has
    // to set this first.
    bool supported = false;
    bool dark = false;
};

// Qt Test runs the private slots as tests, with init() and cleanup() around each of them and
// around each data row. The helpers stand in the plain private section so that they are not run as
// tests.
class TestPaletteOptionsPage : public QObject
{
    Q_OBJECT

private:
    // Created before m_config and released after it.
    std::unique_ptr<TemporarySettingsStore> m_store;
    std::unique_ptr<ApplicationConfig> m_config;
    FakeDesktopTheme m_desktop;
    // A QPointer, because screenshots() deletes the widget itself and a parent window may do so
    // too; it then reads null and the delete in cleanup() does nothing.
    QPointer<OptionsWidget> m_widget;
    // Set by openPage() and not cleared when the widget goes, so it may be used only after
    // openPage() and while m_widget lives.
    PaletteOptionsPage* m_page = nullptr;

    // Counts on a new ApplicationConfig having a profile, since first() must not be called on an
    // empty list.
    Profile* profile() const { return m_config->profiles().first(); }

    void store(const PaletteConfig& config)
    {
        config.saveTo(profile());
        // Reading the section straight back makes a value that is lost in storage fail here and
        // not later as a seeming fault of the page. A failing QCOMPARE normally leaves only this
        // helper; the calling test goes on.
        QCOMPARE(PaletteConfig::getFrom(profile()), config);
    }

    // The page in an options widget of its own, loaded.
    bool openPage(QWidget* parent = nullptr)
    {
        m_widget = new OptionsWidget(profile(), parent);
        m_page = new PaletteOptionsPage(m_widget);
        m_widget->addPage(m_page);
        m_widget->setCurrentPage(m_page->name());
        // A checked radio is the sign that the page has loaded. qWaitFor() runs the event loop
        // meanwhile and returns false on timeout, which callers turn into a failure with QVERIFY.
        return QTest::qWaitFor([this] { return m_page->lightRadio()->isChecked() || m_page->darkRadio()->isChecked()
                                            || m_page->systemRadio()->isChecked(); });
    }

    // Counts the checks because tintColor() cannot show that none is set: it then returns the
    // first swatch's colour.
    static int checkedSwatches(const DisplayModeSettingsGroupBox* box)
    {
        int count = 0;
        for (const ColorPickerButton* swatch : box->swatches())
            count += swatch->isChecked() ? 1 : 0;
        return count;
    }

    static void checkDefaults(const DisplayModeSettingsGroupBox* light, const DisplayModeSettingsGroupBox* dark)
    {
        QCOMPARE(light->tintColor(), QColor("#0A73FF"));
        QCOMPARE(dark->tintColor(), QColor("#0A73FF"));
        // The colour comparisons above would also pass with no swatch checked, as tintColor()
        // falls back to the first one, so the check itself is tested too.
        QVERIFY(light->swatches().first()->isChecked());
        QVERIFY(dark->swatches().first()->isChecked());
        // The default saturation differs by mode: -95 for light, -85 for dark, the fallbacks in
        // PaletteConfig::fromOpts().
        QCOMPARE(light->saturation(), -95);
        QCOMPARE(dark->saturation(), -85);
        QCOMPARE(light->lightness(), 0);
        QCOMPARE(dark->lightness(), 0);
    }

    // Each value set here differs from its default, so a page that ignored the stored section
    // would be noticed. Both tints are presets (indexes 6 and 3 of tintColors()), so each box has
    // a swatch to check.
    static PaletteConfig storedLightLook()
    {
        PaletteConfig config;
        config.setDarkMode(false);
        config.setTintColorLight(QColor("#66BE46"));
        config.setTintColorDark(QColor("#DE2C3F"));
        config.setSaturationLight(-30);
        config.setLightnessDark(12);
        return config;
    }

    // The mode goes into the file name so that the two passes do not overwrite each other:
    // options_carousel_list is saved as options_carousel_list_light and
    // options_carousel_list_dark.
    void saveScreenshot(QWidget* window, const QString& name, bool dark)
    {
        // Layouts asked for by the last changes first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(window->grab().toImage().save(
            Screenshots::pngPath(name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
    }

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void init()
    {
        // One test object serves all tests, so a desktop state set by an earlier one must be
        // undone here.
        m_desktop = FakeDesktopTheme();
        // Has to be in place before a section is read, because fromOpts() asks it whether a stored
        // system mode applies.
        PaletteConfig::setNeeds(&m_desktop);
        m_store = std::make_unique<TemporarySettingsStore>();
        m_config = std::make_unique<ApplicationConfig>(nullptr);
        m_config->registerProfileConfigSections(ConfigSections({new PaletteConfig}));
    }

    void cleanup()
    {
        // The widget was built on a profile of m_config, so it goes first, then the configuration,
        // then the store.
        delete m_widget;
        m_config.reset();
        m_store.reset();
        PaletteConfig::setNeeds(nullptr);
    }

    void theFirstLoadShowsTheStoredLook()
    {
        store(storedLightLook());
        QVERIFY(openPage());
        QCOMPARE(m_page->title(), QStringLiteral("Palette"));
        QVERIFY(!m_page->icon().isNull());
        QVERIFY(m_page->lightRadio()->isChecked());
        QVERIFY(!m_page->darkRadio()->isChecked());
        QCOMPARE(m_page->lightBox()->tintColor(), QColor("#66BE46"));
        QCOMPARE(m_page->darkBox()->tintColor(), QColor("#DE2C3F"));
        QCOMPARE(m_page->lightBox()->saturation(), -30);
        QCOMPARE(m_page->darkBox()->lightness(), 12);
        // Loading moves sliders and checks swatches, which makes the boxes emit changed(); that
        // must not count as an edit by the user.
        QVERIFY(!m_page->hasUnsavedChanges());
        // The fake desktop reports no support here. isHidden() is used because the widget was
        // never shown: isVisible() would be false for the other radios as well.
        QVERIFY(m_page->systemRadio()->isHidden());
    }

    void restoreDefaultsChecksDarkAndTheDefaultTints()
    {
        store(storedLightLook());
        QVERIFY(openPage());
        m_page->load(true);
        // Dark is expected because fromOpts() falls back to true for m_isDarkMode, while the
        // stored section says light.
        QVERIFY(m_page->darkRadio()->isChecked());
        QVERIFY(!m_page->lightRadio()->isChecked());
        checkDefaults(m_page->lightBox(), m_page->darkBox());
        QVERIFY(m_page->hasUnsavedChanges());
    }

    // Unlike load(true), the button resets the tints and sliders but leaves the chosen mode alone,
    // here light.
    void theDefaultButtonKeepsTheMode()
    {
        store(storedLightLook());
        QVERIFY(openPage());
        m_page->defaultButton()->click();
        QVERIFY(m_page->lightRadio()->isChecked());
        checkDefaults(m_page->lightBox(), m_page->darkBox());
        QVERIFY(m_page->hasUnsavedChanges());

        // Saved, then "Default" again: nothing changes, nothing is marked.
        options_widget_parts::button(m_widget, CommonPhrases::apply())->click();
        QVERIFY(!m_page->hasUnsavedChanges());
        QVERIFY(!PaletteConfig::getFrom(profile()).isDarkMode());
        m_page->defaultButton()->click();
        QVERIFY(!m_page->hasUnsavedChanges());
    }

    void aStoredTintOutsideThePresetsChecksNoSwatch()
    {
        PaletteConfig config;
        config.setTintColorLight(QColor("#123456"));
        store(config);
        QVERIFY(openPage());
        // #123456 is not among the presets, so setTintColor() finds nothing to check; the dark box
        // has its default, the first preset.
        QCOMPARE(checkedSwatches(m_page->lightBox()), 0);
        QCOMPARE(checkedSwatches(m_page->darkBox()), 1);
        m_page->save();
        // With no swatch checked, tintColor() yields the first preset, so saving replaces the
        // stored #123456 with it.
        QCOMPARE(PaletteConfig::getFrom(profile()).tintColorLight(), QColor("#0A73FF"));

        // A later load of an unknown tint keeps the swatch checked before.
        m_page->lightBox()->swatches().at(2)->setChecked(true);
        config.setTintColorLight(QColor("#654321"));
        store(config);
        m_page->load(false);
        QCOMPARE(m_page->lightBox()->tintColor(), PaletteConfig::tintColors().at(2));
    }

    void storedValuesOutsideTheSlidersAreClamped()
    {
        PaletteConfig config;
        // fromOpts() takes the numbers without bounds; the limits come from the sliders, -100 to 0
        // for saturation and -50 to 50 for lightness. Each of the four values lies beyond one end.
        config.setSaturationDark(-150);
        config.setSaturationLight(20);
        config.setLightnessLight(80);
        config.setLightnessDark(-70);
        store(config);
        QVERIFY(openPage());
        QCOMPARE(m_page->darkBox()->saturation(), -100);
        QCOMPARE(m_page->lightBox()->saturation(), 0);
        QCOMPARE(m_page->lightBox()->lightness(), 50);
        QCOMPARE(m_page->darkBox()->lightness(), -50);
        // Saving writes what the sliders show, so the clamped numbers replace the stored ones.
        m_page->save();
        const PaletteConfig& saved = PaletteConfig::getFrom(profile());
        QCOMPARE(saved.saturationDark(), -100);
        QCOMPARE(saved.saturationLight(), 0);
        QCOMPARE(saved.lightnessLight(), 50);
        QCOMPARE(saved.lightnessDark(), -50);
    }

    void aSliderRecoloursOnlyItsOwnGroupBox()
    {
        QVERIFY(openPage());
        // Taken from a swatch and not from the slider, since the preview colours are what must
        // stay unchanged.
        const int darkSaturation = m_page->darkBox()->swatches().first()->saturation();
        m_page->lightBox()->saturationSlider()->setValue(-40);
        m_page->lightBox()->lightnessSlider()->setValue(15);
        for (const ColorPickerButton* swatch : m_page->lightBox()->swatches()) {
            QCOMPARE(swatch->saturation(), -40);
            QCOMPARE(swatch->lightness(), 15);
        }
        for (const ColorPickerButton* swatch : m_page->darkBox()->swatches()) {
            QCOMPARE(swatch->saturation(), darkSaturation);
            QCOMPARE(swatch->lightness(), 0);
        }
        QVERIFY(m_page->hasUnsavedChanges());
    }

    void systemIsSavedAsTheSystemsState_data()
    {
        QTest::addColumn<bool>("systemDark");
        QTest::newRow("system light") << false;
        QTest::newRow("system dark") << true;
    }

    void systemIsSavedAsTheSystemsState()
    {
        QFETCH(bool, systemDark);
        // Set before the page is built, which is expected to offer the system radio only when the
        // desktop supports it.
        m_desktop.supported = true;
        m_desktop.dark = systemDark;
        QVERIFY(openPage());
        QVERIFY(!m_page->systemRadio()->isHidden());
        m_page->systemRadio()->setChecked(true);
        QVERIFY(!m_page->darkRadio()->isChecked());
        m_page->save();
        const PaletteConfig& saved = PaletteConfig::getFrom(profile());
        QVERIFY(saved.useSystemMode());
        // In the light row the section's default, dark, must have been overwritten with false; the
        // dark row alone would not show that.
        QCOMPARE(saved.isDarkMode(), systemDark);
    }

    // The profile lasts through both passes. The first finds the default dark mode and applies
    // light, so the second finds light and applies dark; that is why the radio to check is chosen
    // by which one is not checked.
    void screenshots()
    {
        for (bool dark : {false, true}) {
            // Declared before the window it is attached to, so it is destroyed after it.
            MPalette palette;
            if (dark)
                palette.buildDark(QColor(0x0A, 0x73, 0xFF));
            else
                palette.buildLight(QColor(0x0A, 0x73, 0xFF));
            QWidget window;
            MPalette::attach(&palette, &window);
            window.setPalette(palette.qPalette());
            window.setAutoFillBackground(true);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            QVERIFY(openPage(&window));
            layout->addWidget(m_widget);
            window.resize(760, 600);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Differs from both default saturations, -95 and -85, so it is a real change whichever
            // default is shown.
            m_page->lightBox()->saturationSlider()->setValue(-60);
            QVERIFY(m_page->hasUnsavedChanges());
            QVERIFY(options_widget_parts::button(m_widget, CommonPhrases::apply())->isEnabled());
            // The tab list widened for the mark; the layout follows.
            const QScrollArea* tabs = options_widget_parts::tabList(m_widget);
            QVERIFY(tabs != nullptr);
            // Both positions are mapped into the options widget: the page's left edge must not lie
            // left of the tab list's right edge. The layout settles in the event loop, hence the
            // retry.
            QTRY_VERIFY(m_page->mapTo(m_widget, QPoint()).x() >= tabs->mapTo(m_widget, QPoint(tabs->width(), 0)).x());
            saveScreenshot(&window, QStringLiteral("options_widget_modified"), dark);

            // A host close with the change asks first.
            QVERIFY(!m_widget->close());
            QTRY_VERIFY(window.findChild<UnsavedChangesBox*>() != nullptr
                        && window.findChild<UnsavedChangesBox*>()->isVisible());
            saveScreenshot(&window, QStringLiteral("options_unsaved_changes_box"), dark);
            delete window.findChild<UnsavedChangesBox*>();
            // Drops the unsaved slider change along with the widget, so the page opened next
            // starts from the stored values.
            delete m_widget;

            // The restart notice after a save.
            QVERIFY(openPage(&window));
            layout->addWidget(m_widget);
            m_widget->show();
            QTRY_VERIFY(m_page->isVisible());
            // A change of mode, saved with Apply.
            (m_page->darkRadio()->isChecked() ? m_page->lightRadio() : m_page->darkRadio())->setChecked(true);
            m_config->setAppRestartRequired(true);
            // No menu may exist yet, or findChild() below could return another one than the
            // notice.
            QVERIFY(window.findChildren<MMenu*>().isEmpty());
            MButton* apply = options_widget_parts::button(m_widget, CommonPhrases::apply());
            QVERIFY(apply != nullptr && apply->isEnabled());
            apply->click();
            // The restart notice: the one menu box of the window.
            const QPointer<MMenu> notice = window.findChild<MMenu*>();
            QVERIFY(notice != nullptr);
            QTRY_VERIFY(notice->isVisible());
            saveScreenshot(&window, QStringLiteral("options_restart_notice"), dark);
            delete notice;
            // The notice is expected to have used up the request.
            QVERIFY(!m_config->isAppRestartRequired());
            QTRY_VERIFY(window.findChildren<OverlayWidget*>().isEmpty());

            // Narrow: the carousel's list, then the page in it.
            window.resize(400, 600);
            // At a width of 400 instead of 760 the options widget is expected to change to a
            // carousel, which appears only after the resize has been handled.
            QTRY_VERIFY(m_widget->findChild<CarouselWidget*>() != nullptr);
            CarouselWidget* carousel = m_widget->findChild<CarouselWidget*>();
            carousel->setCurrentWidget(carousel->widgetAt(0));
            QTRY_VERIFY(carousel->widgetAt(0)->isVisible());
            saveScreenshot(&window, QStringLiteral("options_carousel_list"), dark);
            carousel->setCurrentWidget(carousel->widgetAt(1));
            QTRY_VERIFY(carousel->widgetAt(1)->isVisible());
            saveScreenshot(&window, QStringLiteral("options_carousel_page"), dark);
            delete m_widget;
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
OC_TEST_MAIN(TestPaletteOptionsPage)
#include "tst_PaletteOptionsPage.moc"
