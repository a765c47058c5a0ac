/*
 * Paints an icon from a cached image that is rendered only when it is next needed. Changed
 * settings, palette changes and enabling or disabling empty the cache and ask for a repaint; a
 * resize just empties it. The next paint then goes through image(), which renders at device
 * resolution, tints, applies the disabled look and stores the result.
 */
#include "qtaux_widgets_base/common/SvgIconWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/ImageUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

SvgIconWidget::SvgIconWidget(QWidget* parent)
    : SvgIconWidget(SvgIcon(), parent)
{
}

SvgIconWidget::SvgIconWidget(const SvgIcon& icon, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
{
    // The tint is baked into the cached image, so a repaint alone would still show the old
    // palette's colour.
    connect(MPalette::fromObject(this), &MPalette::changed, this, &SvgIconWidget::dropCache);
}

void SvgIconWidget::dropCache()
{
    m_imageCache = QImage();
    update();
}

void SvgIconWidget::setIcon(const SvgIcon& icon)
{
    // An unchanged value keeps the cache and causes no repaint; the other setters do the same.
    if (icon == m_icon)
        return;
    m_icon = icon;
    dropCache();
}

void SvgIconWidget::setIconSize(const QSize& size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    dropCache();
    // The size hint is computed from the icon size, so layouts have to ask for it again.
    updateGeometry();
}

void SvgIconWidget::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    dropCache();
}

void SvgIconWidget::setTextContrastLevel(int level)
{
    if (level == m_textContrastLevel)
        return;
    m_textContrastLevel = level;
    dropCache();
}

void SvgIconWidget::setColorize(bool on)
{
    if (on == m_colorize)
        return;
    m_colorize = on;
    dropCache();
}

void SvgIconWidget::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == m_aspectRatioMode)
        return;
    m_aspectRatioMode = mode;
    dropCache();
}

QSize SvgIconWidget::sizeHint() const
{
    return DpiInfo(this).scaled(m_iconSize);
}

QSize SvgIconWidget::minimumSizeHint() const
{
    return sizeHint();
}

QImage SvgIconWidget::image()
{
    if (m_icon.isNull())
        return QImage();
    if (!m_imageCache.isNull())
        return m_imageCache;
    const double ratio = devicePixelRatioF();
    const QSize logical = contentsRect().size();
    // Rendered in device pixels to stay sharp: a 16x16 area at ratio 1.5 gives 24x24.
    const QSize pixels(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
    QImage image = m_icon.toImage(pixels, m_aspectRatioMode);
    // Makes the painter count those 24 pixels as 16 logical units; without it the icon would be
    // drawn 1.5 times too large.
    image.setDevicePixelRatio(ratio);
    if (m_colorize) {
        const QColor color = m_color.isValid() ? m_color : MPalette::fromObject(this)->text(m_textContrastLevel);
        HslFilter(0, 0, 0, color).apply(&image);
    }
    // Comes after the tint, so that the disabled look also changes a coloured icon.
    if (!isEnabled()) {
        HslFilter(0, -100, 50).apply(&image);
        image = ImageUtil::withOpacity(image, 0.4);
    }
    m_imageCache = image;
    return m_imageCache;
}

void SvgIconWidget::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    const QImage drawn = image();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), drawn);
}

void SvgIconWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No update() is needed here, as Qt repaints a resized widget itself.
    m_imageCache = QImage();
}

void SvgIconWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        dropCache();
}
