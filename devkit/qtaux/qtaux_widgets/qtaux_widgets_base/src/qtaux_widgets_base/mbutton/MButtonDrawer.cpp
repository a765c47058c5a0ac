#include "qtaux_widgets_base/mbutton/MButtonDrawer.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/ImageUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

MButtonDrawer::MButtonDrawer(const MButton* button)
    : m_button(button)
{
}

QImage MButtonDrawer::iconImage() const
{
    const SvgIcon& icon = m_button->svgIcon();
    if (icon.isNull())
        return QImage();
    const MButtonStyleBase* style = m_button->buttonStyle();
    QImage image = icon.toImage(QSizeF(style->iconSize()), DpiInfo(m_button), Qt::IgnoreAspectRatio);
    if (image.isGrayscale())
        HslFilter(0, 0, 0, style->textColor(m_button)).apply(&image);
    const QColor iconColor = style->iconColor(m_button);
    if (iconColor.isValid())
        HslFilter(0, 0, 0, iconColor).apply(&image);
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
