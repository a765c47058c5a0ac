/*
 * Finds an image in the Qt resources that may exist in several scale variants and delivers it at
 * the size a DPI setting needs. Loading comes first: it stores the file name and checks that at
 * least one variant exists, but decodes nothing. A request then picks the variant that fits best,
 * decodes it on first use and scales it to the exact percentage. Finished images are cached by
 * DPI, and lists of tiles by DPI and grid.
 */
#include "qtaux_gui/ImageResource.h"

#include "qtaux_gui/ImageUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QResource>

namespace image_resource_cpp {
struct Variant
{
    int scalePercent;
    const char* suffix;
};
// The percentages have to ascend, because the selection walks upwards and stops at the first fit.
// The index also identifies the variant in the state and decoding caches, and kVariantCount must
// not exceed this table's length.
const Variant variants[] = {{100, ""}, {125, "-@1.25x"}, {150, "-@1.5x"}, {175, "-@1.75x"}, {200, "-@2x"}, {250, "-@2.5x"}};
} // namespace image_resource_cpp

bool ImageResource::load(const QString& fileName)
{
    return loadVariants(fileName, Strictness::MissingStops);
}

bool ImageResource::tryLoad(const QString& fileName)
{
    return loadVariants(fileName, Strictness::MissingIsLogged);
}

bool ImageResource::loadVariants(const QString& fileName, Strictness strictness)
{
    const bool strict = strictness == Strictness::MissingStops;
    // The name is checked before the object is reset, so a name without an extension leaves the
    // earlier image in place. A well-formed name without any resource does replace it.
    if (variantFileName(fileName, QString()).isEmpty()) {
        if (!strict) {
            qWarning().noquote() << QStringLiteral("Wrong image fileName (file extension expected): ") + fileName;
            return false;
        }
        qCritical().noquote() << "Wrong image fileName (file extension expected): " + fileName;
        OC_ASSERT(!"Wrong image fileName (file extension expected)");
        return false;
    }
    *this = ImageResource();
    // The name has to be set before the search, since variantExists() builds its resource names
    // from it. The search stops at the first hit; later variants are looked up when a request
    // reaches them.
    m_fileName = fileName;
    for (int i = 0; i < kVariantCount && !m_hasVariant; ++i)
        m_hasVariant = variantExists(i);
    if (m_hasVariant)
        return true;
    const QString message = QStringLiteral("No images found by fileName: ") + fileName;
    if (strict) {
        qCritical().noquote() << message;
        OC_ASSERT(!"No images found by fileName");
    } else {
        qWarning().noquote() << message;
    }
    return false;
}

QString ImageResource::variantFileName(const QString& fileName, const QString& suffix)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    // The suffix goes before the last dot: "icons/a.png" with "-@2x" becomes "icons/a-@2x.png". An
    // empty suffix gives the name itself.
    return fileName.left(dot) + suffix + fileName.mid(dot);
}

QImage ImageResource::loadImage(const QString& fileName, const QString& suffix)
{
    const QString name = variantFileName(fileName, suffix);
    if (name.isEmpty()) {
        qCritical().noquote() << "Wrong image fileName (file extension expected): " + fileName;
        OC_ASSERT(!"Wrong image fileName (file extension expected)");
        return QImage();
    }
    return decodeVariant(name);
}

QImage ImageResource::decodeVariant(const QString& variantName)
{
    const QResource resource(variantName);
    // A missing or empty resource is an ordinary case and gives a null image quietly; only data
    // that exists but cannot be decoded is reported as an error.
    if (!resource.isValid() || resource.size() <= 0)
        return QImage();
    // Read from the resource itself, never from a file of the same path.
    const QImage image = ImageUtil::loadImageFromData(resource.uncompressedData());
    if (image.isNull()) {
        qCritical().noquote() << "Cannot load QImage from actually existing resource: " + variantName;
        OC_ASSERT(!"Cannot load QImage from actually existing resource");
    }
    return image;
}

QString ImageResource::variantName(int variantIndex) const
{
    return variantFileName(m_fileName, QLatin1String(image_resource_cpp::variants[variantIndex].suffix));
}

bool ImageResource::variantExists(int variantIndex) const
{
    // The answer is remembered, also when the variant is missing, so the resource system is asked
    // once per variant.
    VariantState& state = m_variantStates[variantIndex];
    if (state == VariantState::Unknown) {
        const QResource resource(variantName(variantIndex));
        state = resource.isValid() && resource.size() > 0 ? VariantState::Present : VariantState::Missing;
    }
    return state == VariantState::Present;
}

const QImage& ImageResource::decodedVariant(int variantIndex) const
{
    auto it = m_decodedVariants.find(variantIndex);
    // A failed decoding is stored as a null image and is not tried again.
    if (it == m_decodedVariants.end())
        it = m_decodedVariants.insert(variantIndex, decodeVariant(variantName(variantIndex)));
    return it.value();
}

int ImageResource::requiredScalePercent(const DpiInfo& dpi)
{
    // Each direction is cut to a whole percentage, and the larger one counts. 120 DPI in both
    // directions gives 125, and a device pixel ratio of 2 makes it 250.
    const int x = int(100.0 * dpi.logicalDpiX() / 96);
    const int y = int(100.0 * dpi.logicalDpiY() / 96);
    return int(qMax(x, y) * dpi.devicePixelRatio());
}

bool ImageResource::choseBestFittingImage(const DpiInfo& dpi, QImage* image, int* actualScalePercent,
                                          int* requiredScalePercentOut) const
{
    const int required = requiredScalePercent(dpi);
    int chosen = -1;
    int current = 100;
    for (int i = 0; m_hasVariant && i < kVariantCount; ++i) {
        const int scale = image_resource_cpp::variants[i].scalePercent;
        if (!variantExists(i))
            continue;
        // A larger variant is refused when the smaller one is nearer. With 100 and 125 present, a
        // required 110 compares 10 with 15 and keeps 100; a required 120 compares 20 with 5 and
        // takes 125. Beyond the largest variant, the largest is kept and enlarged later.
        if (chosen >= 0 && required < scale && required % current < scale % required)
            break;
        chosen = i;
        current = scale;
        if (scale >= required)
            break;
    }
    if (chosen < 0) {
        qCritical() << "Image not found";
        OC_ASSERT(!"Image not found");
        return false;
    }
    // scaledImage() divides by this percentage, so it must not be zero.
    if (current < 100 || current > 1000) {
        qCritical().noquote() << "Wrong actualScalePercent: " + QString::number(current);
        OC_ASSERT(!"Wrong actualScalePercent");
        return false;
    }
    *image = decodedVariant(chosen);
    if (image->isNull())
        return false;
    // This detaches the caller's copy, so the decoded variant in the cache keeps its own ratio and
    // can serve other DPI settings.
    image->setDevicePixelRatio(dpi.devicePixelRatio());
    *actualScalePercent = current;
    *requiredScalePercentOut = required;
    return true;
}

QImage ImageResource::scaledImage(const QImage& image, int actualScalePercent, int requiredScalePercent,
                                  double devicePixelRatio)
{
    if (actualScalePercent == requiredScalePercent)
        return image;
    const double factor = double(requiredScalePercent) / actualScalePercent;
    // Both sides are rounded separately, and ignoring the aspect ratio makes the result exactly
    // this size. Going from 125 to 110 percent turns 40 pixels into 35.2, rounded to 35.
    const QSize size(qRound(image.width() * factor), qRound(image.height() * factor));
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QImage ImageResource::choseAndScaleImage(const DpiInfo& dpi) const
{
    QImage image;
    int actual = 0;
    int required = 0;
    if (!choseBestFittingImage(dpi, &image, &actual, &required))
        return QImage();
    return scaledImage(image, actual, required, dpi.devicePixelRatio());
}

QList<QImage> ImageResource::choseAndScaleImageList(const DpiInfo& dpi, int columns, int rows) const
{
    QImage image;
    int actual = 0;
    int required = 0;
    if (!choseBestFittingImage(dpi, &image, &actual, &required)) {
        qCritical() << "Failed: choseBestFittingImage(..)";
        OC_ASSERT(!"Failed: choseBestFittingImage(..)");
        return {};
    }
    // Splitting comes before scaling, so smooth scaling cannot blend the edges of neighbouring
    // tiles. Note the argument order: splitImage() takes rows first, this method columns.
    QList<QImage> tiles = ImageUtil::splitImage(image, rows, columns);
    for (QImage& tile : tiles) {
        tile = scaledImage(tile, actual, required, dpi.devicePixelRatio());
        // scaledImage() returns a tile untouched when the percentages match, so the ratio is set
        // here for both cases.
        tile.setDevicePixelRatio(dpi.devicePixelRatio());
    }
    return tiles;
}

QByteArray ImageResource::dpiKey(const DpiInfo& dpi)
{
    // The key holds no file name, so it is only unique within one ImageResource.
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << qint32(dpi.logicalDpiX()) << qint32(dpi.logicalDpiY()) << dpi.devicePixelRatio();
    return key;
}

const QImage& ImageResource::image(const DpiInfo& dpi)
{
    const QByteArray key = dpiKey(dpi);
    auto it = m_imageCache.find(key);
    if (it == m_imageCache.end())
        it = m_imageCache.insert(key, choseAndScaleImage(dpi));
    return it.value();
}

const QList<QImage>& ImageResource::imageList(const DpiInfo& dpi, int columns, int rows)
{
    QByteArray key = dpiKey(dpi);
    QDataStream stream(&key, QIODevice::Append);
    // Columns and rows are appended in a fixed order, which keeps a 2 by 3 grid apart from a 3 by
    // 2 one.
    stream << qint32(columns) << qint32(rows);
    auto it = m_imageListCache.find(key);
    if (it == m_imageListCache.end())
        it = m_imageListCache.insert(key, choseAndScaleImageList(dpi, columns, rows));
    return it.value();
}
