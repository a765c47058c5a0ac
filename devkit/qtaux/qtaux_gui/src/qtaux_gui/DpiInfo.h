#pragma once

#include <QMetaType>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPaintDevice;
class QPixmap;

// The logical DPI of a screen or paint device in both directions and its
// device pixel ratio. Every length in layout and paint code is written for
// 96 DPI; scaled() turns it into a length for the device (horizontal values
// with the X DPI, vertical ones with the Y DPI) and unscaled() back. Integer
// forms work in double precision and round to the nearest integer, halves
// away from zero; a result beyond the int range stops at its end.
class DpiInfo
{
public:
    DpiInfo() = default;
    // The DPIs have to be positive.
    DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);
    // The device's logical DPIs and device pixel ratio; not null.
    explicit DpiInfo(const QPaintDevice* device);

    int logicalDpiX() const { return m_logicalDpiX; }
    int logicalDpiY() const { return m_logicalDpiY; }
    double devicePixelRatio() const { return m_devicePixelRatio; }

    int scaledX(int value) const;
    double scaledX(double value) const;
    int scaledY(int value) const;
    double scaledY(double value) const;
    QSize scaled(const QSize& size) const;
    QSizeF scaled(const QSizeF& size) const;
    QRect scaled(const QRect& rect) const;
    QRectF scaled(const QRectF& rect) const;
    QPoint scaled(const QPoint& point) const;
    QPointF scaled(const QPointF& point) const;
    QMargins scaled(const QMargins& margins) const;
    QMarginsF scaled(const QMarginsF& margins) const;
    QSize scaledSize(int side) const;
    QSize scaledSize(int width, int height) const;
    QSizeF scaledSizeF(double side) const;
    QSizeF scaledSizeF(double width, double height) const;
    QMargins scaledMargins(int all) const;
    QMargins scaledMargins(int horizontal, int vertical) const;
    QMargins scaledMargins(int left, int top, int right, int bottom) const;
    QMarginsF scaledMarginsF(double all) const;
    QMarginsF scaledMarginsF(double horizontal, double vertical) const;
    QMarginsF scaledMarginsF(double left, double top, double right, double bottom) const;

    int unscaledX(int value) const;
    double unscaledX(double value) const;
    int unscaledY(int value) const;
    double unscaledY(double value) const;
    QPoint unscaled(const QPoint& point) const;
    QPointF unscaled(const QPointF& point) const;
    QSize unscaled(const QSize& size) const;
    QSizeF unscaled(const QSizeF& size) const;
    QRect unscaled(const QRect& rect) const;
    QRectF unscaled(const QRectF& rect) const;
    QMargins unscaled(const QMargins& margins) const;
    QMarginsF unscaled(const QMarginsF& margins) const;

    // The image's size in logical pixels: divided by its device pixel ratio
    // (limited to 0.1..10), fractions cut off.
    static QSize logicalSize(const QImage& image);
    static QSize logicalSize(const QPixmap& pixmap);
    // Dots per inch in device pixels: of the device, else of the primary
    // screen; 96 before the application exists or without a screen.
    static int physicalDpi(const QPaintDevice* device);
    // At least 96: the DPI that the default font's height suggests.
    static int estimatedFontDpi();

    size_t hash(size_t seed) const;
    QString toString() const;

    friend bool operator==(const DpiInfo& a, const DpiInfo& b);
    friend bool operator!=(const DpiInfo& a, const DpiInfo& b) { return !(a == b); }

private:
    static QSize logicalSize(const QSize& pixelSize, double devicePixelRatio);

    int m_logicalDpiX = 96;
    int m_logicalDpiY = 96;
    double m_devicePixelRatio = 1.0;
};

inline size_t qHash(const DpiInfo& dpi, size_t seed = 0)
{
    return dpi.hash(seed);
}

Q_DECLARE_METATYPE(DpiInfo)
