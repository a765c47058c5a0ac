/*
 * Gives the text layout the size of each emoticon object and paints it. The layout calls
 * intrinsicSize to reserve a box and later drawObject with the resulting rectangle; both read the
 * emoticon back from the object's character format. The picture itself comes from the shared
 * EmoticonRenderer, asked for in device pixels and drawn in logical units.
 */
#include "emoticons_gui/impl/EmoticonTextObject.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/impl/EmoticonConfig.h"
#include "emoticons_gui/EmoticonRenderer.h"
#include "emoticons_gui/impl/EmoticonsSource.h"
#include "qtaux_gui/Typography.h"
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace emoticons_impl {

EmoticonTextObject::EmoticonTextObject(QObject* parent)
    : QObject(parent)
{
}

QSizeF EmoticonTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const Emoticon* emoticon = EmoticonUtilsImpl::emoticonOfFormat(format);
    if (!emoticon) {
        qCritical() << "Can't extract Emoticon from QTextFormat: " << format;
        // An object without an emoticon takes up no room, and drawObject paints nothing for it.
        return QSizeF(0, 0);
    }
    const QFont font = format.toCharFormat().font();
    // The emoji font has its own glyph proportions, so the box follows the measured text, plus 2
    // units of height.
    if (EmoticonConfig::instance()->emoticonsSource() == EmoticonsSource::EmojiFont) {
        const QRectF bounds =
            QFontMetricsF(Typography::emojiFontFor(font)).boundingRect(emoticon->codePoints());
        return QSizeF(bounds.width(), bounds.height() + 2.0);
    }
    const qreal height = QFontMetricsF(font).height();
    return QSizeF(height + 4.0, height);
}

void EmoticonTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                    const QTextFormat& format)
{
    const Emoticon* emoticon = EmoticonUtilsImpl::emoticonOfFormat(format);
    if (!emoticon) {
        qCritical() << "Can't extract Emoticon from QTextFormat: " << format;
        return;
    }
    // The layout's own device decides the ratio; without one the application's is used, and 1.0
    // when there is no application object.
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const qreal dpr = device ? device->devicePixelRatioF() : qGuiApp ? qGuiApp->devicePixelRatio()
                                                                     : 1.0;
    QImage image = EmoticonRenderer::instance()->render(emoticon, pixelSize(rect.height(), dpr));
    if (image.isNull()) {
        return;
    }
    // Makes the painter treat the pixels as device pixels; at ratio 2 a 38-pixel picture would
    // otherwise be drawn 38 units high instead of 19.
    image.setDevicePixelRatio(dpr);
    painter->drawImage(imagePosition(rect, image.size(), dpr), image);
}

int EmoticonTextObject::pixelSize(qreal rectHeight, qreal devicePixelRatio)
{
    // Rounded down so the picture is not taller than its box: height 19 at ratio 1.5 is 28.5,
    // which gives 28.
    return int(std::floor(rectHeight * devicePixelRatio));
}

QPointF EmoticonTextObject::imagePosition(const QRectF& rect, const QSize& imagePixelSize, qreal devicePixelRatio)
{
    // Rounding makes up for the floor in pixelSize: 28 pixels at 1.5 are 18.67 units, taken as 19,
    // so in a box 23 wide and 19 high the offsets are 2 and 0, not fractions.
    const qreal logicalWidth = std::round(imagePixelSize.width() / devicePixelRatio);
    const qreal logicalHeight = std::round(imagePixelSize.height() / devicePixelRatio);
    return QPointF(rect.x() + (rect.width() - logicalWidth) / 2, rect.y() + (rect.height() - logicalHeight) / 2);
}

EmoticonTextObject* createEmoticonTextObject(QTextDocument* document)
{
    return new EmoticonTextObject(document);
}

} // namespace emoticons_impl
