/*
 * Paints a picture centred in the widget and keeps the scaled copy between paints, so smooth
 * scaling runs again only when the needed pixel size changes.
 */
#include "text_message_pane/impl/ImageViewWidget.h"

#include <QPainter>

namespace text_message_pane_impl {

ImageViewWidget::ImageViewWidget(const QImage& image, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
{
}

QSize ImageViewWidget::sizeHint() const
{
    // A picture of 400x200 pixels on a screen with ratio 2 asks for 200x100.
    return (QSizeF(m_image.size()) / devicePixelRatioF()).toSize();
}

QSize ImageViewWidget::minimumSizeHint() const
{
    return sizeHint();
}

void ImageViewWidget::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    const QSize available = size();
    const QSize imageSize = m_image.size();
    const QSize target = (available.width() < imageSize.width() || available.height() < imageSize.height())
        ? imageSize.scaled(available, Qt::KeepAspectRatio)
        : imageSize;
    const qreal ratio = devicePixelRatioF();
    const QSize pixelSize = (QSizeF(target) * ratio).toSize();
    if (m_scaledImage.size() != pixelSize) {
        if (m_image.size() == pixelSize) {
            m_scaledImage = m_image;
        } else {
            // The target already has the right proportions. Scaling to exactly pixelSize makes the
            // size test above succeed on the next paint; keeping the ratio here could end a pixel
            // off.
            m_scaledImage = m_image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaledImage.setDevicePixelRatio(ratio);
        }
    }
    QPainter painter(this);
    // At ratio 1, a 400x200 picture in a 100x100 widget gets a 100x50 target at x 0, y 25.
    const QRect rect(width() / 2 - target.width() / 2, height() / 2 - target.height() / 2, target.width(),
                     target.height());
    painter.drawImage(rect, m_scaledImage);
}

} // namespace text_message_pane_impl
