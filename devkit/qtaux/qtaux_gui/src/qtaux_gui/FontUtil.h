#pragma once

#include <QList>

class QFont;
class QPaintDevice;
class QPainter;
class QWidget;

// Font size helpers: scaling by a factor, stepping by sizes at which the
// font's height on screen actually changes, and point/pixel conversions.
// A QFont carries its size either in points or in pixels, never both.
class FontUtil
{
public:
    // Pixel sizes are rounded, point sizes are not.
    static void scaleFontSize(double factor, QFont* font);

    // Grows (positive steps) or shrinks (negative) a point-sized font in
    // half-point increments until its measure (x-height below 144 physical
    // DPI, line height from 144 on) has changed that many times. The device
    // that will show the font chooses the measure; null means the primary
    // screen. Shrinking stops at the smallest positive size.
    static void stepFontSize(int steps, QFont* font, const QPaintDevice* device = nullptr);
    static void stepFontSize(int steps, QWidget* widget);
    static void stepFontSize(int steps, const QList<QWidget*>& widgets);
    static void stepFontSize(int steps, QPainter* painter);

    static double fontSizePointF(const QFont& font);

    // pixels × 72 ÷ dpi.
    static double pixelSizeToPointSize(int pixelSize, double dpi);
    // points ÷ 72 × dpi, rounded.
    static int pointSizeToPixelSize(double pointSize, double dpi);

    // A copy of the primary font whose families are its own followed by the
    // fallback's.
    static QFont withFallbackFamilies(const QFont& primary, const QFont& fallback);

    // Turns a pixel-sized font into a point-sized one at a step boundary.
    static void convertToPointSize(QFont* font);
};
