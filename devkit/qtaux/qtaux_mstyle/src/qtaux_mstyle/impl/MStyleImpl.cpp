/*
 * Routes each paint request to a drawer object and answers the layout questions that must agree
 * with what the drawers paint. A request is looked up in the drawer list; a match paints inside a
 * saved painter state, otherwise a few built-in cases or QProxyStyle take over. Slider geometry,
 * hit testing and space metrics all derive from the same thickness and handle length, so a change
 * to one has to be carried through the others. Sizes written as plain numbers are unscaled and
 * pass through the widget's DPI before they are returned.
 */
#include "qtaux_mstyle/impl/MStyleImpl.h"

#include "qtaux_mstyle/impl/CheckBoxDrawer.h"
#include "qtaux_mstyle/impl/ComboBoxDrawer.h"
#include "qtaux_mstyle/impl/FrameDrawer.h"
#include "qtaux_mstyle/impl/GroupBoxDrawer.h"
#include "qtaux_mstyle/impl/HeaderDrawer.h"
#include "qtaux_mstyle/impl/LineEditDrawer.h"
#include "qtaux_mstyle/impl/MenuBarDrawer.h"
#include "qtaux_mstyle/impl/MenuDrawer.h"
#include "qtaux_mstyle/impl/PushButtonDrawer.h"
#include "qtaux_mstyle/impl/RadioButtonDrawer.h"
#include "qtaux_mstyle/impl/ScrollBarDrawer.h"
#include "qtaux_mstyle/impl/SliderDrawer.h"
#include "qtaux_mstyle/impl/SpinBoxDrawer.h"
#include "qtaux_mstyle/impl/StyleDrawer.h"
#include "qtaux_mstyle/impl/TabBarDrawer.h"
#include "qtaux_mstyle/impl/TabWidgetDrawer.h"
#include "qtaux_mstyle/impl/ViewItemDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <qdrawutil.h>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

MStyleImpl::MStyleImpl(QStyle* baseStyle)
    : MStyle(baseStyle)
    , m_drawers(createDrawers(baseStyle))
{
}

// The list owns its drawers, so pointers obtained from the lookups or from drawers() must not
// outlive the style.
MStyleImpl::~MStyleImpl()
{
    qDeleteAll(m_drawers);
}

QList<StyleDrawer*> MStyleImpl::createDrawers(QStyle* baseStyle)
{
    // Order matters when two duties hold the same element, because the lookups below stop at the
    // first match.
    return {
        new ComboBoxDrawer(baseStyle),
        new GroupBoxDrawer(baseStyle),
        new SpinBoxDrawer(baseStyle),
        new RadioButtonDrawer(baseStyle),
        new LineEditDrawer(baseStyle),
        new PushButtonDrawer(baseStyle),
        new CheckBoxDrawer(baseStyle),
        new HeaderDrawer(baseStyle),
        new MenuBarDrawer(baseStyle),
        new MenuDrawer(baseStyle),
        new ScrollBarDrawer(baseStyle),
        new SliderDrawer(baseStyle),
        new ViewItemDrawer(baseStyle),
        new FrameDrawer(baseStyle),
        new TabBarDrawer(baseStyle),
        new TabWidgetDrawer(baseStyle),
    };
}

// A linear search in registration order; null tells the caller to fall back to QProxyStyle.
const StyleDrawer* MStyleImpl::drawerForComplexControl(ComplexControl control) const
{
    for (const StyleDrawer* drawer : m_drawers) {
        if (drawer->duty().canDrawComplexControl(control))
            return drawer;
    }
    return nullptr;
}

const StyleDrawer* MStyleImpl::drawerForControl(ControlElement element) const
{
    for (const StyleDrawer* drawer : m_drawers) {
        if (drawer->duty().canDrawControl(element))
            return drawer;
    }
    return nullptr;
}

const StyleDrawer* MStyleImpl::drawerForPrimitive(PrimitiveElement element) const
{
    for (const StyleDrawer* drawer : m_drawers) {
        if (drawer->duty().canDrawPrimitive(element))
            return drawer;
    }
    return nullptr;
}

void MStyleImpl::polish(QWidget* widget)
{
    baseStyle()->polish(widget);
}

void MStyleImpl::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (const StyleDrawer* drawer = drawerForPrimitive(element)) {
        // Drawers change the pen, brush, clip and hints without resetting them (MenuBarDrawer
        // leaves a clip set), so this save and the restore below keep those changes from reaching
        // the next element.
        painter->save();
        // Antialiasing is the default for drawers; one that wants hard edges turns it off itself,
        // as MenuDrawer does for its panel and separators.
        painter->setRenderHint(QPainter::Antialiasing);
        drawer->drawPrimitive(element, option, painter, widget);
        painter->restore();
        return;
    }
    switch (element) {
    case PE_PanelButtonBevel: {
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush fill = option->palette.brush(QPalette::Button);
        // A line width of 0 leaves no room for bevel lines, so the panel comes out as a flat fill.
        qDrawShadePanel(painter, option->rect, option->palette, sunken, 0, &fill);
        return;
    }
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        drawArrow(element, option, painter, widget);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Paints a tinted glyph in the largest square that fits the option's rectangle, centred. It runs
// outside the save and restore used for drawers, so it must leave the painter's state as it finds
// it.
void MStyleImpl::drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const MPalette* palette = StyleDrawer::paletteOf(widget);
    const DpiInfo dpi = StyleDrawer::dpiOf(widget);
    // Left and right arrows swap in right-to-left layouts, so they keep pointing backward and
    // forward in reading order; up and down are unaffected.
    const bool rightToLeft = option->direction == Qt::RightToLeft;
    const SvgIcon* glyph = &Glyphs::arrowDown();
    if (element == PE_IndicatorArrowUp)
        glyph = &Glyphs::arrowUp();
    else if (element == PE_IndicatorArrowLeft)
        glyph = rightToLeft ? &Glyphs::arrowRight() : &Glyphs::arrowLeft();
    else if (element == PE_IndicatorArrowRight)
        glyph = rightToLeft ? &Glyphs::arrowLeft() : &Glyphs::arrowRight();

    // The disabled colour is tested before hover, so a disabled arrow does not light up under the
    // mouse.
    QColor color = palette->text(1);
    if (!(option->state & State_Enabled))
        color = palette->text(5);
    else if (option->state & State_MouseOver)
        color = palette->text(0);

    const QRect& rect = option->rect;
    const int side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    // The image is made in device pixels to stay sharp on dense screens: a side of 11 at ratio 1.5
    // gives qRound(16.5) = 17 pixels.
    const double ratio = dpi.devicePixelRatio();
    const int pixels = qRound(side * ratio);
    const QImage image = StyleDrawer::tintedImage(*glyph, QSize(pixels, pixels), ratio, color);
    // Dividing by 2.0 keeps half pixels: a 20 by 13 rectangle gives a side of 13 and a horizontal
    // offset of 3.5.
    const QPointF topLeft(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->drawImage(topLeft, image);
}

void MStyleImpl::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (const StyleDrawer* drawer = drawerForControl(element)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        drawer->drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MStyleImpl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (const StyleDrawer* drawer = drawerForComplexControl(control)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        drawer->drawComplexControl(control, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect MStyleImpl::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    // The layout item is the whole rectangle, so layouts align a slider by its full bounds.
    case SE_SliderLayoutItem:
        return option->rect;
    case SE_TabBarTabRightButton:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const QSize button = tab->rightButtonSize;
            const QRect& rect = tab->rect;
            // QRect::right() is the last pixel inside, hence the + 1. With right 99, a 16 wide
            // button and a margin of 5, left is 79; the button covers 79 to 94 and pixels 95 to 99
            // stay free.
            const int left = rect.right() - button.width() - scaled(5, widget) + 1;
            const int top = rect.top() + (rect.height() - button.height()) / 2;
            return QRect(QPoint(left, top), button);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QStyle::SubControl MStyleImpl::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& pos, const QWidget* widget) const
{
    if (control != CC_Slider)
        return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    // The handle lies over the groove, so it has to be tested first; otherwise a press on the
    // handle would be reported as a groove press and could not start a drag. A point outside all
    // three gives SC_None.
    for (SubControl subControl : {SC_SliderHandle, SC_SliderGroove, SC_SliderTickmarks}) {
        if (subControlRect(control, option, subControl, widget).contains(pos))
            return subControl;
    }
    return SC_None;
}

QRect MStyleImpl::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const
{
    if (control == CC_Slider)
        return sliderSubControlRect(option, subControl, widget);
    // Thin scroll bars have no jump-to-start or jump-to-end areas, so these get an empty rectangle
    // that no point can hit.
    if (control == CC_ScrollBar && (subControl == SC_ScrollBarFirst || subControl == SC_ScrollBarLast)
        && ScrollBarDrawer::isThinScrollBar(widget) && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        return QRect();
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect MStyleImpl::sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return QRect();
    const QRect& rect = slider->rect;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    // Already scaled; it is the handle's extent across the slider in either orientation.
    const int thickness = pixelMetric(PM_SliderControlThickness, option, widget);
    switch (subControl) {
    case SC_SliderGroove: {
        // The groove is centred across the slider and runs its full length: in a height of 21, a
        // groove of 4 starts 8 pixels down.
        const int groove = pixelMetric(PM_SliderThickness, option, widget);
        if (horizontal)
            return QRect(rect.left(), rect.top() + (rect.height() - groove) / 2, rect.width(), groove);
        return QRect(rect.left() + (rect.width() - groove) / 2, rect.top(), groove, rect.height());
    }
    case SC_SliderHandle: {
        // Without tick marks the handle is a square of the control thickness; with them it becomes
        // a narrow marker. PM_SliderSpaceAvailable makes the same choice and must stay in step
        // with this one.
        const int handle = slider->tickPosition != QSlider::NoTicks ? scaled(tickedHandleLength(widget), widget)
                                                                    : thickness;
        const int along = horizontal ? rect.width() : rect.height();
        // The handle's own length is taken off the travel so it stays inside the rectangle. A
        // width of 200 with a handle of 21 gives offsets from 0 to 179, and at 179 the handle ends
        // flush with the right edge. With upsideDown set, the minimum lies at the far end.
        const int offset = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderValue,
                                                   along - handle, slider->upsideDown);
        if (horizontal)
            return QRect(rect.left() + offset, rect.top() + (rect.height() - thickness) / 2, handle, thickness);
        return QRect(rect.left() + (rect.width() - thickness) / 2, rect.top() + offset, thickness, handle);
    }
    case SC_SliderTickmarks:
        if (horizontal) {
            // Trims the rectangle to a centred band about as deep as the handle. The halving
            // rounds down, so a height of 30 and a thickness of 21 give an inset of 4 and a band
            // of 22.
            const int inset = (rect.height() - thickness) / 2;
            return rect.adjusted(0, inset, 0, -inset);
        } else {
            const int inset = (rect.width() - thickness) / 2;
            return rect.adjusted(inset, 0, -inset, 0);
        }
    default:
        return QProxyStyle::subControlRect(CC_Slider, option, subControl, widget);
    }
}

int MStyleImpl::tickedHandleLength(const QWidget* widget)
{
    // && binds tighter than ?:, so a null widget gives 9.
    return widget && widget->testAttribute(Qt::WA_MacMiniSize) ? 7 : 9;
}

// With no widget there is no DPI to apply, and the value is returned unscaled.
int MStyleImpl::scaled(int value, const QWidget* widget)
{
    return widget ? DpiInfo(widget).scaledX(value) : value;
}

int MStyleImpl::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Both attributes are read as plain size flags. If both are set, mini wins wherever the two
    // are compared.
    const bool mini = widget && widget->testAttribute(Qt::WA_MacMiniSize);
    const bool small = widget && widget->testAttribute(Qt::WA_MacSmallSize);
    const bool thinScrollBar = ScrollBarDrawer::isThinScrollBar(widget);
    switch (metric) {
    case PM_ScrollBarExtent:
        if (thinScrollBar) {
            // A thin scroll bar is as thick as the rectangle it was given, measured across its
            // direction. Without a slider option the base style decides.
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
                return slider->orientation == Qt::Vertical ? slider->rect.width() : slider->rect.height();
        }
        break;
    case PM_ScrollBarSliderMin:
        if (thinScrollBar)
            return scaled(24, widget);
        break;
    case PM_SliderThickness:
        return scaled(mini ? 3 : 4, widget);
    case PM_SliderControlThickness:
        return scaled(mini ? 14 : (small ? 17 : 21), widget);
    case PM_SliderLength:
        return scaled(32, widget);
    case PM_SliderTickmarkOffset:
        // Ticks start at the slider's edge, which matches the tick mark rectangle above running
        // through the whole handle band.
        return 0;
    // The distance the handle can travel, worked out in unscaled units and scaled once at the end.
    // At a scale of 2, a horizontal slider 200 wide without ticks has a length of 100 and a handle
    // of 21, leaving 79, which is returned as 158.
    case PM_SliderSpaceAvailable: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!slider)
            return scaled(4, widget);
        const DpiInfo dpi = StyleDrawer::dpiOf(widget);
        int handle = tickedHandleLength(widget);
        if (slider->tickPosition == QSlider::NoTicks) {
            handle = pixelMetric(PM_SliderControlThickness, option, widget);
            // The thickness came back scaled while tickedHandleLength() is unscaled, so it is
            // converted to match. Without a widget it was never scaled and there is nothing to
            // undo.
            if (widget)
                handle = dpi.unscaledX(handle);
        }
        // The length along the slider: the width of a horizontal one, the
        // height of a vertical one.
        const int along = slider->orientation == Qt::Horizontal ? dpi.unscaledX(slider->rect.width())
                                                                : dpi.unscaledY(slider->rect.height());
        return scaled(along - handle, widget);
    }
    case PM_SubMenuOverlap:
        return scaled(2, widget);
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MStyleImpl::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                   const QWidget* widget) const
{
    const DpiInfo dpi = StyleDrawer::dpiOf(widget);
    switch (type) {
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            switch (item->menuItemType) {
            case QStyleOptionMenuItem::Normal:
            case QStyleOptionMenuItem::DefaultItem:
                // Must cover the space MenuDrawer lays out around the text. Across, its margins
                // take 8, the icon 16 and the gap 8, which is 32 of the 34; down, its margins take
                // exactly 10.
                return contentsSize + dpi.scaled(QSize(34, 10));
            case QStyleOptionMenuItem::SubMenu:
                // The extra 16 holds the submenu arrow, 4 wide, and the gap of 8 before it. Larger
                // arrow or gap constants in MenuDrawer need a larger number here, or the text
                // loses room.
                return contentsSize + dpi.scaled(QSize(50, 10));
            default:
                break;
            }
        }
        break;
    case CT_MenuBarItem:
        return contentsSize.grownBy(dpi.scaledMargins(8, 2));
    case CT_Slider:
        // The cast also rejects a null widget. For a real QSlider each dimension is raised to at
        // least the thickness, so 100 by 10 becomes 100 by 21 at scale 1.
        if (qobject_cast<const QSlider*>(widget)) {
            const int thickness = pixelMetric(PM_SliderControlThickness, option, widget);
            return contentsSize.expandedTo(QSize(thickness, thickness));
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int MStyleImpl::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Table_GridLineColor:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            // The view named in the option is preferred, so the colour comes from the palette of
            // the view that owns the grid.
            const QWidget* owner = item->widget ? item->widget : widget;
            // The colour travels as raw ARGB bits. An opaque colour sets the top bit and makes the
            // int negative, so callers must read it back as a QRgb and not test its sign.
            return static_cast<int>(StyleDrawer::paletteOf(owner)->shade1().rgba());
        }
        break;
    // A left click moves the handle straight to the pointer, while a middle click moves it by a
    // page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_Slider_PageSetButtons:
        return Qt::MiddleButton;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon MStyleImpl::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ArrowLeft:
    case SP_ArrowRight:
        return arrowIcon(standardIcon, widget);
    case SP_LineEditClearButton:
        return Glyphs::windowClose().toIcon(StyleDrawer::paletteOf(widget));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

// Renders the glyph once and recolours it for each icon mode and state, so the resulting icon is
// fixed to the palette and DPI in force at the time of the call.
QIcon MStyleImpl::arrowIcon(StandardPixmap standardIcon, const QWidget* widget) const
{
    const DpiInfo dpi = StyleDrawer::dpiOf(widget);
    const MPalette* palette = StyleDrawer::paletteOf(widget);
    const SvgIcon& glyph = standardIcon == SP_ArrowLeft ? Glyphs::arrowLeft() : Glyphs::arrowRight();
    const QImage image = glyph.toImage(QSizeF(32, 32), dpi, Qt::KeepAspectRatio);

    auto makePixmap = [&](QIcon::Mode mode, QIcon::State state) {
        // The order of the tests sets the priority: disabled beats On, and On beats Active, so a
        // checked icon keeps the accent colour under the mouse.
        QColor color = palette->text(1);
        if (mode == QIcon::Disabled)
            color = palette->text(5);
        else if (state == QIcon::On)
            color = palette->accent();
        else if (mode == QIcon::Active)
            color = palette->text(0);
        const QColor background = mode != QIcon::Disabled && state == QIcon::On ? palette->text(5)
                                                                                : QColor(Qt::transparent);
        // The filter works in place, so each pixmap tints its own copy and the shared image keeps
        // its original colours for the next call.
        QImage tinted = image;
        HslFilter(0, 0, 0, color).apply(&tinted);
        // The size is in device pixels and the ratio is set before the painter opens, so the image
        // drawn at the origin covers the pixmap exactly.
        QPixmap pixmap(image.size());
        pixmap.setDevicePixelRatio(image.devicePixelRatio());
        // A new pixmap has undefined contents, so the fill is needed even when the background is
        // transparent.
        pixmap.fill(background);
        QPainter painter(&pixmap);
        painter.drawImage(QPointF(0, 0), tinted);
        return pixmap;
    };

    QIcon icon;
    icon.addPixmap(makePixmap(QIcon::Normal, QIcon::Off), QIcon::Normal, QIcon::Off);
    icon.addPixmap(makePixmap(QIcon::Normal, QIcon::On), QIcon::Normal, QIcon::On);
    icon.addPixmap(makePixmap(QIcon::Active, QIcon::Off), QIcon::Active, QIcon::Off);
    icon.addPixmap(makePixmap(QIcon::Active, QIcon::On), QIcon::Active, QIcon::On);
    // A disabled icon ignores the On state in both colour and background, so one pixmap serves
    // both entries.
    const QPixmap disabled = makePixmap(QIcon::Disabled, QIcon::Off);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace mstyle_impl
