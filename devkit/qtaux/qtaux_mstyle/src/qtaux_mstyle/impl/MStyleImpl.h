#pragma once

#include "qtaux_mstyle/MStyle.h"

#include <QList>

class QSlider;

namespace mstyle_impl {

class StyleDrawer;

// The style's implementation: a registry of element drawers (the first whose
// duty holds an element paints it; the base style paints the rest), and the
// metrics, hints, sizes and rectangles of menus, sliders, scroll bars and
// tabs.
class MStyleImpl : public MStyle
{
    Q_OBJECT

public:
    explicit MStyleImpl(QStyle* baseStyle);
    ~MStyleImpl() override;

    void polish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& pos, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The drawer that paints an element, or null when the base style does.
    const StyleDrawer* drawerForComplexControl(ComplexControl control) const;
    const StyleDrawer* drawerForControl(ControlElement element) const;
    const StyleDrawer* drawerForPrimitive(PrimitiveElement element) const;
    const QList<StyleDrawer*>& drawers() const { return m_drawers; }

private:
    static QList<StyleDrawer*> createDrawers(QStyle* baseStyle);

    void drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const;
    QIcon arrowIcon(StandardPixmap standardIcon, const QWidget* widget) const;
    QRect sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                               const QWidget* widget) const;
    // The handle's length along a slider: the control thickness, or a short
    // handle when the slider shows tick marks (7 mini, else 9), unscaled.
    static int tickedHandleLength(const QWidget* widget);
    static int scaled(int value, const QWidget* widget);

    QList<StyleDrawer*> m_drawers;
};

} // namespace mstyle_impl
