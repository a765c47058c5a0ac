#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

class QRegion;

// Makes a widget look like a box with rounded corners and an optional thin
// border, at any DPI, without a mask: the widget is rendered off-screen, its
// corners cut away with a cached nine-patch mask and its border stroked.
// The constructor installs the effect on the widget, which owns it.
class RoundedBoxGraphicsEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit RoundedBoxGraphicsEffect(QWidget* widget);

    // In dip.
    virtual double cornerRadius() const;
    // Invalid: no border.
    virtual QColor borderColor() const;
    // In device pixels.
    virtual double borderWidth() const;
    virtual QColor backgroundColor() const;
    virtual void renderWidget(QPainter* painter, const QRegion& region);

    const QImage& workImage() const { return m_workImage; }
    const QPixmap& cornerMask() const { return m_cornerMask; }

protected:
    void draw(QPainter* painter) override;
    QWidget* widget() const { return m_widget; }

private:
    QRegion visibleRegion() const;
    void buildCornerMask(double radius, double border, double ratio);

    QWidget* m_widget;
    DpiInfo m_dpiInfo;
    QImage m_workImage;
    QPixmap m_cornerMask;
};
