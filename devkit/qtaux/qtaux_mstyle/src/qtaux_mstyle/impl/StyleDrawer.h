#pragma once

#include "qtaux_mstyle/impl/StyleDrawerDuty.h"

#include <QColor>
#include <QImage>

class DpiInfo;
class MPalette;
class QPainter;
class QStyleOption;
class QStyleOptionComplex;
class QWidget;
class SvgIcon;

namespace mstyle_impl {

// One element drawer of the style: paints the elements of its duty and is
// called only for those (the style walks its drawers and takes the first
// whose duty holds the element). The painter comes saved and antialiased.
class StyleDrawer
{
public:
    explicit StyleDrawer(QStyle* baseStyle);
    virtual ~StyleDrawer();
    StyleDrawer(const StyleDrawer&) = delete;
    StyleDrawer& operator=(const StyleDrawer&) = delete;

    virtual void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const;
    virtual void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const;
    virtual void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const;

    const StyleDrawerDuty& duty() const { return m_duty; }

    // The palette and DPI a widget is painted with: the defaults without one.
    static MPalette* paletteOf(const QWidget* widget);
    static DpiInfo dpiOf(const QWidget* widget);
    // The drawing rendered at pixelSize with every pixel recoloured to the
    // colour (alpha kept), carrying the device pixel ratio.
    static QImage tintedImage(const SvgIcon& icon, const QSize& pixelSize, double devicePixelRatio,
                              const QColor& color);

    // The fill of an input control: the palette's Base, of the Disabled group
    // when the control is disabled.
    static QColor baseFill(const MPalette* palette, bool enabled);
    // Sets the painter's viewport to a rectangle of the painter's logical
    // coordinates, so that the frame helpers outline that rectangle.
    static void setViewport(QPainter* painter, const QRect& rect);

protected:
    // The wrapped platform style, for elements handed back to it.
    QStyle* baseStyle() const { return m_baseStyle; }
    // The installed program style, for requests that must pass through it.
    const QStyle* proxy() const;

    QStyle* m_baseStyle;
    StyleDrawerDuty m_duty;
};

} // namespace mstyle_impl
