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
    QByteArray data;
    QSizeF logicalSize;
    int logicalDpiX;
    int logicalDpiY;
    double devicePixelRatio;
    HslFilter greyscaleTint;
    HslFilter tint;

    bool operator==(const TintedIconKey& other) const = default;
};

size_t qHash(const TintedIconKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.data, key.logicalSize.width(), key.logicalSize.height(), key.logicalDpiX,
                      key.logicalDpiY, key.devicePixelRatio, key.greyscaleTint, key.tint);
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

} // namespace m_button_drawer_cpp

MButtonDrawer::MButtonDrawer(const MButton* button)
    : m_button(button)
{
}

QImage MButtonDrawer::iconImage() const
{
    const SvgIcon& icon = m_button->svgIcon();
    if (icon.isNull())
        return QImage();
    using m_button_drawer_cpp::TintedIconKey;
    using m_button_drawer_cpp::tintedIcons;
    const MButtonStyleBase* style = m_button->buttonStyle();
    const DpiInfo dpi(m_button);
    const QColor iconColor = style->iconColor(m_button);
    const TintedIconKey key{icon.data(),
                            QSizeF(style->iconSize()),
                            dpi.logicalDpiX(),
                            dpi.logicalDpiY(),
                            dpi.devicePixelRatio(),
                            HslFilter(0, 0, 0, style->textColor(m_button)),
                            iconColor.isValid() ? HslFilter(0, 0, 0, iconColor) : HslFilter()};
    if (const QImage* tinted = tintedIcons().object(key))
        return *tinted;
    QImage image = icon.toImage(key.logicalSize, dpi, Qt::IgnoreAspectRatio);
    if (image.isGrayscale())
        key.greyscaleTint.apply(&image);
    if (!key.tint.isNull())
        key.tint.apply(&image);
    tintedIcons().insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

QImage MButtonDrawer::textImage() const
{
    if (!m_button->isTextVisible() || m_button->text().isEmpty())
        return QImage();
    const MButtonStyleBase* style = m_button->buttonStyle();
    return ImageUtil::textToImage(m_button->text(), style->font(m_button),
                                  style->textColor(m_button), m_button->devicePixelRatioF());
}

QImage MButtonDrawer::contentImage() const
{
    QImage iconImage = this->iconImage();
    QImage textImage = this->textImage();
    if (iconImage.isNull())
        return textImage;
    if (textImage.isNull())
        return iconImage;
    OC_ASSERT(!iconImage.isNull() && !textImage.isNull());
    iconImage.setDevicePixelRatio(1);
    textImage.setDevicePixelRatio(1);
    const double ratio = m_button->devicePixelRatioF();
    const QFontMetrics metrics(m_button->font());
    QSize size;
    QPoint iconPosition;
    QPoint textPosition;
    if (m_button->buttonStyle()->iconAboveText()) {
        const int gap = int(metrics.xHeight() * ratio / 2);
        size = QSize(std::max(iconImage.width(), textImage.width()), iconImage.height() + gap + textImage.height());
        iconPosition = QPoint((size.width() - iconImage.width()) / 2, 0);
        textPosition = QPoint((size.width() - textImage.width()) / 2, iconImage.height() + gap);
    } else {
        const int gap = int(metrics.averageCharWidth() * ratio);
        size = QSize(iconImage.width() + gap + textImage.width(), std::max(iconImage.height(), textImage.height()));
        iconPosition = QPoint(0, 0);
        textPosition = QPoint(iconImage.width() + gap, 0);
    }
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(iconPosition, iconImage);
        painter.drawImage(textPosition, textImage);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

QImage MButtonDrawer::image() const
{
    const MButtonStyleBase* style = m_button->buttonStyle();
    QImage content = contentImage();
    content.setDevicePixelRatio(1);
    const double contentWidth = content.isNull() ? 0 : content.width();
    const double contentHeight = content.isNull() ? 0 : content.height();

    const DpiInfo dpi(m_button);
    const double ratio = dpi.devicePixelRatio();
    const double frameWidth = dpi.scaledX(style->frameWidth()) * ratio;
    const QMarginsF margins = dpi.scaled(QMarginsF(style->contentMargins())) * ratio;
    const double width = contentWidth + margins.left() + margins.right() + 2 * frameWidth;
    const double height = contentHeight + margins.top() + margins.bottom() + 2 * frameWidth;
    const double maxRadius = (std::min(width, height) - frameWidth) / 2;
    const double radius = std::clamp(dpi.scaledX(style->cornerRadius()) * ratio, 0.0, std::max(0.0, maxRadius));

    QImage result(qCeil(width), qCeil(height), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        if (frameWidth > 0.1) {
            const bool hasFocus = m_button->hasFocus();
            const QColor color = hasFocus ? m_button->palette().color(QPalette::Highlight) : style->frameColor(m_button);
            const double penWidth = hasFocus ? std::max(frameWidth, 2 * ratio) : frameWidth;
            painter.setPen(QPen(QBrush(color), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(style->backgroundColor(m_button));
        painter.drawRoundedRect(QRectF(frameWidth / 2, frameWidth / 2, width - frameWidth, height - frameWidth), radius,
                                radius, Qt::AbsoluteSize);
        if (!content.isNull())
            painter.drawImage(QPointF(frameWidth + margins.left(), frameWidth + margins.top()), content);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}
