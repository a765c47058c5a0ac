#include "text_message_pane/impl/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace text_message_pane_impl {

PictureDecoder::Result PictureDecoder::decode(const QByteArray& bytes, const QSize& bound)
{
    if (bytes.isEmpty())
        return {};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid()) {
        // The same rule the reader applies to what it allocates, here for the
        // whole picture, also when only a smaller copy is asked for.
        const qint64 bytesNeeded = qint64(size.width()) * size.height() * 4;
        if (bytesNeeded > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
            return {};
        if (bound.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
            reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize originalSize = size.isValid() ? size : image.size();
    if (bound.isValid() && (image.width() > bound.width() || image.height() > bound.height()))
        image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image, originalSize};
}

} // namespace text_message_pane_impl
