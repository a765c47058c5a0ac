#pragma once

#include <QImage>
#include <QWidget>

namespace text_message_pane_impl {

// One picture, shrunk to fit and centred, never enlarged beyond its own
// size in device-independent pixels.
class ImageViewWidget : public QWidget
{
public:
    explicit ImageViewWidget(const QImage& image, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The picture as last painted (for tests of the scaling).
    const QImage& scaledImage() const { return m_scaledImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_scaledImage;
};

} // namespace text_message_pane_impl
