#pragma once

#include "emoticons_gui/EmoticonRenderer.h"

#include <QHash>
#include <QReadWriteLock>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace emoticons_impl {

// Renders emoticons from their SVG images (or the emoji font), keeping one
// SVG renderer per emoticon and one image per emoticon and pixel size. Each
// cache has its own lock; the two are never held at once.
class EmoticonRendererImpl : public EmoticonRenderer
{
    Q_OBJECT

public:
    EmoticonRendererImpl();
    ~EmoticonRendererImpl() override;

    QImage render(const Emoticon* emoticon, int size) override;

    // A renderer of the file when it holds a valid SVG; empty otherwise.
    static std::shared_ptr<QSvgRenderer> createRendererFromFile(const QString& fileName);
    // The pixel size of an image `size` pixels high of an SVG of the default
    // size: the width keeps the aspect ratio; an SVG without height is
    // drawn square.
    static QSize imageSize(const QSize& defaultSize, int size);

    int cachedImageCount() const;
    int cachedRendererCount() const;

private slots:
    void onEmoticonsSourceChanged();

private:
    QImage renderImage(const Emoticon* emoticon, int size);
    std::shared_ptr<QSvgRenderer> svgRenderer(const Emoticon* emoticon);

    QHash<const Emoticon*, std::shared_ptr<QSvgRenderer>> m_svgRenderers;
    QHash<QString, QImage> m_images;
    mutable QReadWriteLock m_imagesLock;
    mutable QReadWriteLock m_svgRenderersLock;
};

} // namespace emoticons_impl
