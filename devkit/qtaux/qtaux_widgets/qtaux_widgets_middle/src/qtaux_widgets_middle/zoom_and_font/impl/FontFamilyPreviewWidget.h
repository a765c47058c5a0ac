#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// One family's name written in that family. The picture is drawn on the
// worker pool on the first paint; a 1 x 1 placeholder stands in meanwhile.
class FontFamilyPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent);

    const QString& fontFamily() const { return m_fontFamily; }
    const QImage& previewImage() const { return m_previewImage; }
    QSize sizeHint() const override;

signals:
    void clicked();

public slots:
    void onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QString m_fontFamily;
    QImage m_previewImage;
};
