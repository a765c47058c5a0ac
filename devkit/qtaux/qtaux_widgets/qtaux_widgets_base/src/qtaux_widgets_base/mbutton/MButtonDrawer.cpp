/*
 * Composes a button's picture in two stages: lookOf() reads the button and its style into a Look,
 * then the free functions draw from that value alone. The icon is rendered and tinted, joined with
 * the text, and placed on the framed background. Since nothing but the Look enters the drawing,
 * equal looks can share one image, and two size-bounded caches hold tinted icons and finished
 * images. Anything new that affects the drawing must therefore become a field of Look, or buttons
 * would get each other's images.
 */
#include "qtaux_widgets_base/mbutton/MButtonDrawer.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/ImageUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QCache>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace m_button_drawer_cpp {

// One icon drawn at one size for one device, tinted as a look asks.
struct TintedIconKey
{
    SvgIcon icon;
    QSizeF logicalSize;
    int logicalDpiX;
    int logicalDpiY;
    double devicePixelRatio;
    // Applied only if the rendered icon turns out greyscale, but always part of the key: a
    // coloured icon is cached once per text colour.
    HslFilter greyscaleTint;
    // Null when the style gives no valid icon colour; otherwise applied last, to coloured icons
    // too.
    HslFilter tint;

    bool operator==(const TintedIconKey& other) const = default;
};

size_t qHash(const TintedIconKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.icon.data(), key.logicalSize.width(), key.logicalSize.height(), key.logicalDpiX,
                      key.logicalDpiY, key.devicePixelRatio, key.greyscaleTint, key.tint);
}

// Everything a button's image is composed from, read from the button and its
// style in one go: two buttons of equal looks have equal images.
struct Look
{
    TintedIconKey icon;
    QString text;
    QFont textFont;
    QColor textColor;
    double textPixelRatio = 1;
    QFont buttonFont;
    bool iconAboveText = false;
    double frameWidth = 0;
    QMargins contentMargins;
    double cornerRadius = 0;
    bool hasFocus = false;
    QColor frameColor;
    QColor backgroundColor;

    bool operator==(const Look& other) const = default;
};

// Fonts, margins and radius are left out: looks differing only there share a hash and are told
// apart by operator==. A field added here must also take part in the comparison, so that equal
// looks keep equal hashes.
size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.icon, look.text, look.textColor.rgba(), look.frameWidth, look.hasFocus,
                      look.frameColor.rgba(), look.backgroundColor.rgba());
}

Look lookOf(const MButton* button)
{
    const MButtonStyleBase* style = button->buttonStyle();
    const DpiInfo dpi(button);
    Look look;
    look.textColor = style->textColor(button);
    const SvgIcon& icon = button->svgIcon();
    if (!icon.isNull()) {
        const QColor iconColor = style->iconColor(button);
        look.icon = TintedIconKey{icon,
                                  QSizeF(style->iconSize()),
                                  dpi.logicalDpiX(),
                                  dpi.logicalDpiY(),
                                  dpi.devicePixelRatio(),
                                  HslFilter(0, 0, 0, look.textColor),
                                  iconColor.isValid() ? HslFilter(0, 0, 0, iconColor) : HslFilter()};
    } else {
        // The DPI values are needed without an icon too: composedImage() scales frame, margins and
        // radius by them.
        look.icon = TintedIconKey{SvgIcon(), QSizeF(), dpi.logicalDpiX(), dpi.logicalDpiY(),
                                  dpi.devicePixelRatio(), HslFilter(), HslFilter()};
    }
    // Text that is not shown stays out of the look, so buttons differing only in hidden text share
    // an image.
    if (button->isTextVisible() && !button->text().isEmpty()) {
        look.text = button->text();
        look.textFont = style->font(button);
    }
    look.textPixelRatio = button->devicePixelRatioF();
    look.buttonFont = button->font();
    look.iconAboveText = style->iconAboveText();
    look.frameWidth = style->frameWidth();
    look.contentMargins = style->contentMargins();
    look.cornerRadius = style->cornerRadius();
    look.hasFocus = button->hasFocus();
    look.frameColor = look.hasFocus ? button->palette().color(QPalette::Highlight) : style->frameColor(button);
    look.backgroundColor = style->backgroundColor(button);
    return look;
}

// The tinted icons composed lately: the many buttons of one look (every
// room's tool bar shows the same ones) tint each icon once. Bounded by the
// images' size; GUI thread only, as buttons are.
QCache<TintedIconKey, QImage>& tintedIcons()
{
    // Kilobytes of image data kept.
    static QCache<TintedIconKey, QImage> images(2 * 1024);
    return images;
}

// The button images composed lately, by look, for the same reason.
QCache<Look, QImage>& composedImages()
{
    // Kilobytes of image data kept.
    static QCache<Look, QImage> images(4 * 1024);
    return images;
}

QImage iconImage(const Look& look)
{
    const TintedIconKey& key = look.icon;
    if (key.icon.isNull())
        return QImage();
    // Returned as a copy, because the cache owns its entry and may delete it at a later insert.
    if (const QImage* tinted = tintedIcons().object(key))
        return *tinted;
    const DpiInfo dpi(key.logicalDpiX, key.logicalDpiY, key.devicePixelRatio);
    QImage image = key.icon.toImage(key.logicalSize, dpi, Qt::IgnoreAspectRatio);
    if (image.isGrayscale())
        key.greyscaleTint.apply(&image);
    if (!key.tint.isNull())
        key.tint.apply(&image);
    // The cost is in kilobytes and at least 1, so tiny images count as well: at four bytes a
    // pixel, 16 × 16 costs 1 and 24 × 24 costs 2. The cache may drop an entry at once, so the
    // local image is returned, not the inserted one.
    tintedIcons().insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

QImage textImage(const Look& look)
{
    if (look.text.isEmpty())
        return QImage();
    return ImageUtil::textToImage(look.text, look.textFont, look.textColor, look.textPixelRatio);
}

QImage contentImage(const Look& look)
{
    QImage iconImage = m_button_drawer_cpp::iconImage(look);
    QImage textImage = m_button_drawer_cpp::textImage(look);
    if (iconImage.isNull())
        return textImage;
    if (textImage.isNull())
        return iconImage;
    OC_ASSERT(!iconImage.isNull() && !textImage.isNull());
    // From here on the layout is in device pixels; with their own ratios the images would be drawn
    // shrunk on the canvas.
    iconImage.setDevicePixelRatio(1);
    textImage.setDevicePixelRatio(1);
    const double ratio = look.textPixelRatio;
    const QFontMetrics metrics(look.buttonFont);
    QSize size;
    QPoint iconPosition;
    QPoint textPosition;
    if (look.iconAboveText) {
        // Half the height of an x: 8 units at ratio 1.5 give a gap of 6 pixels. The narrower image
        // is centred over or under the wider one.
        const int gap = int(metrics.xHeight() * ratio / 2);
        size = QSize(std::max(iconImage.width(), textImage.width()), iconImage.height() + gap + textImage.height());
        iconPosition = QPoint((size.width() - iconImage.width()) / 2, 0);
        textPosition = QPoint((size.width() - textImage.width()) / 2, iconImage.height() + gap);
    } else {
        // About one character: 7 units at ratio 1.5 give 10 pixels. A 24 × 24 icon and a 60 × 22
        // text then make 94 × 24, both starting at the top edge.
        const int gap = int(metrics.averageCharWidth() * ratio);
        size = QSize(iconImage.width() + gap + textImage.width(), std::max(iconImage.height(), textImage.height()));
        iconPosition = QPoint(0, 0);
        textPosition = QPoint(iconImage.width() + gap, 0);
    }
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(iconPosition, iconImage);
        painter.drawImage(textPosition, textImage);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

// Works in device pixels throughout. With the base style at ratio 1.5, and no further DPI scaling,
// the frame is 1 pixel and the margins are 18 and 9: content of 94 × 24 gives 94 + 36 + 2 = 132 by
// 24 + 18 + 2 = 44.
QImage composedImage(const Look& look)
{
    QImage content = contentImage(look);
    content.setDevicePixelRatio(1);
    const double contentWidth = content.isNull() ? 0 : content.width();
    const double contentHeight = content.isNull() ? 0 : content.height();

    const DpiInfo dpi(look.icon.logicalDpiX, look.icon.logicalDpiY, look.icon.devicePixelRatio);
    const double ratio = dpi.devicePixelRatio();
    const double frameWidth = dpi.scaledX(look.frameWidth) * ratio;
    const QMarginsF margins = dpi.scaled(QMarginsF(look.contentMargins)) * ratio;
    const double width = contentWidth + margins.left() + margins.right() + 2 * frameWidth;
    const double height = contentHeight + margins.top() + margins.bottom() + 2 * frameWidth;
    const double maxRadius = (std::min(width, height) - frameWidth) / 2;
    // A radius too large for the button is cut to half its shorter side, less the frame, so a
    // style can ask for round ends with a big number. The inner max keeps the upper bound from
    // dropping below 0, which std::clamp does not allow.
    const double radius = std::clamp(dpi.scaledX(look.cornerRadius) * ratio, 0.0, std::max(0.0, maxRadius));

    QImage result(qCeil(width), qCeil(height), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        if (frameWidth > 0.1) {
            // Focus thickens the line to at least two units but not the layout, so the button
            // keeps its size; the outer part of the thicker line falls outside the image. A style
            // without a frame shows no focus line.
            const double penWidth = look.hasFocus ? std::max(frameWidth, 2 * ratio) : frameWidth;
            painter.setPen(QPen(QBrush(look.frameColor), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(look.backgroundColor);
        // A pen is centred on its path, so the rectangle is inset by half the frame to keep the
        // normal line inside the image.
        painter.drawRoundedRect(QRectF(frameWidth / 2, frameWidth / 2, width - frameWidth, height - frameWidth), radius,
                                radius, Qt::AbsoluteSize);
        if (!content.isNull())
            painter.drawImage(QPointF(frameWidth + margins.left(), frameWidth + margins.top()), content);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

} // namespace m_button_drawer_cpp

MButtonDrawer::MButtonDrawer(const MButton* button)
    : m_button(button)
{
}

QImage MButtonDrawer::iconImage() const
{
    return m_button_drawer_cpp::iconImage(m_button_drawer_cpp::lookOf(m_button));
}

QImage MButtonDrawer::textImage() const
{
    return m_button_drawer_cpp::textImage(m_button_drawer_cpp::lookOf(m_button));
}

// Composed anew on each call; only the icon within it comes from a cache.
QImage MButtonDrawer::contentImage() const
{
    return m_button_drawer_cpp::contentImage(m_button_drawer_cpp::lookOf(m_button));
}

QImage MButtonDrawer::image() const
{
    using m_button_drawer_cpp::composedImages;
    const m_button_drawer_cpp::Look look = m_button_drawer_cpp::lookOf(m_button);
    // The copy shares its pixels with the cached image, so many buttons of one look hold the data
    // once.
    if (const QImage* composed = composedImages().object(look))
        return *composed;
    const QImage image = m_button_drawer_cpp::composedImage(look);
    composedImages().insert(look, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}
