#pragma once

#include <QWidget>

// A palette-aware section of a popup box: a rounded, bordered box filled
// with the palette's section colour.
class PopupBoxSection : public QWidget
{
    Q_OBJECT

public:
    explicit PopupBoxSection(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
