/*
 * Shows a short message as a bubble that is rendered once to an image and afterwards only painted
 * with falling opacity. A lifetime timer starts the fade, and the fade timer lowers the opacity
 * step by step until the toast deletes itself. No caller has to keep or delete it; as a child of
 * the window it also goes away with that.
 */
#include "qtaux_widgets_base/toast/Toast.h"

#include "qtaux_widgets_base/toast/ToastArranger_p.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/ImageUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/time/GreenTimer.h"

#include <QPainter>
#include <QTimer>

namespace toast_cpp {

// Numbers toasts from 0 in order of creation; the plain static counter assumes calls from one
// thread, as widgets require anyway.
int nextId()
{
    static int counter = 0;
    return counter++;
}

} // namespace toast_cpp

void Toast::showText(const QString& text, const QObject* context, int durationMs)
{
    // Without a window for the context, the message is silently dropped.
    if (QWidget* window = WidgetUtil::windowOf(context))
        new Toast(text, durationMs, window);
}

Toast::Toast(const QString& text, int durationMs, QWidget* parent)
    : QWidget(parent)
    , m_id(toast_cpp::nextId())
    , m_image(renderBubble(this, text))
    , m_opacity(1.0)
{
    ToastArranger::forWidget(parentWidget());
    auto* lifetime = new GreenTimer(this);
    connect(lifetime, &GreenTimer::timeout, this, &Toast::startFadeOut);
    connect(lifetime, &GreenTimer::timeout, lifetime, &QObject::deleteLater);
    lifetime->setInterval(durationMs);
    lifetime->setSingleShot(true);
    lifetime->start();
    show();
}

Toast::~Toast() = default;

QImage Toast::renderBubble(const QWidget* widget, const QString& text)
{
    const double ratio = widget->devicePixelRatioF();
    QFont font = widget->font();
    // The text is rendered straight in device pixels, so the font grows with the ratio to stay
    // sharp.
    FontUtil::scaleFontSize(ratio * 1.125, &font);
    const QImage textImage = ImageUtil::textToTrimmedImage(text, font, QColor(0xFF, 0xFF, 0xFF));
    const int tw = textImage.width();
    const int th = textImage.height();
    // Text 100 by 12 gives a bubble of 124 by 30: one text height of space on either side, and a
    // radius of 15 that makes the ends round.
    QImage image(tw + 2 * th, int(th * 2.5), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor& accent = MPalette::fromObject(widget)->accent();
        painter.setBrush(accent);
        painter.setPen(accent);
        const int radius = image.height() / 2;
        painter.drawRoundedRect(image.rect(), radius, radius, Qt::AbsoluteSize);
        painter.drawImage((image.width() - tw) / 2, (image.height() - th) / 2, textImage);
    }
    // Set only after painting, because the drawing above counts in raw pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

QSize Toast::sizeHint() const
{
    const double ratio = devicePixelRatioF();
    // Converts back to logical units: a bubble 124 pixels wide takes 62 at ratio 2.
    return QSize(qRound(m_image.width() / ratio), qRound(m_image.height() / ratio));
}

QSize Toast::minimumSizeHint() const
{
    return sizeHint();
}

void Toast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawImage(0, 0, m_image);
}

void Toast::startFadeOut()
{
    auto* fade = new QTimer(this);
    fade->setInterval(20);
    connect(fade, &QTimer::timeout, this, [this, fade] { fadeStep(fade); });
    fade->start();
}

void Toast::fadeStep(QTimer* fade)
{
    // Each step removes 5 percent of what is left, so the fade slows towards the end. Starting
    // from 1.0, it drops below 0.02 at step 77, about 1.5 seconds at 20 ms each.
    m_opacity *= 0.95;
    if (m_opacity < 0.02) {
        fade->stop();
        // Deferred, since the running timer and its connection belong to this toast; the repaint
        // below still needs the object.
        deleteLater();
    }
    repaint();
}
