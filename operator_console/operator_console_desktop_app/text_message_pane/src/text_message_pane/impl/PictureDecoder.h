#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace text_message_pane_impl {

// Turns downloaded bytes into a picture, on any thread. Pictures that need
// more memory than Qt's image allocation limit are not decoded.
class PictureDecoder
{
public:
    struct Result
    {
        QImage m_image;
        QSize m_originalSize;
    };

    // The picture, shrunk with its aspect ratio to fit the bound when it is
    // larger (a bound that is not valid keeps the full size); a null image
    // when the bytes are no picture or too large.
    static Result decode(const QByteArray& bytes, const QSize& bound);
};

} // namespace text_message_pane_impl
