#pragma once

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QTextObjectInterface>

namespace emoticons_impl {

// Sizes and draws the emoticon objects of a document's layout: an object is
// as high as its font and 4 units wider, and shows the emoticon's picture
// centred in that box at the layout device's pixel ratio.
class EmoticonTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit EmoticonTextObject(QObject* parent);

    QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                    const QTextFormat& format) override;

    // The height in device pixels of the picture for a box of the height.
    static int pixelSize(qreal rectHeight, qreal devicePixelRatio);
    // Where a picture of the pixel size goes to be centred in the box.
    static QPointF imagePosition(const QRectF& rect, const QSize& imagePixelSize, qreal devicePixelRatio);
};

// A new handler owned by the document it draws for, so it goes with it.
EmoticonTextObject* createEmoticonTextObject(QTextDocument* document);

} // namespace emoticons_impl
