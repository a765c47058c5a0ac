/*
 * Checks the palette section's defaults, its round trip through Opts, its fallback for unreadable
 * values and its dependence on the desktop for system mode. The desktop is a pointer shared by all
 * PaletteConfig objects, so a test that sets it affects later ones until cleanup() clears it.
 * ReportingDesktop stands in for the real watcher, with a dark flag the test can flip.
 */
#include "palette_settings/PaletteConfig.h"
#include "palette_settings/PaletteConfigNeeds.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QObject>
#include <QTest>

// A desktop that reports its light/dark setting.
class ReportingDesktop : public PaletteConfigNeeds
{
public:
    bool isSystemThemeSupported() const override { return true; }
    bool isSystemThemeDark() const override { return m_dark; }
    bool m_dark = false;
};

class TestPaletteConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even one that a failed check left early. The
    // desktop set below is a local that PaletteConfig does not own, so the pointer must not last
    // into the next test.
    void cleanup() { PaletteConfig::setNeeds(nullptr); }

    void defaults()
    {
        const PaletteConfig palette;
        QVERIFY(!palette.useSystemMode());
        QVERIFY(palette.isDarkMode());
        QCOMPARE(palette.tintColorLight(), QColor("#0A73FF"));
        QCOMPARE(palette.tintColorDark(), QColor("#0A73FF"));
        QCOMPARE(palette.saturationDark(), -85);
        QCOMPARE(palette.saturationLight(), -95);
        QCOMPARE(palette.lightnessDark(), 0);
        QCOMPARE(palette.lightnessLight(), 0);
        QCOMPARE(palette.className(), QString("PaletteConfig"));
        QCOMPARE(palette.subKey(), QString("palette"));
        QCOMPARE(palette, PaletteConfig::getDefault());
        QCOMPARE(PaletteConfig::tintColors().size(), 8);
        QCOMPARE(PaletteConfig::tintColors().last(), QColor("#989898"));
    }

    void coloursAreStoredByName()
    {
        PaletteConfig palette;
        palette.setTintColorDark(QColor("#F4419E"));
        palette.setSaturationLight(-40);
        const Opts opts = palette.toOpts();
        // Written in upper case above, read back in lower case: the stored text is the colour's
        // normalised name, not the caller's spelling.
        QCOMPARE(opts.getString("m_tintColorDark", ""), QString("#f4419e"));
        QCOMPARE(opts.getString("m_tintColorLight", ""), QString("#0a73ff"));
        PaletteConfig read;
        read.fromOpts(opts);
        QCOMPARE(read, palette);
    }

    void unreadableValuesGiveTheDefaults()
    {
        Opts opts;
        opts.setString("m_tintColorLight", "no colour");
        opts.setString("m_saturationDark", "-85%");
        PaletteConfig palette;
        MessageCapture capture;
        palette.fromOpts(opts);
        QCOMPARE(palette.tintColorLight(), PaletteConfig::tintColors().first());
        QCOMPARE(palette.saturationDark(), -85);
        QCOMPARE(capture.texts().size(), 1);
    }

    void followingTheSystemNeedsADesktopThatReports()
    {
        PaletteConfig palette;
        palette.setMode(true);
        QVERIFY(!palette.useSystemMode());

        ReportingDesktop desktop;
        PaletteConfig::setNeeds(&desktop);
        palette.setMode(true);
        QVERIFY(palette.useSystemMode());

        // Following the system, the stored dark flag is not read.
        Opts opts;
        // The stored flag says dark while the desktop says light, so the result shows which one
        // was used.
        opts.setBool("m_useSystemMode", true);
        opts.setBool("m_isDarkMode", true);
        PaletteConfig read;
        read.fromOpts(opts);
        QVERIFY(read.useSystemMode());
        QVERIFY(!read.isDarkMode());
        desktop.m_dark = true;
        read.fromOpts(opts);
        QVERIFY(read.isDarkMode());
    }
};

// The moc include after this is needed because a Q_OBJECT class is defined in a .cpp.
OC_TEST_GUI_MAIN(TestPaletteConfig)
#include "tst_PaletteConfig.moc"
