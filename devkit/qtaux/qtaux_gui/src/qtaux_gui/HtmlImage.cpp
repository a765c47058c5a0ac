#include "qtaux_gui/HtmlImage.h"

#include "qtaux_gui/ImageUtil.h"

#include <QCache>
#include <QImage>

namespace html_image_cpp {

// Icons and flags are a few hundred distinct images; the cost is the
// Base64 text's length in bytes.
QCache<qint64, QString>& cache()
{
    static QCache<qint64, QString> theCache(4 * 1024 * 1024);
    return theCache;
}

} // namespace html_image_cpp

QString HtmlImage::dataUrl(const QImage& image)
{
    if (image.isNull())
        return QString();
    auto& cache = html_image_cpp::cache();
    if (const QString* known = cache.object(image.cacheKey()))
        return *known;
    auto* text = new QString(QStringLiteral("data:image/png;base64,")
                             + QString::fromLatin1(ImageUtil::toPngData(image).toBase64()));
    const QString result = *text;
    cache.insert(image.cacheKey(), text, qMax<qsizetype>(1, text->size() * 2));
    return result;
}

void HtmlImage::clearCache()
{
    html_image_cpp::cache().clear();
}
