/*
 * Draws the title row of a notification and keeps it equal to the window's title. It watches the
 * notification through an event filter, so a title set at any later time reaches the label without
 * a call from the owner. A change of title and a change of the row's own size both lead to
 * updateTitle(), which cuts the title anew from the full text.
 */
#include "corner_notifications/impl/NotificationTitleBar.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleTitleBar.h"

#include "qtaux_gui/DpiInfo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace corner_notifications_impl {

NotificationTitleBar::NotificationTitleBar(QWidget* notification)
    : QWidget(notification)
    , m_notification(notification)
    , m_titleLabel(new QLabel(this))
    , m_closeButton(new MButton(Glyphs::windowClose(), this))
{
    const DpiInfo dpi(notification);
    QFont font = m_titleLabel->font();
    font.setBold(true);
    m_titleLabel->setFont(font);
    // The title can hold a name from outside, so markup in it is shown as typed.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setMinimumWidth(0);
    // Ignored, so that a long title does not ask for more width than the window has.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_closeButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_closeButton->setToolTip(CommonPhrases::close());
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setFixedSize(dpi.scaledSize(20));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.scaledX(8), dpi.scaledY(2), dpi.scaledX(4), dpi.scaledY(2));
    layout->setSpacing(dpi.scaledX(4));
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_closeButton, 0);
    setFixedHeight(dpi.scaledY(24));

    m_notification->installEventFilter(this);
    // Goes through the window's ordinary close, so what the notification has set for closing, such
    // as deletion, applies here too.
    connect(m_closeButton, &MButton::clicked, m_notification, &QWidget::close);
}

bool NotificationTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class call below returns false, and the notification
    // still gets it.
    if (watched == m_notification && event->type() == QEvent::WindowTitleChange)
        updateTitle();
    return QWidget::eventFilter(watched, event);
}

void NotificationTitleBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateTitle();
}

void NotificationTitleBar::updateTitle()
{
    const QString title = m_notification->windowTitle();
    // From the window's width: the row may not have been laid out yet.
    const QMargins margins = layout()->contentsMargins();
    // At a scale of 1 and a window 230 wide this is 230 - 8 - 4 - 20 - 4 = 194. The lower bound of
    // 0 covers a window narrower than its margins and button.
    const int width = qMax(0, m_notification->width() - margins.left() - margins.right() - m_closeButton->width() - layout()->spacing());
    m_titleLabel->setText(QFontMetrics(m_titleLabel->font()).elidedText(title, Qt::ElideRight, width));
    // The title names a room or an operator.
    m_titleLabel->setToolTip(PlainToolTip::of(title));
}

} // namespace corner_notifications_impl
