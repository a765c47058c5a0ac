/*
 * Decides fonts, colours and sizes for the bar's buttons and animates the login button's icon. The
 * base style answers from constants and from the button passed in, so one shared object can serve
 * many buttons, while the login style is bound to one button and keeps its timer. A status change
 * runs update(), which sets the icon and, while connecting, starts the timer. Its ticks swap two
 * icons until one finds the connecting over and stops the timer.
 */
#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"

#include "left_tool_bar/impl/LeftToolBarIcons.h"

#include "view_commons/MyDisplayPresenceStatusWatcher.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QTimerEvent>

namespace left_tool_bar_impl {

LeftToolBarButtonStyle::LeftToolBarButtonStyle(QObject* parent)
    : MButtonStyleLight(parent)
{
}

LeftToolBarButtonStyle* LeftToolBarButtonStyle::instance()
{
    // Made on the first call and kept until the process ends; it has no parent, and callers must
    // not delete it.
    static LeftToolBarButtonStyle style;
    return &style;
}

bool LeftToolBarButtonStyle::iconAboveText() const
{
    return true;
}

QFont LeftToolBarButtonStyle::font(const QAbstractButton*) const
{
    QFont font = QApplication::font();
    FontUtil::stepFontSize(-1, &font);
    return font;
}

QColor LeftToolBarButtonStyle::textColor(const QAbstractButton* button) const
{
    // Disabled is tested first, so the mouse over a disabled button does not brighten its text.
    if (!button->isEnabled())
        return MPalette::fromObject(button)->text5();
    // Alpha 0xC0 is 192 of 255, about 75 % opaque; under the mouse the white is full.
    return button->underMouse() ? QColor(0xFF, 0xFF, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xFF, 0xC0);
}

QColor LeftToolBarButtonStyle::backgroundColor(const QAbstractButton* button) const
{
    // Alpha 0x20 is 32 of 255, about 13 %; unchecked is fully transparent, so the bar's own colour
    // shows.
    return button->isChecked() ? QColor(0xFF, 0xFF, 0xFF, 0x20) : QColor(0, 0, 0, 0);
}

QSize LeftToolBarButtonStyle::iconSize() const
{
    return QSize(24, 24);
}

QMargins LeftToolBarButtonStyle::contentMargins() const
{
    return QMargins(8, 8, 8, 8);
}

double LeftToolBarButtonStyle::cornerRadius() const
{
    return 0;
}

namespace left_tool_bar_button_style_cpp {

    // Shared by every login button of the process: false shows connecting 2 next.
    bool s_showConnecting1Next = false;

    // A range test that rests on the order of the enum: a status placed between these two counts
    // as connecting, and one moved out of the range no longer does.
    bool isConnecting(const MyDisplayPresenceStatus& status)
    {
        return status.value() >= MyDisplayPresenceStatus::ChoosingServer
            && status.value() <= MyDisplayPresenceStatus::Authenticating;
    }

} // namespace left_tool_bar_button_style_cpp

LeftToolBarLoginButtonStyle::LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* loginButton)
    : LeftToolBarButtonStyle(loginButton)
    , m_viewContext(viewContext)
    , m_loginButton(loginButton)
{
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            [this] { update(); });
    // The watcher reports changes only, so the status already in force is shown here.
    update();
}

QColor LeftToolBarLoginButtonStyle::iconColor(const QAbstractButton* button) const
{
    using namespace left_tool_bar_button_style_cpp;
    const MPalette* palette = MPalette::fromObject(button);
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status();
    QColor color;
    if (status.value() == MyDisplayPresenceStatus::Offline)
        color = palette->red();
    else if (status.value() == MyDisplayPresenceStatus::Online)
        color = palette->green();
    else if (status.value() == MyDisplayPresenceStatus::Away)
        color = palette->yellow();
    else if (isConnecting(status))
        color = palette->skyBlue();
    else {
        // The invalid colour returned here tells of a status that none of the branches knows; a
        // new status needs a branch here and in update().
        qCritical() << "MyDisplayPresenceStatus not handled!";
        return QColor();
    }
    return button->underMouse() ? color.lighter(150) : color;
}

void LeftToolBarLoginButtonStyle::update()
{
    using namespace left_tool_bar_button_style_cpp;
    const LeftToolBarIcons& icons = LeftToolBarIcons::instance();
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status();
    // These three branches leave a running timer alone: its next tick sees that the connecting is
    // over and ends it without touching the icon set here.
    if (status.value() == MyDisplayPresenceStatus::Offline) {
        m_loginButton->setIcon(icons.m_offline);
    } else if (status.value() == MyDisplayPresenceStatus::Online) {
        m_loginButton->setIcon(icons.m_online);
    } else if (status.value() == MyDisplayPresenceStatus::Away) {
        m_loginButton->setIcon(icons.m_away);
    } else if (isConnecting(status)) {
        // Connecting passes through several statuses and each may come here; without this test
        // each would start one more timer and lose the id of the last. The first icon is set at
        // once, not after 400 ms.
        if (m_animationTimerId == 0) {
            switchConnectingIcon();
            m_animationTimerId = startTimer(400, Qt::CoarseTimer);
        }
    } else {
        qCritical() << "MyDisplayPresenceStatus not handled!";
        return;
    }
    // The icon colour follows the status too.
    emit changed();
}

void LeftToolBarLoginButtonStyle::onAnimationTick()
{
    using namespace left_tool_bar_button_style_cpp;
    if (isConnecting(MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status())) {
        switchConnectingIcon();
        return;
    }
    // The id must go back to 0, or update() would take the animation for running and not start it
    // at the next connecting.
    if (m_animationTimerId != 0)
        killTimer(m_animationTimerId);
    m_animationTimerId = 0;
}

void LeftToolBarLoginButtonStyle::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_animationTimerId)
        onAnimationTick();
    else
        LeftToolBarButtonStyle::timerEvent(event);
}

void LeftToolBarLoginButtonStyle::switchConnectingIcon()
{
    using namespace left_tool_bar_button_style_cpp;
    const LeftToolBarIcons& icons = LeftToolBarIcons::instance();
    // With the flag false the second icon is shown and the flag turns true, so the next call shows
    // the first. The flag is not reset when connecting ends.
    m_loginButton->setIcon(s_showConnecting1Next ? icons.m_connecting1 : icons.m_connecting2);
    s_showConnecting1Next = !s_showConnecting1Next;
}

} // namespace left_tool_bar_impl
