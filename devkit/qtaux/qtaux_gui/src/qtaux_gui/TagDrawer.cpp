/*
 * Lays out and paints a pill-shaped tag from the outside in: margin, shadow, border, body, then
 * text. The text is rendered to an image first, because its width decides the tag's width. That
 * image is cached for measuring and drawing, and each setter that affects it drops it. draw()
 * drops it too once the tag is painted.
 */
#include "qtaux_gui/TagDrawer.h"

#include "qtaux_gui/ImageUtil.h"

#include <QDebug>
#include <QPainter>

TagDrawer::TagDrawer()
{
    m_font.setWeight(QFont::DemiBold);
}

void TagDrawer::setHeight(int height)
{
    // A negative height is refused and the former settings stay; zero is accepted.
    if (height < 0) {
        qWarning() << "Wrong height:" << height;
        return;
    }
    m_height = height;
    m_textImage = QImage();
}

void TagDrawer::setMaximumWidth(int width)
{
    // -1 means no limit.
    m_maximumWidth = width;
    m_textImage = QImage();
}

void TagDrawer::setMargin(int margin)
{
    m_margin = margin;
    m_textImage = QImage();
}

void TagDrawer::setBorderWidth(int width)
{
    m_borderWidth = width;
    m_textImage = QImage();
}

void TagDrawer::setShadowWidth(int width)
{
    m_shadowWidth = width;
    m_textImage = QImage();
}

void TagDrawer::setText(const QString& text)
{
    m_text = text;
    m_textImage = QImage();
}

void TagDrawer::setTextColor(const QColor& color)
{
    m_textColor = color;
    m_textImage = QImage();
}

void TagDrawer::setFont(const QFont& font)
{
    m_font = font;
    m_textImage = QImage();
}

void TagDrawer::setBackgroundColor(const QColor& color)
{
    // The text image does not depend on the background, so it is kept.
    m_backgroundColor = color;
}

int TagDrawer::textSpacing() const
{
    // With the defaults, 64 / 2 - 0 - 3 - 2 = 27, and 27 / 2.5 is cut to 10.
    return int((m_height / 2 - m_margin - m_shadowWidth - m_borderWidth) / 2.5);
}

int TagDrawer::inset() const
{
    // With the defaults this is 0 + 3 + 2 + 10 = 15 on each side, which leaves 34 of 64 pixels for
    // the text.
    return m_margin + m_shadowWidth + m_borderWidth + textSpacing();
}

QImage TagDrawer::textImage()
{
    if (!m_textImage.isNull() || m_text.isEmpty())
        return m_textImage;
    const int textHeight = m_height - 2 * inset();
    // A maximum width of 100 with an inset of 15 leaves 70; a wider text image is shrunk to that
    // with its proportions kept, so it gets lower too.
    const int widthBound = m_maximumWidth == -1 ? -1 : m_maximumWidth - 2 * inset();
    m_textImage = ImageUtil::textLineToImage(m_text, m_font, m_textColor, textHeight);
    if (widthBound != -1 && widthBound < m_textImage.width())
        m_textImage = m_textImage.scaledToWidth(qMax(widthBound, 1), Qt::SmoothTransformation);
    return m_textImage;
}

int TagDrawer::width()
{
    const int textWidth = m_text.isEmpty() ? 0 : textImage().width();
    // Never narrower than high, so a short or empty text gives a circle, even when the maximum
    // width is smaller.
    return qMax(textWidth + 2 * inset(), m_height);
}

QRect TagDrawer::rect()
{
    return QRect(0, 0, width(), m_height);
}

QRect TagDrawer::insetRect(int inset)
{
    return QRect(inset, inset, width() - 2 * inset, m_height - 2 * inset);
}

void TagDrawer::drawPill(QPainter* painter, const QRect& rect) const
{
    // Half the height as radius makes both ends semicircles.
    const int radius = rect.height() / 2;
    painter->drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

QImage TagDrawer::draw()
{
    // Has to come first: through width() it renders m_textImage, which is painted below without
    // being asked for again.
    const QRect imageRect = rect();
    QImage image(imageRect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        if (m_shadowColor.isValid() && m_shadowWidth > 0) {
            for (int i = 0; i < m_shadowWidth; ++i) {
                QColor ring = m_shadowColor;
                // With a width of 3 the alphas are 0, 5 and 10. Each pill is filled and lies
                // inside the one before, so the shadow deepens inwards.
                ring.setAlpha(i * 15 / m_shadowWidth);
                painter.setPen(QPen(ring, 1));
                painter.setBrush(ring);
                drawPill(&painter, insetRect(m_margin + i));
            }
        }
        if (m_borderColor.isValid() && m_borderWidth > 0) {
            // No outline: under the clearing body below, even a transparent
            // pen would clear half a pixel of the ring.
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_borderColor);
            drawPill(&painter, insetRect(m_margin + m_shadowWidth));
        }
        if (m_backgroundColor.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_backgroundColor);
            // Painting a transparent body normally would change nothing; clearing erases the
            // shadow and border under it and leaves a hollow ring. The restore brings back normal
            // composition for the text.
            painter.save();
            if (m_backgroundColor == QColor(Qt::transparent))
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
            drawPill(&painter, insetRect(m_margin + m_shadowWidth + m_borderWidth));
            painter.restore();
        }
        if (!m_text.isEmpty() && !m_textImage.isNull()) {
            const QPoint topLeft((imageRect.width() - m_textImage.width()) / 2,
                                 (m_height - m_textImage.height()) / 2);
            painter.drawImage(topLeft, m_textImage);
        }
    }
    m_textImage = QImage();
    return image;
}
