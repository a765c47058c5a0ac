/*
 * Converts lengths between a 96 DPI design grid and a device's logical DPI, and answers a few
 * related questions about image sizes and font resolution. The overloads for sizes, points,
 * rectangles and margins all come down to scaledX() and scaledY(), or unscaledX() and unscaledY():
 * horizontal values use the horizontal DPI, vertical ones the vertical DPI. The device pixel ratio
 * is carried along and compared, but takes no part in this scaling; a caller that needs device
 * pixels multiplies by it afterwards. The static functions use no instance state.
 */
#include "DpiInfo.h"

#include "prime/StringUtil.h"
#include "prime/ToStringHelper.h"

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

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX)
    , m_logicalDpiY(logicalDpiY)
    , m_devicePixelRatio(devicePixelRatio)
{
}

// The device must not be null, unlike in physicalDpi(). The values are read once, so later changes
// of the device do not reach this object.
DpiInfo::DpiInfo(const QPaintDevice* device)
    : m_logicalDpiX(device->logicalDpiX())
    , m_logicalDpiY(device->logicalDpiY())
    , m_devicePixelRatio(device->devicePixelRatio())
{
}

int DpiInfo::scaledX(int value) const
{
    // Rounds to the nearest integer: at 120 DPI, 5 becomes 6.25 and then 6. At 96 DPI values stay
    // as they are. The double overload keeps the fraction.
    return qRound(value * m_logicalDpiX / 96.0);
}

double DpiInfo::scaledX(double value) const
{
    return value * m_logicalDpiX / 96.0;
}

int DpiInfo::scaledY(int value) const
{
    return qRound(value * m_logicalDpiY / 96.0);
}

double DpiInfo::scaledY(double value) const
{
    return value * m_logicalDpiY / 96.0;
}

QSize DpiInfo::scaled(const QSize& size) const
{
    return QSize(scaledX(size.width()), scaledY(size.height()));
}

QSizeF DpiInfo::scaled(const QSizeF& size) const
{
    return QSizeF(scaledX(size.width()), scaledY(size.height()));
}

QRect DpiInfo::scaled(const QRect& rect) const
{
    // Position and size are rounded separately, so the scaled size does not depend on where the
    // rectangle lies: at 120 DPI a width of 10 is 12.5, rounded to 13, for every x.
    return QRect(scaledX(rect.x()), scaledY(rect.y()), scaledX(rect.width()), scaledY(rect.height()));
}

QRectF DpiInfo::scaled(const QRectF& rect) const
{
    return QRectF(scaledX(rect.x()), scaledY(rect.y()), scaledX(rect.width()), scaledY(rect.height()));
}

QPoint DpiInfo::scaled(const QPoint& point) const
{
    return QPoint(scaledX(point.x()), scaledY(point.y()));
}

QPointF DpiInfo::scaled(const QPointF& point) const
{
    return QPointF(scaledX(point.x()), scaledY(point.y()));
}

QMargins DpiInfo::scaled(const QMargins& margins) const
{
    return scaledMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QMarginsF DpiInfo::scaled(const QMarginsF& margins) const
{
    return scaledMarginsF(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QSize DpiInfo::scaledSize(int side) const
{
    return scaledSize(side, side);
}

QSize DpiInfo::scaledSize(int width, int height) const
{
    return QSize(scaledX(width), scaledY(height));
}

QSizeF DpiInfo::scaledSizeF(double side) const
{
    return scaledSizeF(side, side);
}

QSizeF DpiInfo::scaledSizeF(double width, double height) const
{
    return QSizeF(scaledX(width), scaledY(height));
}

QMargins DpiInfo::scaledMargins(int all) const
{
    return scaledMargins(all, all, all, all);
}

QMargins DpiInfo::scaledMargins(int horizontal, int vertical) const
{
    // Horizontal serves left and right, vertical top and bottom: (4, 2) at 144 DPI gives 6, 3, 6,
    // 3.
    return scaledMargins(horizontal, vertical, horizontal, vertical);
}

QMargins DpiInfo::scaledMargins(int left, int top, int right, int bottom) const
{
    return QMargins(scaledX(left), scaledY(top), scaledX(right), scaledY(bottom));
}

QMarginsF DpiInfo::scaledMarginsF(double all) const
{
    return scaledMarginsF(all, all, all, all);
}

QMarginsF DpiInfo::scaledMarginsF(double horizontal, double vertical) const
{
    return scaledMarginsF(horizontal, vertical, horizontal, vertical);
}

QMarginsF DpiInfo::scaledMarginsF(double left, double top, double right, double bottom) const
{
    return QMarginsF(scaledX(left), scaledY(top), scaledX(right), scaledY(bottom));
}

int DpiInfo::unscaledX(int value) const
{
    // The inverse of scaledX() up to rounding. At 144 DPI, 3 gives exactly 2, but 1 gives 0.67,
    // rounded to 1, which scales back to 2. Use the double overloads where a round trip must hold.
    // The DPI must not be zero.
    return qRound(value * 96.0 / m_logicalDpiX);
}

double DpiInfo::unscaledX(double value) const
{
    return value * 96.0 / m_logicalDpiX;
}

int DpiInfo::unscaledY(int value) const
{
    return qRound(value * 96.0 / m_logicalDpiY);
}

double DpiInfo::unscaledY(double value) const
{
    return value * 96.0 / m_logicalDpiY;
}

QPoint DpiInfo::unscaled(const QPoint& point) const
{
    return QPoint(unscaledX(point.x()), unscaledY(point.y()));
}

QPointF DpiInfo::unscaled(const QPointF& point) const
{
    return QPointF(unscaledX(point.x()), unscaledY(point.y()));
}

QSize DpiInfo::unscaled(const QSize& size) const
{
    return QSize(unscaledX(size.width()), unscaledY(size.height()));
}

QSizeF DpiInfo::unscaled(const QSizeF& size) const
{
    return QSizeF(unscaledX(size.width()), unscaledY(size.height()));
}

QRect DpiInfo::unscaled(const QRect& rect) const
{
    return QRect(unscaledX(rect.x()), unscaledY(rect.y()), unscaledX(rect.width()), unscaledY(rect.height()));
}

QRectF DpiInfo::unscaled(const QRectF& rect) const
{
    return QRectF(unscaledX(rect.x()), unscaledY(rect.y()), unscaledX(rect.width()), unscaledY(rect.height()));
}

QMargins DpiInfo::unscaled(const QMargins& margins) const
{
    return QMargins(unscaledX(margins.left()), unscaledY(margins.top()),
                    unscaledX(margins.right()), unscaledY(margins.bottom()));
}

QMarginsF DpiInfo::unscaled(const QMarginsF& margins) const
{
    return QMarginsF(unscaledX(margins.left()), unscaledY(margins.top()),
                     unscaledX(margins.right()), unscaledY(margins.bottom()));
}

QSize DpiInfo::logicalSize(const QSize& pixelSize, double devicePixelRatio)
{
    // The limits keep the divisor away from zero and from extreme ratios; a ratio of 0 counts as
    // 0.1.
    const double ratio = std::clamp(devicePixelRatio, 0.1, 10.0);
    // The conversion to int drops the fraction: 33 pixels at ratio 2 give 16.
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
    // A given device decides alone, through its horizontal DPI: ratio 2 at 96 DPI gives 192. The
    // cases below apply only without a device.
    if (device)
        return qRound(device->devicePixelRatio() * device->logicalDpiX());
    // Screens are known only once the application object exists, so this test has to come before
    // the screen is asked for.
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
    // The metrics belong to the application's default font at 100 points, so the result follows
    // that font and needs a running GUI application.
    const QFontMetricsF metrics(font);
    const int dpi = int(std::ceil(metrics.height() / font.pointSizeF() * 54));
    // 96 is the lower limit: a height of 200 gives 200 / 100 * 54 = 108, while a height of 120
    // gives 65 and returns 96.
    return std::max(dpi, 96);
}

size_t DpiInfo::hash(size_t seed) const
{
    // Uses the same three fields as operator==, so equal objects have equal hashes; a field added
    // to one must be added to the other.
    return qHash(m_logicalDpiX, seed) + qHash(m_logicalDpiY, seed) + qHash(m_devicePixelRatio, seed);
}

QString DpiInfo::toString() const
{
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QStringLiteral("DpiInfo::toString")));
    helper.add(QStringLiteral("m_logicalDpiX"), qint32(m_logicalDpiX));
    helper.add(QStringLiteral("m_logicalDpiY"), qint32(m_logicalDpiY));
    // Six significant digits are for reading only: two ratios that print alike may still compare
    // unequal.
    helper.add(QStringLiteral("m_devicePixelRatio"), QString::number(m_devicePixelRatio, 'g', 6));
    return helper.toString();
}

bool operator==(const DpiInfo& a, const DpiInfo& b)
{
    // The ratio is compared exactly, without a tolerance.
    return a.m_logicalDpiX == b.m_logicalDpiX && a.m_logicalDpiY == b.m_logicalDpiY
        && a.m_devicePixelRatio == b.m_devicePixelRatio;
}
