#pragma once

#include <QString>

class QImage;

// Images embedded in rich text as PNG data: URLs. The PNG and Base64 text of
// an image is made once and kept by the image's cache key, so pages that are
// rebuilt often (on every visitor update) do not encode their icons again.
// GUI thread only.
class HtmlImage
{
public:
    // "data:image/png;base64," and the image's PNG bytes in Base64; empty for
    // a null image.
    static QString dataUrl(const QImage& image);
    // Forgets the kept encodings (tests and benchmarks).
    static void clearCache();
};
