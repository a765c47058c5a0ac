#pragma once

#include <QWidget>

class CarouselWidget;
class MButton;
class MLabel;

// The bar over a carousel: back, the carousel's window title, forward and
// close. Back and forward show only where there is a page to go to.
class CarouselWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselWidgetTitleBar(CarouselWidget* carousel);

    void setForwardButtonAllowed(bool isAllowed);
    bool isForwardButtonAllowed() const { return m_isForwardButtonAllowed; }

    MButton* backButton() const { return m_backButton; }
    MButton* forwardButton() const { return m_forwardButton; }
    MButton* closeButton() const { return m_closeButton; }
    MLabel* titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateButtons();

    CarouselWidget* m_carousel;
    MButton* m_backButton;
    MLabel* m_titleLabel;
    MButton* m_forwardButton;
    MButton* m_closeButton;
    bool m_isForwardButtonAllowed = true;
};
