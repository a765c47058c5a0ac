/*
 * Renders a font family's name on a transparent image, with text size and position derived from
 * the image height. run() passes the task's copies to the static drawPreview() and emits the
 * result from the worker thread.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/DrawFontFamilyPreviewImageTask.h"

#include "execution_monitor/ExecutionMonitor.h"

#include <QFont>
#include <QPainter>

DrawFontFamilyPreviewImageTask::DrawFontFamilyPreviewImageTask(
    const QString& fontFamily, const QSize& imageSize, const QColor& textColor)
    : m_fontFamily(fontFamily)
    , m_imageSize(imageSize)
    , m_textColor(textColor)
{
}

void DrawFontFamilyPreviewImageTask::run()
{
    ExecutionMonitor::execute([this] { emit done(drawPreview(m_fontFamily, m_imageSize, m_textColor)); });
}

QImage DrawFontFamilyPreviewImageTask::drawPreview(const QString& fontFamily, const QSize& imageSize, const QColor& textColor)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QFont font;
    font.setFamily(fontFamily);
    const int height = imageSize.height();
    // At least 1, since a pixel size must be above zero.
    font.setPixelSize(qMax(1, height / 2));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(textColor);
    // Serves as left margin and as baseline distance from the bottom: a height of 32 gives x = 9
    // and a baseline at 23.
    const int x = qRound(height * 0.28);
    painter.drawText(QPoint(x, height - x), fontFamily);
    painter.end();
    return image;
}
