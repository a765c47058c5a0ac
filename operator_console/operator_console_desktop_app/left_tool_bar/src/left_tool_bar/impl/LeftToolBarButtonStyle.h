#pragma once

#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

class ViewContext;
class MButton;

namespace left_tool_bar_impl {

// The look of the left tool bar's buttons: icon over text, white on the dark
// bar, a faint fill while checked, no frame and no rounding. One instance
// serves every left tool bar.
class LeftToolBarButtonStyle : public MButtonStyleLight
{
public:
    explicit LeftToolBarButtonStyle(QObject* parent = nullptr);

    static LeftToolBarButtonStyle* instance();

    bool iconAboveText() const override;
    QFont font(const QAbstractButton* button) const override;
    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
    QSize iconSize() const override;
    QMargins contentMargins() const override;
    double cornerRadius() const override;
};

// The login button's style: the icon and its colour tell the displayed
// presence; while connecting, two icons alternate every 400 ms.
class LeftToolBarLoginButtonStyle : public LeftToolBarButtonStyle
{
public:
    LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* loginButton);

    QColor iconColor(const QAbstractButton* button) const override;
    // Sets the icon for the current status and starts the animation while connecting.
    void update();
    // One animation step: switches the connecting icon while connecting, else stops.
    void onAnimationTick();
    bool isAnimating() const { return m_animationTimerId != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void switchConnectingIcon();

    ViewContext* m_viewContext;
    MButton* m_loginButton;
    int m_animationTimerId = 0;
};

} // namespace left_tool_bar_impl
