#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

// One bitmap of the compiled-in resources in up to six scale variants: the
// plain file and "-@1.25x", "-@1.5x", "-@1.75x", "-@2x", "-@2.5x" before the
// extension. For a DPI it picks the best-fitting variant, scales it to the
// exact scale and keeps the result. Loading only finds the smallest variant;
// the others are looked up as a choice needs them, and a variant is decoded
// when it is first picked. Used by one thread.
//
// load() stops the program when no variant exists (a built-in image must
// exist); for a name that comes from outside data (server, visitor,
// settings) use tryLoad(), which only logs.
class ImageResource
{
public:
    bool load(const QString& fileName);
    // Loads like load(); a name without extension or without any variant is
    // logged as a warning and gives false.
    bool tryLoad(const QString& fileName);
    bool isEmpty() const { return !m_hasVariant; }
    // How many variants were decoded so far.
    int decodedVariantCount() const { return int(m_decodedVariants.size()); }

    // Copy the result at once: a later request may move the cache entries.
    const QImage& image(const DpiInfo& dpi);
    const QList<QImage>& imageList(const DpiInfo& dpi, int columns, int rows);

    bool choseBestFittingImage(const DpiInfo& dpi, QImage* image, int* actualScalePercent,
                               int* requiredScalePercent) const;
    QImage choseAndScaleImage(const DpiInfo& dpi) const;
    QList<QImage> choseAndScaleImageList(const DpiInfo& dpi, int columns, int rows) const;

    // One variant by its suffix; null when it does not exist.
    static QImage loadImage(const QString& fileName, const QString& suffix);
    // The variant's resource name; empty without an extension.
    static QString variantFileName(const QString& fileName, const QString& suffix);
    // 100 × the larger logical DPI / 96, times the device pixel ratio.
    static int requiredScalePercent(const DpiInfo& dpi);

private:
    enum class Strictness
    {
        MissingStops,
        MissingIsLogged
    };
    bool loadVariants(const QString& fileName, Strictness strictness);
    static QImage scaledImage(const QImage& image, int actualScalePercent, int requiredScalePercent,
                              double devicePixelRatio);
    static QByteArray dpiKey(const DpiInfo& dpi);
    static QImage decodeVariant(const QString& variantName);
    QString variantName(int variantIndex) const;
    bool variantExists(int variantIndex) const;
    const QImage& decodedVariant(int variantIndex) const;

    enum class VariantState : quint8
    {
        Unknown,
        Missing,
        Present
    };
    static constexpr int kVariantCount = 6;

    QString m_fileName;
    bool m_hasVariant = false;
    mutable VariantState m_variantStates[kVariantCount] = {};
    mutable QHash<int, QImage> m_decodedVariants;
    QHash<QByteArray, QImage> m_imageCache;
    QHash<QByteArray, QList<QImage>> m_imageListCache;
};
