#pragma once

#include "qtaux_gui/MPalette.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

// Stands for the widget set's thin scroll bar, which the style knows only by
// its class name: translucent, with its thumb colour in the Button role.
class MScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MScrollBar(Qt::Orientation orientation)
        : QScrollBar(orientation)
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    QStyleOptionSlider option() const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return opt;
    }

protected:
    void initStyleOption(QStyleOptionSlider* option) const override
    {
        QScrollBar::initStyleOption(option);
        QColor thumb = MPalette::fromObject(this)->text(3);
        thumb.setAlpha(160);
        option->palette.setColor(QPalette::Button, thumb);
    }
};
