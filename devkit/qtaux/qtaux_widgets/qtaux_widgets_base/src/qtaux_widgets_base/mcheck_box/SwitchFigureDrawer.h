#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

class MPalette;
class QPainter;

// Draws the figures of MCheckBox as images: radio button, check box, rotary
// switch, toggle switch and up/down switch, checked or not, enabled or not,
// for the light or the dark palette. Each figure is designed on a small grid
// of units scaled to the requested size.
class SwitchFigureDrawer
{
public:
    SwitchFigureDrawer();

    void setSize(const QSize& size) { m_size = size; }
    void setDevicePixelRatio(double ratio) { m_devicePixelRatio = ratio; }
    void setPalette(MPalette* palette) { m_palette = palette; }
    void setEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    void setChecked(bool isChecked) { m_isChecked = isChecked; }
    // The toggle knob: 0.0 off (left), 1.0 on (right).
    void setSwitchPosition(double position) { m_switchPosition = position; }

    QImage radioButtonImage() const;
    QImage checkBoxImage() const;
    QImage rotarySwitchImage() const;
    QImage toggleSwitchImage() const;
    QImage upDownSwitchImage() const;

    // Each channel moves from "from" toward "to" by t, truncated.
    static QColor interpolateColor(const QColor& from, const QColor& to, double t);

private:
    QImage makeImage() const;
    void applyDisabledFilter(QColor* color) const;
    QColor plainFill() const;
    QColor frameGrey() const;
    static void drawEllipse(QPainter* painter, const QPointF& center, double rx, double ry);

    QSize m_size = QSize(16, 16);
    double m_devicePixelRatio = 1.0;
    MPalette* m_palette;
    bool m_isEnabled = true;
    bool m_isChecked = false;
    double m_switchPosition = 0.0;
};
