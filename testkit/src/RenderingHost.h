#pragma once

#include "Screenshots.h"

#include "qtaux_gui/MPalette.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QTest>
#include <QWidget>

// What the rendering tests share: the program's light and dark palettes at
// the neutral base colour, and the pictures they leave in build/screenshots
// for a person to look at (ProgramStyle.h adds the program's style). Header
// only; users link qtaux_gui.
namespace rendering {

// The rows "light" and "dark" of a bool column "dark", for a _data() function.
inline void addPaletteRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

inline void buildPalette(MPalette* palette, bool dark)
{
    if (dark)
        palette->buildDark(QColor(0x80, 0x80, 0x80));
    else
        palette->buildLight(QColor(0x80, 0x80, 0x80));
}

// Lets the palette govern the window and paint it; the palette must outlive
// the widgets that draw with it.
inline void paintWithPalette(MPalette* palette, QWidget* window)
{
    MPalette::attach(palette, window);
    window->setPalette(palette->qPalette());
}

// The same, with the window's background filled in the palette's colour.
inline void fillWithPalette(MPalette* palette, QWidget* window)
{
    paintWithPalette(palette, window);
    window->setAutoFillBackground(true);
}

// <name>_dark or <name>_light.
inline QString paletteName(const QString& name, bool dark)
{
    return name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
}

// Writes the picture as <name>_dark.png or <name>_light.png into the
// screenshots folder; false when that did not work.
inline bool saveScreenshot(const QImage& image, const QString& name, bool dark)
{
    return !image.isNull() && image.save(Screenshots::pngPath(paletteName(name, dark)));
}

inline bool saveScreenshot(QWidget* widget, const QString& name, bool dark)
{
    return saveScreenshot(widget->grab().toImage(), name, dark);
}

// The colour most pixels of the area have: in a picture of a view, its
// background. The whole picture without an area.
inline QColor commonestColour(const QImage& image, const QRect& area = QRect())
{
    const QRect inside = area.isNull() ? image.rect() : area & image.rect();
    QHash<QRgb, int> counts;
    QRgb commonest = 0;
    int most = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int count = ++counts[image.pixel(x, y)];
            if (count > most) {
                most = count;
                commonest = image.pixel(x, y);
            }
        }
    }
    return QColor::fromRgba(commonest);
}

// Whether a colour belongs to the dark palette's tones rather than the light
// one's.
inline bool isDark(const QColor& colour)
{
    return colour.lightness() < 128;
}

} // namespace rendering

// A top-level widget governed and painted by a palette of its own in the
// program's light or dark form, for a view to be drawn in.
class RenderingHost
{
public:
    explicit RenderingHost(bool dark)
    {
        rendering::buildPalette(&m_palette, dark);
        rendering::paintWithPalette(&m_palette, &m_window);
    }

    MPalette* palette() { return &m_palette; }
    QWidget* window() { return &m_window; }

    // Shows the window at that size; true once it is exposed.
    bool show(const QSize& size)
    {
        m_window.resize(size);
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }

private:
    MPalette m_palette; // before the window: it outlives what draws with it
    QWidget m_window;
};
