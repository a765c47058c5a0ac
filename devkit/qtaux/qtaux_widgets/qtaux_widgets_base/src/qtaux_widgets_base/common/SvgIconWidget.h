#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// Shows an SVG icon tinted with a palette colour (or a colour of its own),
// greyed and faded while disabled.
class SvgIconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SvgIconWidget(QWidget* parent = nullptr);
    SvgIconWidget(const SvgIcon& icon, QWidget* parent);

    void setIcon(const SvgIcon& icon);
    // In dip.
    void setIconSize(const QSize& size);
    // Invalid: the palette's text colour of the contrast level.
    void setColor(const QColor& color);
    void setTextContrastLevel(int level);
    void setColorize(bool on);
    void setAspectRatioMode(Qt::AspectRatioMode mode);

    // The image drawn now (rebuilt when dropped).
    QImage image();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void dropCache();

    SvgIcon m_icon;
    QSize m_iconSize = QSize(16, 16);
    QColor m_color;
    int m_textContrastLevel = 0;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
    bool m_colorize = true;
    QImage m_imageCache;
};
