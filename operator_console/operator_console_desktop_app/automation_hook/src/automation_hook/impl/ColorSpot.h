#pragma once

#include <QJsonObject>

class QColor;
class QImage;

namespace automation_hook_impl {

// Where the pixels of exactly that colour lie in the image (alpha ignored):
// "count", and the rectangle around them as "x", "y", "width", "height"
// (all 0 when there is none), with the image's own "imageWidth" and
// "imageHeight". Lets the test find a mark that a widget paints itself.
QJsonObject colorSpot(const QImage &image, const QColor &color);

} // namespace automation_hook_impl
