/*
 * Converts lengths between 96 DPI units and a device's logical DPI, and works out DPI values and
 * logical image sizes. The scalar functions hold the arithmetic. The overloads for sizes, points,
 * rectangles and margins go through an AxisMap, which sends horizontal values to the X function
 * and vertical ones to the Y function, and the scaledSize and scaledMargins families build such a
 * value first. The stored device pixel ratio takes no part in scaling; it counts only for
 * comparison, hashing and text output.
 */
#include "qtaux_gui/DpiInfo.h"

#include "qtaux_core/prime/Saturating.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/prime/ToStringHelper.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace dpi_info_cpp {

// Maps every coordinate of a geometry value with a horizontal and a vertical
// length function; each coordinate is mapped, and rounded, on its own.
template <typename X, typename Y>
struct AxisMap
{
    X x;
    Y y;

    QSize operator()(const QSize& s) const { return QSize(x(s.width()), y(s.height())); }
    QSizeF operator()(const QSizeF& s) const { return QSizeF(x(s.width()), y(s.height())); }
    QPoint operator()(const QPoint& p) const { return QPoint(x(p.x()), y(p.y())); }
    QPointF operator()(const QPointF& p) const { return QPointF(x(p.x()), y(p.y())); }
    // Position and width are rounded separately, so touching rectangles may not touch afterwards.
    // At 120 DPI x = 1 with width 1 stays 1 and 1, ending at 2, while a neighbour at x = 2 moves
    // to 2.5, rounded to 3.
    QRect operator()(const QRect& r) const { return QRect(x(r.x()), y(r.y()), x(r.width()), y(r.height())); }
    QRectF operator()(const QRectF& r) const { return QRectF(x(r.x()), y(r.y()), x(r.width()), y(r.height())); }
    QMargins operator()(const QMargins& m) const
    {
        return QMargins(x(m.left()), y(m.top()), x(m.right()), y(m.bottom()));
    }
    QMarginsF operator()(const QMarginsF& m) const
    {
        return QMarginsF(x(m.left()), y(m.top()), x(m.right()), y(m.bottom()));
    }
};

template <typename X, typename Y>
AxisMap<X, Y> axisMap(X x, Y y)
{
    return AxisMap<X, Y>{x, y};
}

// The generic lambdas let the coordinate type choose the overload: int values take the rounding
// form, double values the unrounded one. They hold the bare pointer, so the map must not outlive
// the DpiInfo; the callers use it up within one expression.
auto scaling(const DpiInfo* dpi)
{
    return axisMap([dpi](auto v) { return dpi->scaledX(v); }, [dpi](auto v) { return dpi->scaledY(v); });
}

auto unscaling(const DpiInfo* dpi)
{
    return axisMap([dpi](auto v) { return dpi->unscaledX(v); }, [dpi](auto v) { return dpi->unscaledY(v); });
}

} // namespace dpi_info_cpp

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX)
    , m_logicalDpiY(logicalDpiY)
    , m_devicePixelRatio(devicePixelRatio)
{
}

// The values are read once and the device is not kept, so a later change of its DPI needs a new
// DpiInfo.
DpiInfo::DpiInfo(const QPaintDevice* device)
    : m_logicalDpiX(device->logicalDpiX())
    , m_logicalDpiY(device->logicalDpiY())
    , m_devicePixelRatio(device->devicePixelRatio())
{
}

// The integer forms work in double precision and stop at the ends of the int
// range: a length may come from a stored setting.
int DpiInfo::scaledX(int value) const
{
    // The cast comes before the multiplication, because an int product could overflow: 20000000 at
    // 144 DPI passes through 2880000000 before the division brings it to 30000000.
    return Saturating::rounded<int>(double(value) * m_logicalDpiX / 96.0);
}

double DpiInfo::scaledX(double value) const
{
    return value * m_logicalDpiX / 96.0;
}

int DpiInfo::scaledY(int value) const
{
    return Saturating::rounded<int>(double(value) * m_logicalDpiY / 96.0);
}

double DpiInfo::scaledY(double value) const
{
    return value * m_logicalDpiY / 96.0;
}

QSize DpiInfo::scaled(const QSize& size) const
{
    return dpi_info_cpp::scaling(this)(size);
}

QSizeF DpiInfo::scaled(const QSizeF& size) const
{
    return dpi_info_cpp::scaling(this)(size);
}

QRect DpiInfo::scaled(const QRect& rect) const
{
    return dpi_info_cpp::scaling(this)(rect);
}

QRectF DpiInfo::scaled(const QRectF& rect) const
{
    return dpi_info_cpp::scaling(this)(rect);
}

QPoint DpiInfo::scaled(const QPoint& point) const
{
    return dpi_info_cpp::scaling(this)(point);
}

QPointF DpiInfo::scaled(const QPointF& point) const
{
    return dpi_info_cpp::scaling(this)(point);
}

QMargins DpiInfo::scaled(const QMargins& margins) const
{
    return dpi_info_cpp::scaling(this)(margins);
}

QMarginsF DpiInfo::scaled(const QMarginsF& margins) const
{
    return dpi_info_cpp::scaling(this)(margins);
}

// With different X and Y DPIs the square side gives an oblong size, since each direction is scaled
// with its own DPI.
QSize DpiInfo::scaledSize(int side) const
{
    return scaled(QSize(side, side));
}

QSize DpiInfo::scaledSize(int width, int height) const
{
    return scaled(QSize(width, height));
}

QSizeF DpiInfo::scaledSizeF(double side) const
{
    return scaled(QSizeF(side, side));
}

QSizeF DpiInfo::scaledSizeF(double width, double height) const
{
    return scaled(QSizeF(width, height));
}

QMargins DpiInfo::scaledMargins(int all) const
{
    return scaled(QMargins(all, all, all, all));
}

// The horizontal value serves left and right, the vertical one top and bottom.
QMargins DpiInfo::scaledMargins(int horizontal, int vertical) const
{
    return scaled(QMargins(horizontal, vertical, horizontal, vertical));
}

QMargins DpiInfo::scaledMargins(int left, int top, int right, int bottom) const
{
    return scaled(QMargins(left, top, right, bottom));
}

QMarginsF DpiInfo::scaledMarginsF(double all) const
{
    return scaled(QMarginsF(all, all, all, all));
}

QMarginsF DpiInfo::scaledMarginsF(double horizontal, double vertical) const
{
    return scaled(QMarginsF(horizontal, vertical, horizontal, vertical));
}

QMarginsF DpiInfo::scaledMarginsF(double left, double top, double right, double bottom) const
{
    return scaled(QMarginsF(left, top, right, bottom));
}

// Integer rounding means that scaling does not always restore an unscaled length: at 144 DPI, 1
// becomes 0.67, rounded to 1, and scaling that gives 1.5, rounded to 2. Keep the original value
// where an exact return matters.
int DpiInfo::unscaledX(int value) const
{
    return Saturating::rounded<int>(value * 96.0 / m_logicalDpiX);
}

double DpiInfo::unscaledX(double value) const
{
    return value * 96.0 / m_logicalDpiX;
}

int DpiInfo::unscaledY(int value) const
{
    return Saturating::rounded<int>(value * 96.0 / m_logicalDpiY);
}

double DpiInfo::unscaledY(double value) const
{
    return value * 96.0 / m_logicalDpiY;
}

QPoint DpiInfo::unscaled(const QPoint& point) const
{
    return dpi_info_cpp::unscaling(this)(point);
}

QPointF DpiInfo::unscaled(const QPointF& point) const
{
    return dpi_info_cpp::unscaling(this)(point);
}

QSize DpiInfo::unscaled(const QSize& size) const
{
    return dpi_info_cpp::unscaling(this)(size);
}

QSizeF DpiInfo::unscaled(const QSizeF& size) const
{
    return dpi_info_cpp::unscaling(this)(size);
}

QRect DpiInfo::unscaled(const QRect& rect) const
{
    return dpi_info_cpp::unscaling(this)(rect);
}

QRectF DpiInfo::unscaled(const QRectF& rect) const
{
    return dpi_info_cpp::unscaling(this)(rect);
}

QMargins DpiInfo::unscaled(const QMargins& margins) const
{
    return dpi_info_cpp::unscaling(this)(margins);
}

QMarginsF DpiInfo::unscaled(const QMarginsF& margins) const
{
    return dpi_info_cpp::unscaling(this)(margins);
}

QSize DpiInfo::logicalSize(const QSize& pixelSize, double devicePixelRatio)
{
    const double ratio = std::clamp(devicePixelRatio, 0.1, 10.0);
    // The conversion to int cuts towards zero: 33 pixels at ratio 2 give 16, not 17.
    return QSize(int(pixelSize.width() / ratio), int(pixelSize.height() / ratio));
}

QSize DpiInfo::logicalSize(const QImage& image)
{
    return logicalSize(image.size(), image.devicePixelRatio());
}

QSize DpiInfo::logicalSize(const QPixmap& pixmap)
{
    return logicalSize(pixmap.size(), pixmap.devicePixelRatio());
}

int DpiInfo::physicalDpi(const QPaintDevice* device)
{
    // A device counts with its X DPI alone, whereas the screen value further down is Qt's average
    // of both directions. A ratio of 2 at 96 DPI gives 192.
    if (device)
        return qRound(device->devicePixelRatio() * device->logicalDpiX());
    // This test has to come before the screen query, which needs the application object.
    if (QCoreApplication::startingUp())
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return qRound(screen->devicePixelRatio() * screen->logicalDotsPerInch());
}

int DpiInfo::estimatedFontDpi()
{
    QFont font;
    font.setPointSize(100);
    const QFontMetricsF metrics(font);
    // The font is a local copy of the default one, so its 100 points affect nothing else. A line
    // height of 200 gives 200 / 100 * 54 = 108; a height of 150 gives 81, which the lower limit
    // raises to 96.
    const int dpi = int(std::ceil(metrics.height() / font.pointSizeF() * 54));
    return std::max(dpi, 96);
}

size_t DpiInfo::hash(size_t seed) const
{
    // The sum ignores order, so 96 by 120 and 120 by 96 share a hash at the same ratio; operator==
    // tells them apart.
    return qHash(m_logicalDpiX, seed) + qHash(m_logicalDpiY, seed) + qHash(m_devicePixelRatio, seed);
}

QString DpiInfo::toString() const
{
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QStringLiteral("DpiInfo::toString")));
    helper.add(QStringLiteral("m_logicalDpiX"), qint32(m_logicalDpiX));
    helper.add(QStringLiteral("m_logicalDpiY"), qint32(m_logicalDpiY));
    // Six significant digits are for reading only: two ratios that differ further on print alike
    // but compare as different.
    helper.add(QStringLiteral("m_devicePixelRatio"), QString::number(m_devicePixelRatio, 'g', 6));
    return helper.toString();
}

bool operator==(const DpiInfo& a, const DpiInfo& b)
{
    // The ratio is compared exactly. A tolerance would let equal objects have different hashes,
    // which breaks lookups in hash containers.
    return a.m_logicalDpiX == b.m_logicalDpiX && a.m_logicalDpiY == b.m_logicalDpiY
        && a.m_devicePixelRatio == b.m_devicePixelRatio;
}
