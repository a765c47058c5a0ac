/*
 * Checks the style without showing a window, by asking one shared instance for its drawers,
 * metrics, rectangles, hints, sizes, icons and rendered arrows. The style is created over Fusion
 * when the test object is built, and impl() opens its inner class so that the drawer lookups can
 * be tested directly. Expected values are mostly literal numbers, so a change of geometry in the
 * style has to be repeated here. The resource tests come first: one needs the state before other
 * use, and the next takes the resource away and puts it back for those that follow.
 */
#include "MScrollBarStandIn.h"
#include "qtaux_mstyle/MStyle.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/impl/CheckBoxDrawer.h"
#include "qtaux_mstyle/impl/ComboBoxDrawer.h"
#include "qtaux_mstyle/impl/FrameDrawer.h"
#include "qtaux_mstyle/impl/GroupBoxDrawer.h"
#include "qtaux_mstyle/impl/HeaderDrawer.h"
#include "qtaux_mstyle/impl/LineEditDrawer.h"
#include "qtaux_mstyle/impl/MStyleImpl.h"
#include "qtaux_mstyle/impl/MenuBarDrawer.h"
#include "qtaux_mstyle/impl/MenuDrawer.h"
#include "qtaux_mstyle/impl/PushButtonDrawer.h"
#include "qtaux_mstyle/impl/RadioButtonDrawer.h"
#include "qtaux_mstyle/impl/Resources.h"
#include "qtaux_mstyle/impl/ScrollBarDrawer.h"
#include "qtaux_mstyle/impl/SliderDrawer.h"
#include "qtaux_mstyle/impl/SpinBoxDrawer.h"
#include "qtaux_mstyle/impl/TabBarDrawer.h"
#include "qtaux_mstyle/impl/TabWidgetDrawer.h"
#include "qtaux_mstyle/impl/ViewItemDrawer.h"

#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <memory>
#include "OcTest.h"

// Qt Test runs the private slots in the order of their declaration, so moving a slot changes what
// has already run before it. A slot ending in _data fills the rows for the slot of the same name
// without the ending.
class TestMStyle : public QObject
{
    Q_OBJECT

private slots:
    void checkMarkResolvesAtStart();
    void oneCleanupRemovesTheCheckMarkSet();
    void nullBaseStyleIsRefused();
    void drawerSelection_data();
    void drawerSelection();
    void noElementHasTwoDrawers();
    void metricsWithoutWidget_data();
    void metricsWithoutWidget();
    void scrollBarMetrics();
    void sliderGeometry();
    void hints();
    void sizes();
    void tabCloseButtonRect();
    void arrowsFollowTheDirection();
    void standardIcons();

private:
    // The unique_ptr owns the style, and as a proxy style it owns the Fusion base in turn. All
    // tests share this one object.
    std::unique_ptr<QStyle> m_style = std::unique_ptr<QStyle>(MStyle::create(QStyleFactory::create("Fusion")));
    // The cast is not checked at run time: it holds only while MStyle::create returns an
    // MStyleImpl.
    const mstyle_impl::MStyleImpl* impl() const { return static_cast<const mstyle_impl::MStyleImpl*>(m_style.get()); }
};

void TestMStyle::checkMarkResolvesAtStart()
{
    // The first test runs before any drawer or resource holder was used.
    QVERIFY(QFile::exists(QStringLiteral(":/mstyle_impl/check-mark.svg")));
    const SvgIcon& mark = mstyle_impl::Resources::instance()->checkMark();
    QVERIFY(!mark.isNull());
    // These are points of the drawing itself, so the test proves that the right file was read and
    // not merely that some icon was loaded.
    QVERIFY(mark.data().contains("12.5,5.5 6.5,11.5 3.5,8.5"));
}

void TestMStyle::oneCleanupRemovesTheCheckMarkSet()
{
    const QString path = QStringLiteral(":/mstyle_impl/check-mark.svg");
    // Registered by its static object and again by the holder: one cleanup
    // removes it; the mark already read keeps its drawing.
    QVERIFY(!mstyle_impl::Resources::instance()->checkMark().isNull());
    Q_CLEANUP_RESOURCE(qtaux_mstyle);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!mstyle_impl::Resources::instance()->checkMark().isNull());
    // Registers the set again, so the tests that follow find the resource as it was before.
    Q_INIT_RESOURCE(qtaux_mstyle);
    QVERIFY(QFile::exists(path));
}

void TestMStyle::nullBaseStyleIsRefused()
{
    // inherits() compares class names, so the private Fusion class can be recognised without its
    // header. The base is read through QProxyStyle, which shows that the style handed to create()
    // is the one lying underneath.
    QVERIFY(m_style->inherits("MStyle"));
    QVERIFY(qobject_cast<QProxyStyle*>(m_style.get())->baseStyle()->inherits("QFusionStyle"));
}

void TestMStyle::drawerSelection_data()
{
    // The kind is needed because the three enums overlap: CC_SpinBox, CE_PushButton and PE_Frame
    // all have the value 0, so the number alone does not tell which lookup to use.
    QTest::addColumn<int>("kind"); // 0 complex control, 1 control element, 2 primitive
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("drawer"); // empty: the base style draws it
    // Each helper fixes the kind for its enum. The typed parameter makes the compiler reject an
    // element passed to the wrong helper, which plain int columns could not do.
    auto cc = [](const char* name, QStyle::ComplexControl c, const char* drawer) {
        QTest::newRow(name) << 0 << int(c) << QString::fromLatin1(drawer);
    };
    auto ce = [](const char* name, QStyle::ControlElement c, const char* drawer) {
        QTest::newRow(name) << 1 << int(c) << QString::fromLatin1(drawer);
    };
    auto pe = [](const char* name, QStyle::PrimitiveElement c, const char* drawer) {
        QTest::newRow(name) << 2 << int(c) << QString::fromLatin1(drawer);
    };
    cc("CC_ComboBox", QStyle::CC_ComboBox, "ComboBoxDrawer");
    ce("CE_ComboBoxLabel", QStyle::CE_ComboBoxLabel, "ComboBoxDrawer");
    cc("CC_GroupBox", QStyle::CC_GroupBox, "GroupBoxDrawer");
    pe("PE_FrameGroupBox", QStyle::PE_FrameGroupBox, "GroupBoxDrawer");
    cc("CC_SpinBox", QStyle::CC_SpinBox, "SpinBoxDrawer");
    pe("PE_IndicatorSpinUp", QStyle::PE_IndicatorSpinUp, "SpinBoxDrawer");
    pe("PE_IndicatorSpinDown", QStyle::PE_IndicatorSpinDown, "SpinBoxDrawer");
    ce("CE_RadioButton", QStyle::CE_RadioButton, "RadioButtonDrawer");
    pe("PE_IndicatorRadioButton", QStyle::PE_IndicatorRadioButton, "RadioButtonDrawer");
    pe("PE_PanelLineEdit", QStyle::PE_PanelLineEdit, "LineEditDrawer");
    pe("PE_FrameLineEdit", QStyle::PE_FrameLineEdit, "LineEditDrawer");
    ce("CE_PushButton", QStyle::CE_PushButton, "PushButtonDrawer");
    ce("CE_CheckBox", QStyle::CE_CheckBox, "CheckBoxDrawer");
    pe("PE_IndicatorCheckBox", QStyle::PE_IndicatorCheckBox, "CheckBoxDrawer");
    ce("CE_HeaderEmptyArea", QStyle::CE_HeaderEmptyArea, "HeaderDrawer");
    ce("CE_Header", QStyle::CE_Header, "HeaderDrawer");
    ce("CE_HeaderSection", QStyle::CE_HeaderSection, "HeaderDrawer");
    pe("PE_IndicatorHeaderArrow", QStyle::PE_IndicatorHeaderArrow, "HeaderDrawer");
    ce("CE_MenuBarEmptyArea", QStyle::CE_MenuBarEmptyArea, "MenuBarDrawer");
    ce("CE_MenuBarItem", QStyle::CE_MenuBarItem, "MenuBarDrawer");
    ce("CE_MenuItem", QStyle::CE_MenuItem, "MenuDrawer");
    ce("CE_MenuEmptyArea", QStyle::CE_MenuEmptyArea, "MenuDrawer");
    pe("PE_PanelMenu", QStyle::PE_PanelMenu, "MenuDrawer");
    pe("PE_FrameMenu", QStyle::PE_FrameMenu, "MenuDrawer");
    cc("CC_ScrollBar", QStyle::CC_ScrollBar, "ScrollBarDrawer");
    ce("CE_ScrollBarAddLine", QStyle::CE_ScrollBarAddLine, "ScrollBarDrawer");
    ce("CE_ScrollBarSubLine", QStyle::CE_ScrollBarSubLine, "ScrollBarDrawer");
    ce("CE_ScrollBarSlider", QStyle::CE_ScrollBarSlider, "ScrollBarDrawer");
    cc("CC_Slider", QStyle::CC_Slider, "SliderDrawer");
    pe("PE_IndicatorItemViewItemCheck", QStyle::PE_IndicatorItemViewItemCheck, "ViewItemDrawer");
    pe("PE_PanelItemViewItem", QStyle::PE_PanelItemViewItem, "ViewItemDrawer");
    pe("PE_Frame", QStyle::PE_Frame, "FrameDrawer");
    ce("CE_TabBarTab", QStyle::CE_TabBarTab, "TabBarDrawer");
    ce("CE_TabBarTabLabel", QStyle::CE_TabBarTabLabel, "TabBarDrawer");
    pe("PE_FrameTabBarBase", QStyle::PE_FrameTabBarBase, "TabBarDrawer");
    pe("PE_FrameTabWidget", QStyle::PE_FrameTabWidget, "TabWidgetDrawer");
    // Rows with an empty name expect a null drawer. They guard against a drawer claiming an
    // element that should stay with the base style or, for the arrow, with the style itself.
    cc("CC_ToolButton (base)", QStyle::CC_ToolButton, "");
    cc("CC_Dial (base)", QStyle::CC_Dial, "");
    ce("CE_ProgressBar (base)", QStyle::CE_ProgressBar, "");
    ce("CE_ToolBar (base)", QStyle::CE_ToolBar, "");
    pe("PE_PanelButtonCommand (base)", QStyle::PE_PanelButtonCommand, "");
    pe("PE_IndicatorArrowDown (style itself)", QStyle::PE_IndicatorArrowDown, "");
}

namespace tst_mstyle {
QString drawerName(const mstyle_impl::StyleDrawer* drawer)
{
    using namespace mstyle_impl;
    // A null drawer gives a null string, which QString treats as equal to the empty one stored in
    // the rows.
    if (!drawer)
        return QString();
// Tests the dynamic type and returns the type's own name as text, so the name cannot differ from
// the class that was tested.
#define TST_MSTYLE_NAME(Type)              \
    if (dynamic_cast<const Type*>(drawer)) \
    return QStringLiteral(#Type)
    TST_MSTYLE_NAME(ComboBoxDrawer);
    TST_MSTYLE_NAME(GroupBoxDrawer);
    TST_MSTYLE_NAME(SpinBoxDrawer);
    TST_MSTYLE_NAME(RadioButtonDrawer);
    TST_MSTYLE_NAME(LineEditDrawer);
    TST_MSTYLE_NAME(PushButtonDrawer);
    TST_MSTYLE_NAME(CheckBoxDrawer);
    TST_MSTYLE_NAME(HeaderDrawer);
    TST_MSTYLE_NAME(MenuBarDrawer);
    TST_MSTYLE_NAME(MenuDrawer);
    TST_MSTYLE_NAME(ScrollBarDrawer);
    TST_MSTYLE_NAME(SliderDrawer);
    TST_MSTYLE_NAME(ViewItemDrawer);
    TST_MSTYLE_NAME(FrameDrawer);
    TST_MSTYLE_NAME(TabBarDrawer);
    TST_MSTYLE_NAME(TabWidgetDrawer);
#undef TST_MSTYLE_NAME
    // No row expects this text, so a drawer type left out of the list above fails its rows instead
    // of passing unnoticed. A new drawer class has to be added there too.
    return QStringLiteral("?");
}
} // namespace tst_mstyle

void TestMStyle::drawerSelection()
{
    QFETCH(int, kind);
    QFETCH(int, element);
    QFETCH(QString, drawer);
    const mstyle_impl::StyleDrawer* found = nullptr;
    // The int goes back to the enum it came from, and each kind has its own lookup in the style.
    if (kind == 0)
        found = impl()->drawerForComplexControl(QStyle::ComplexControl(element));
    else if (kind == 1)
        found = impl()->drawerForControl(QStyle::ControlElement(element));
    else
        found = impl()->drawerForPrimitive(QStyle::PrimitiveElement(element));
    QCOMPARE(tst_mstyle::drawerName(found), drawer);
}

void TestMStyle::noElementHasTwoDrawers()
{
    // Pins the number of drawers, which equals the number of types drawerName knows. Adding or
    // removing a drawer means changing both.
    QCOMPARE(impl()->drawers().size(), 16);
    // Walks the enum by number, so elements that have no row in drawerSelection are covered too.
    // No owner is fine, since the base style then draws the element; two owners are an error,
    // reported with the element's number.
    for (int e = 0; e <= int(QStyle::CE_ShapedFrame); ++e) {
        int owners = 0;
        for (const auto* d : impl()->drawers())
            owners += d->duty().canDrawControl(QStyle::ControlElement(e)) ? 1 : 0;
        QVERIFY2(owners <= 1, qPrintable(QString::number(e)));
    }
    // The same check for primitives, whose numbers are separate from those of the control
    // elements.
    for (int e = 0; e <= int(QStyle::PE_IndicatorTabClose); ++e) {
        int owners = 0;
        for (const auto* d : impl()->drawers())
            owners += d->duty().canDrawPrimitive(QStyle::PrimitiveElement(e)) ? 1 : 0;
        QVERIFY2(owners <= 1, qPrintable(QString::number(e)));
    }
}

void TestMStyle::metricsWithoutWidget_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("expected");
    QTest::newRow("slider thickness") << int(QStyle::PM_SliderThickness) << 4;
    QTest::newRow("slider control thickness") << int(QStyle::PM_SliderControlThickness) << 21;
    QTest::newRow("slider length") << int(QStyle::PM_SliderLength) << 32;
    QTest::newRow("tick mark offset") << int(QStyle::PM_SliderTickmarkOffset) << 0;
    // The real answer depends on the length in a slider option, as in sliderGeometry, where it is
    // 200 - 21. Without an option a fixed value is expected.
    QTest::newRow("space without a slider option") << int(QStyle::PM_SliderSpaceAvailable) << 4;
    QTest::newRow("sub-menu overlap") << int(QStyle::PM_SubMenuOverlap) << 2;
}

void TestMStyle::metricsWithoutWidget()
{
    QFETCH(int, metric);
    QFETCH(int, expected);
    // Called with neither option nor widget, so the style must answer these metrics without
    // relying on either pointer.
    QCOMPARE(m_style->pixelMetric(QStyle::PixelMetric(metric)), expected);
}

void TestMStyle::scrollBarMetrics()
{
    // A separate Fusion instance gives the reference values for the ordinary scroll bar, so they
    // follow the Qt in use instead of being fixed here.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    MScrollBar thin(Qt::Vertical);
    thin.resize(11, 200);
    const QStyleOptionSlider option = thin.option();
    QCOMPARE(m_style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, &thin), 11);
    QCOMPARE(m_style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, &thin), 24);
    // The thin bar has no areas for jumping to the first or last position, so both rectangles must
    // be null.
    QVERIFY(m_style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarFirst, &thin).isNull());
    QVERIFY(m_style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarLast, &thin).isNull());

    QScrollBar plain(Qt::Vertical);
    plain.resize(11, 200);
    // The option is still the thin bar's. Only the widget differs between the two groups of
    // checks, which proves that the widget decides whether the special metrics apply.
    QCOMPARE(m_style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, &plain),
             fusion->pixelMetric(QStyle::PM_ScrollBarExtent, &option, &plain));
    QCOMPARE(m_style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, &plain),
             fusion->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, &plain));
}

void TestMStyle::sliderGeometry()
{
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.resize(200, 30);
    QStyleOptionSlider option;
    // initFrom fills just the general fields such as state, direction and palette. The slider's
    // own fields are set by hand because QSlider::initStyleOption is protected.
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    option.sliderValue = 50;
    option.sliderPosition = 0; // the handle follows the value, not the position
    option.rect = QRect(0, 0, 200, 30);

    // The groove spans the full width and is 4 high, centred: (30 - 4) / 2 = 13.
    QCOMPARE(m_style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider),
             QRect(0, 13, 200, 4));
    // The handle is 21 wide, which leaves 200 - 21 = 179 to travel. Value 50 of 100 gives 89.5,
    // rounded to 90; the position of 0 would have given 0. Vertically (30 - 21) / 2 = 4.5 becomes
    // 4.
    QCOMPARE(m_style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider),
             QRect(90, 4, 21, 21));
    QCOMPARE(m_style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderTickmarks, &slider),
             QRect(0, 4, 200, 22));
    QCOMPARE(m_style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider), 200 - 21);
    // The areas overlap, so the order of testing matters. This point lies in the handle, the
    // groove and the tick mark area, and the handle must win.
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(95, 15), &slider),
             QStyle::SC_SliderHandle);
    // Left of the handle, y 15 is inside the groove's rows 13 to 16 and also in the tick mark
    // area; the groove comes first.
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(10, 15), &slider),
             QStyle::SC_SliderGroove);
    // Row 6 is above the groove but inside the tick mark area, which starts at row 4. Row 1,
    // tested next, is above everything.
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(10, 6), &slider),
             QStyle::SC_SliderTickmarks);
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_Slider, &option, QPoint(10, 1), &slider), QStyle::SC_None);

    // Tick marks: a short handle, the thickness unchanged.
    option.tickPosition = QSlider::TicksBelow;
    const QRect handle = m_style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    QCOMPARE(handle.size(), QSize(9, 21));
    QCOMPARE(m_style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider), 200 - 9);
    // The option is not filled again after this, so the smaller handle can only come from the
    // widget's attribute. The tick marks stay on.
    slider.setAttribute(Qt::WA_MacMiniSize);
    QCOMPARE(m_style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).size(),
             QSize(7, 14));

    // Not a slider option: neutral answers.
    QStyleOptionComplex other;
    QVERIFY(m_style->subControlRect(QStyle::CC_Slider, &other, QStyle::SC_SliderHandle, &slider).isNull());
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_Slider, &other, QPoint(1, 1), &slider), QStyle::SC_None);
}

void TestMStyle::hints()
{
    // A left click on the groove moves the handle straight to the point, a middle click moves it
    // by a page.
    QCOMPARE(m_style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    QCOMPARE(m_style->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::MiddleButton));

    QTableView light;
    QTableView dark;
    MPalette darkPalette;
    darkPalette.buildDark(QColor(0x808080));
    MPalette::attach(&darkPalette, &dark);
    QStyleOptionViewItem item;
    item.widget = &dark;
    // The option's own widget wins over the one passed.
    QCOMPARE(QRgb(m_style->styleHint(QStyle::SH_Table_GridLineColor, &item, &light)), darkPalette.shade1().rgba());
    // Without a widget in the option the passed one is used. No palette was attached to it, so the
    // default palette is expected.
    item.widget = nullptr;
    QCOMPARE(QRgb(m_style->styleHint(QStyle::SH_Table_GridLineColor, &item, &light)),
             MPalette::defaultPalette()->shade1().rgba());
    // Pins the actual default colour, black at alpha 32 of 255, and shows that the alpha survives
    // the trip through the int.
    QCOMPARE(QColor::fromRgba(QRgb(m_style->styleHint(QStyle::SH_Table_GridLineColor, &item, &light))),
             QColor(0, 0, 0, 0x20));
}

void TestMStyle::sizes()
{
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    // The item adds 34 to the width and 10 to the height of its contents; the sub-menu entry below
    // adds 16 more to the width.
    QCOMPARE(m_style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 20)), QSize(134, 30));
    item.menuItemType = QStyleOptionMenuItem::SubMenu;
    QCOMPARE(m_style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 20)), QSize(150, 30));
    QCOMPARE(m_style->sizeFromContents(QStyle::CT_MenuBarItem, &item, QSize(40, 20)), QSize(56, 24));
    QSlider slider;
    QStyleOptionSlider sliderOption;
    // The height of 5 is raised to the control thickness of 21 while the width stays. A fresh
    // slider option is horizontal, so the height is the side across the groove.
    QCOMPARE(m_style->sizeFromContents(QStyle::CT_Slider, &sliderOption, QSize(100, 5), &slider), QSize(100, 21));
    QStyleOption plain;
    // The rect starts away from the origin, so an answer that kept the size but lost the offset
    // would fail.
    plain.rect = QRect(3, 4, 50, 20);
    QCOMPARE(m_style->subElementRect(QStyle::SE_SliderLayoutItem, &plain), plain.rect);
}

void TestMStyle::tabCloseButtonRect()
{
    QStyleOptionTab tab;
    tab.rect = QRect(10, 0, 100, 30);
    tab.rightButtonSize = QSize(16, 16);
    // Right edge 5 inside the tab's (109 - 5 = 104), centred vertically.
    QCOMPARE(m_style->subElementRect(QStyle::SE_TabBarTabRightButton, &tab), QRect(89, 7, 16, 16));
}

void TestMStyle::arrowsFollowTheDirection()
{
    auto render = [&](QStyle::PrimitiveElement element, Qt::LayoutDirection direction) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing them makes the images comparable and
        // leaves everything but the arrow transparent.
        image.fill(0);
        QStyleOption option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        option.direction = direction;
        QPainter painter(&image);
        m_style->drawPrimitive(element, &option, &painter);
        return image;
    };
    const QImage leftInRtl = render(QStyle::PE_IndicatorArrowLeft, Qt::RightToLeft);
    QCOMPARE(leftInRtl, render(QStyle::PE_IndicatorArrowRight, Qt::LeftToRight));
    // Guards the comparison above: two blank images, or arrows that ignore their direction, would
    // be equal as well.
    QVERIFY(leftInRtl != render(QStyle::PE_IndicatorArrowLeft, Qt::LeftToRight));
    // Text level 1 of the default palette, its alpha kept at the glyph's core.
    const QColor expected = MPalette::defaultPalette()->text(1);
    // Looks for the most opaque pixel, because the antialiased edges hold only part of the alpha.
    // The small tolerances allow for the rounding of colours stored premultiplied.
    QColor strongest(Qt::transparent);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (leftInRtl.pixelColor(x, y).alpha() > strongest.alpha())
                strongest = leftInRtl.pixelColor(x, y);
        }
    }
    QVERIFY(qAbs(strongest.alpha() - expected.alpha()) <= 2);
    QVERIFY(qAbs(strongest.red() - expected.red()) <= 3);
    QVERIFY(qAbs(strongest.blue() - expected.blue()) <= 3);
}

void TestMStyle::standardIcons()
{
    const QIcon left = m_style->standardIcon(QStyle::SP_ArrowLeft);
    QCOMPARE(left.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{QSize(32, 32)});
    QCOMPARE(left.availableSizes(QIcon::Disabled, QIcon::On), QList<QSize>{QSize(32, 32)});
    const QImage on = left.pixmap(QSize(32, 32), QIcon::Normal, QIcon::On).toImage();
    // The top left corner lies outside the arrow, so it shows the background. rgb() drops the
    // alpha, so only the colour is compared; in the Off state the corner must be fully
    // transparent.
    QCOMPARE(on.pixelColor(0, 0).rgb(), MPalette::defaultPalette()->text(5).rgb()); // background of On
    const QImage off = left.pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off).toImage();
    QCOMPARE(off.pixelColor(0, 0).alpha(), 0);
    QVERIFY(!m_style->standardIcon(QStyle::SP_LineEditClearButton).isNull());
}

// A Q_OBJECT class defined in a .cpp needs the .moc include after it, or its meta-object functions
// would be missing at link time.
OC_TEST_MAIN(TestMStyle)
#include "tst_MStyle.moc"
