#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPaintDevice;
class QPainter;

// Painting helpers: hairline frames one device pixel wide at any scale,
// text fitted into a rectangle, and a centred image.
class PaintUtil
{
public:
    static void drawFrameEdges(const QColor& color, Qt::Edges edges, QPainter* painter);
    static void drawFrame(const QColor& color, QPainter* painter);

    // Draws nothing into a rectangle narrower or lower than 10 pixels.
    static void drawTextFittingRect(const QRect& rect, int flags, const QString& text, QPainter* painter);

    static void drawImageCentered(const QImage& image, QPainter* painter);
    static void drawImageCentered(const QImage& image, QPaintDevice* device);
};
