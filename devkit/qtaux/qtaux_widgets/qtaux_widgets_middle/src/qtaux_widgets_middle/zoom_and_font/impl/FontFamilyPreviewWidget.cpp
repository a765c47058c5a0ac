/*
 * Shows a cached picture of a family name that is made on demand: the first paintEvent() starts a
 * pool task, and its done() signal leads to onDrawFontPreviewImageTaskDone(), which stores the
 * picture and repaints. Text colour and pixel size are fixed when the task starts.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/FontFamilyPreviewWidget.h"

#include "qtaux_widgets_middle/zoom_and_font/impl/DrawFontFamilyPreviewImageTask.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include <QPainter>
#include <QThreadPool>

FontFamilyPreviewWidget::FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent)
    : QWidget(parent)
    , m_fontFamily(fontFamily)
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverHighlightEnabled(true);
    watcher->setPressHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &FontFamilyPreviewWidget::clicked);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize FontFamilyPreviewWidget::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(160, 32));
}

void FontFamilyPreviewWidget::paintEvent(QPaintEvent*)
{
    if (m_previewImage.isNull()) {
        // The placeholder keeps a second job from starting.
        m_previewImage = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_previewImage.fill(0);
        const qreal ratio = devicePixelRatioF();
        const QSize hint = sizeHint();
        // The image is sized in device pixels: a 160 x 32 hint at ratio 1.5 gives 240 x 48.
        auto* task = new DrawFontFamilyPreviewImageTask(m_fontFamily,
                                                        QSize(qRound(hint.width() * ratio), qRound(hint.height() * ratio)), MPalette::fromObject(this)->text0());
        // Must precede start(), or a quick task could finish unheard. The signal comes from a
        // worker thread, so the slot call is queued to the widget's thread.
        connect(task, &DrawFontFamilyPreviewImageTask::done, this, &FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone);
        QThreadPool::globalInstance()->start(task, 0);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_previewImage);
}

void FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage)
{
    m_previewImage = fontFamilyPreviewImage;
    // Without the ratio the 240 x 48 image would be painted at that logical size instead of 160 x
    // 32.
    m_previewImage.setDevicePixelRatio(devicePixelRatioF());
    update();
}
