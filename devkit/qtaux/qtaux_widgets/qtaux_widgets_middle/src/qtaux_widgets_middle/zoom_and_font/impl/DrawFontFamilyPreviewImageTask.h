#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

// Draws a family's name in that family into an image on a worker thread.
// It reads nothing but its own copies; the pool deletes it after run().
class DrawFontFamilyPreviewImageTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& imageSize, const QColor& textColor);

    void run() override;
    // The picture itself, also for tests.
    static QImage drawPreview(const QString& fontFamily, const QSize& imageSize, const QColor& textColor);

signals:
    void done(const QImage& fontFamilyPreviewImage);

private:
    const QString m_fontFamily;
    const QSize m_imageSize;
    const QColor m_textColor;
};
