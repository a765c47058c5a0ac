#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

class QIODevice;

// Stateless image functions, safe on any thread: text rendered to images,
// trimming to the drawn pixels, rounded corners, opacity, margins, tiles,
// cropping, PNG encoding and reading. Images painted on are ARGB32
// premultiplied and start transparent.
class ImageUtil
{
public:
    // The text's bounding box at the font scaled by the ratio (its top tenth
    // cut off), carrying that device pixel ratio.
    static QImage textToImage(const QString& text, const QFont& font, const QColor& color, double devicePixelRatio);
    static QImage textToTrimmedImage(const QString& text, const QFont& font, const QColor& color);
    // One line of text trimmed to its drawn pixels, exactly imageHeight pixels
    // high (its outline filled four times larger and scaled down, leaving
    // the thread's font cache as it was); null for an empty text or a
    // negative height (logged). The lines drawn last are kept per thread.
    static QImage textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight);

    // The part inside contentRect; null when that is empty.
    static QImage trimmed(const QImage& image);
    // The smallest rectangle holding every non-zero pixel of an ARGB32
    // premultiplied image; empty for other formats and blank images.
    static QRect contentRect(const QImage& image);

    static QImage withRoundedCorners(const QImage& image, double radius);
    static QImage withOpacity(const QImage& image, double opacity);
    static QImage withMargins(const QImage& image, const QMargins& margins);
    static QImage withMargins(const QImage& image, int margin);
    // Tiles row by row; remainders at the right and bottom are dropped.
    static QList<QImage> splitImage(const QImage& image, int rows, int columns);

    static QImage croppedToAspectRatio(const QImage& image, double aspectRatio);
    static QImage croppedAndScaled(const QImage& image, const QSize& size);

    static QByteArray toPngData(const QImage& image);
    // Reads one image, applying the orientation stored in it; an empty format
    // is detected from the data.
    static QImage loadImage(QIODevice* device, const QByteArray& format = QByteArray());
    static QImage loadImage(const QString& fileName, const QByteArray& format = QByteArray());
    static QImage loadImageFromData(const QByteArray& data, const QByteArray& format = QByteArray());

private:
    static QImage drawTextLine(const QString& text, const QFont& font, const QColor& color, int imageHeight);
    static QImage transparentImage(const QSize& size);
};
