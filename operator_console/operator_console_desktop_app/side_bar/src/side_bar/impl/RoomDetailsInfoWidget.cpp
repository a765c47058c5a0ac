/*
 * Shows one value beside an icon, and skips drawing the icon when the request matches the last
 * one. Both icon setters describe their request as an IconSource and pass it through
 * takeIconSource, which remembers it. Text and markup end up in the same label, from which
 * plainText and isEmpty read back.
 */
#include "side_bar/impl/RoomDetailsInfoWidget.h"

#include "side_bar/impl/RoomDetailsTextLabel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace side_bar_impl {

RoomDetailsInfoWidget::RoomDetailsInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new RoomDetailsTextLabel(this))
{
    m_iconLabel->setFixedSize(DpiInfo(this).scaled(QSize(16, 16)));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
    setText(QString());
}

// Returns true when the icon must be drawn; the new source is already stored by then, so the
// caller has to go on and draw it.
bool RoomDetailsInfoWidget::takeIconSource(const IconSource& source)
{
    if (source == m_iconSource)
        return false;
    m_iconSource = source;
    return true;
}

void RoomDetailsInfoWidget::setIcon(const SvgIcon& icon, const QSize& size)
{
    const DpiInfo dpi(this);
    if (!takeIconSource({icon, 0, dpi.scaled(size), dpi.devicePixelRatio()}))
        return;
    m_iconLabel->setPixmap(QPixmap::fromImage(icon.toImage(QSizeF(size), dpi, Qt::IgnoreAspectRatio)));
}

void RoomDetailsInfoWidget::setIconImage(const QImage& image, int width)
{
    const DpiInfo dpi(this);
    const double ratio = dpi.devicePixelRatio();
    // The cache key stays the same for copies sharing their pixels, but differs for an equal image
    // loaded separately, which is drawn again. The height is 0 because it follows from the width.
    if (!takeIconSource({SvgIcon(), image.cacheKey(), QSize(dpi.scaledX(width), 0), ratio}))
        return;
    if (image.isNull()) {
        m_iconLabel->setPixmap(QPixmap());
        return;
    }
    // Scaled in device pixels: a scaled width of 16 at ratio 2 gives 32 pixels, which the ratio
    // set below shows as 16 wide.
    QImage scaled = image.scaledToWidth(static_cast<int>(dpi.scaledX(width) * ratio), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_iconLabel->setPixmap(QPixmap::fromImage(scaled));
}

void RoomDetailsInfoWidget::setIconToolTip(const QString& toolTip)
{
    m_iconLabel->setToolTip(toolTip);
}

void RoomDetailsInfoWidget::setText(const QString& text)
{
    m_textLabel->setPlainText(text);
}

void RoomDetailsInfoWidget::setHtml(const QString& html)
{
    m_textLabel->setHtml(html);
}

void RoomDetailsInfoWidget::clearText()
{
    setText(QString());
}

bool RoomDetailsInfoWidget::isEmpty() const
{
    return plainText().isEmpty();
}

QString RoomDetailsInfoWidget::plainText() const
{
    return m_textLabel->toPlainText();
}

} // namespace side_bar_impl
