#pragma once

#include <QScrollArea>

// A frameless scroll area with the program's two thin scroll bars. It
// resizes its content widget with itself, reports the content widget's size
// hints as its own (the preferred size kept within the content's own
// minimum and maximum sizes) and mirrors the content widget's window title.
class MScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit MScrollArea(QWidget* parent = nullptr);
    MScrollArea(QWidget* widget, QWidget* parent);

    // Replaces the content widget and follows its window title; null keeps
    // the current content but stops following its title.
    void setWidget(QWidget* widget);
    void setOvershoot(bool vertical, bool horizontal);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool viewportEvent(QEvent* event) override;
};
