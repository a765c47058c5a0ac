/*
 * Funnels mouse, keyboard, focus, palette, style and action changes into refresh(), which drops
 * the cached image and size hint and asks for a repaint; the next paint or size request composes
 * them again through MButtonDrawer. Clicks arrive from the mouse watcher or the keyboard and run
 * through onClicked() to the followed action. The action's new state comes back through
 * setChecked() and matchToAction(). An action whose parent is the button belongs to it and is
 * deleted with it or by resetAction(); another action is just let go.
 */
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButtonDrawer.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

MButton::MButton(QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{
}

MButton::MButton(const QString& text, QWidget* parent)
    : MButton(SvgIcon(), text, parent)
{
}

MButton::MButton(const SvgIcon& icon, QWidget* parent)
    : MButton(icon, QString(), parent)
{
}

MButton::MButton(const SvgIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(parent)
    , m_mouseClickWatcher(new MouseClickWatcher(this))
    , m_buttonStyle(MButtonStyleBase::instance())
{
    setIcon(icon);
    setText(text);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    refreshCursorStyle();
    connect(m_mouseClickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &QAbstractButton::click);
    connect(m_mouseClickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, &MButton::onMouseHoverChanged);
    connect(m_mouseClickWatcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
            [this](const MouseClickWatcherEvent& event) { onMouseLeftButtonPressedChanged(event); });
    connect(MPalette::fromObject(this), &MPalette::changed, this, &MButton::refresh);
    connect(m_buttonStyle, &MButtonStyleBase::changed, this, &MButton::refresh);
    // The checked state is part of the colours, so a toggle needs a new image even when no action
    // is followed.
    connect(this, &QAbstractButton::toggled, this, &MButton::refresh);
}

MButton::MButton(QAction* action, QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{
    // With false the action's text is not copied: the button shows the icon alone until a text is
    // set or taken from the action.
    setAction(action, false);
}

MButton::~MButton()
{
    if (m_action && m_action->parent() == this) {
        // Disconnected first, so that the action's destroyed signal does not call
        // onActionDestroyed() on a button being torn down.
        disconnect(m_action, nullptr, this, nullptr);
        delete m_action;
    }
    m_action = nullptr;
}

// The style must not be null and is not owned: the button keeps a plain pointer, so the style has
// to outlive its use here. The old style is disconnected, as a shared one would go on refreshing
// this button.
void MButton::setButtonStyle(MButtonStyleBase* style)
{
    Q_ASSERT(style);
    disconnect(m_buttonStyle, &MButtonStyleBase::changed, this, &MButton::refresh);
    m_buttonStyle = style;
    connect(m_buttonStyle, &MButtonStyleBase::changed, this, &MButton::refresh);
    refreshCursorStyle();
    refresh();
}

void MButton::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    refresh();
}

const SvgIcon& MButton::svgIcon() const
{
    if (!m_icon.isNull())
        return m_icon;
    return MAction::svgIcon(m_action.data());
}

void MButton::setText(const QString& text)
{
    QAbstractButton::setText(text);
    refresh();
}

void MButton::setTextVisible(bool isVisible)
{
    if (isVisible == m_isTextVisible)
        return;
    m_isTextVisible = isVisible;
    refresh();
}

// Just records the choice: the text is copied at the next matchToAction(), and switching it off
// keeps the text shown now.
void MButton::setTextFromAction(bool isTextFromAction)
{
    m_isTextFromAction = isTextFromAction;
}

void MButton::setAction(QAction* action, bool isTextFromAction)
{
    // The action followed already: resetting would delete an action of the
    // button's own and then follow what is gone.
    if (action != nullptr && action == m_action) {
        m_isTextFromAction = isTextFromAction;
        matchToAction();
        return;
    }
    resetAction();
    if (!action)
        return;
    m_action = action;
    action->installEventFilter(this);
    m_isTextFromAction = isTextFromAction;
    connect(action, &QObject::destroyed, this, &MButton::onActionDestroyed);
    connect(action, &QAction::changed, this, &MButton::matchToAction);
    connect(action, &QAction::toggled, this, &QAbstractButton::setChecked);
    // Unique because resetAction() leaves this connection of the button to itself in place;
    // without it, a second setAction() would trigger the action twice per click.
    connect(this, &QAbstractButton::clicked, this, &MButton::onClicked, Qt::UniqueConnection);
    matchToAction();
}

void MButton::resetAction()
{
    if (!m_action)
        return;
    QAction* action = m_action;
    // Both directions are cut before a possible delete, so destroyed does not call back. The
    // states mirrored so far, such as enabled, checked and text, stay on the button.
    disconnect(action, nullptr, this, nullptr);
    disconnect(this, nullptr, action, nullptr);
    action->removeEventFilter(this);
    if (action->parent() == this)
        delete action;
    m_action = nullptr;
    m_isTextFromAction = false;
    refresh();
}

void MButton::setClickOnPress(bool on)
{
    m_mouseClickWatcher->setLeftButtonClickOnPress(on);
}

void MButton::setFocusLater(QWidget* widget)
{
    // The widget is also the timer's context, so the call is dropped if the widget is destroyed
    // first.
    QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

const QImage& MButton::image() const
{
    if (m_image.isNull())
        m_image = MButtonDrawer(this).image();
    return m_image;
}

QSize MButton::sizeHint() const
{
    // The size goes with the image (refresh drops both), but a button off
    // screen keeps no image for its size alone: panes of many buttons may
    // wait hidden in large numbers. Layouts ask a hidden button for its size
    // several times before it is shown; it is composed once for them.
    if (!m_sizeHint.isValid()) {
        const QImage composed = isVisible() || !m_image.isNull() ? image() : MButtonDrawer(this).image();
        const double ratio = devicePixelRatioF();
        // From device pixels to widget units: 132 × 44 pixels at ratio 1.5 give 88 × 29.
        m_sizeHint = QSize(qRound(composed.width() / ratio), qRound(composed.height() / ratio));
    }
    return m_sizeHint;
}

QSize MButton::minimumSizeHint() const
{
    return sizeHint();
}

bool MButton::event(QEvent* event)
{
    // The base class would take a double click as another press; presses and clicks come from the
    // mouse watcher instead.
    if (event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

bool MButton::eventFilter(QObject* watched, QEvent* event)
{
    // The event arrives even while hideEvent() has blocked the action's signals, so a hidden
    // button still appears when its own action becomes visible.
    if (watched == m_action && event->type() == QEvent::ActionChanged)
        matchToAction();
    return QPushButton::eventFilter(watched, event);
}

void MButton::keyPressEvent(QKeyEvent* event)
{
    // In a dialog QPushButton clicks (auto-)default buttons on Return itself;
    // counting the clicks keeps one key press to one click.
    int clicks = 0;
    // The lambda holds a reference to a local variable and must be disconnected before this method
    // returns.
    const QMetaObject::Connection counter = connect(this, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    QPushButton::keyPressEvent(event);
    disconnect(counter);
    const bool isReturn = event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier;
    const bool isEnter = event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier;
    if ((isReturn || isEnter) && clicks == 0) {
        click();
        event->accept(); // handled here: the dialog must not act on it again
    }
}

void MButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    refresh();
}

void MButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    refresh();
}

void MButton::paintEvent(QPaintEvent*)
{
    const QImage& composed = image();
    const QSize imageSize = composed.deviceIndependentSize().toSize();
    QPainter painter(this);
    // A difference of one unit comes from rounding; drawing unscaled then keeps text and icon
    // sharp. Beyond that the whole image is stretched to the widget's size in device pixels, e.g.
    // 120 units at ratio 1.5 to 180 pixels.
    if (qAbs(imageSize.width() - width()) <= 1 && qAbs(imageSize.height() - height()) <= 1) {
        painter.drawImage(QPoint(0, 0), composed);
        return;
    }
    const double ratio = devicePixelRatioF();
    QImage scaled = composed.scaled(QSize(qRound(width() * ratio), qRound(height() * ratio)), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(0, 0), scaled);
}

void MButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_action) {
        // Signals blocked by hideEvent() are let through again, and matchToAction() catches up
        // with what was missed meanwhile.
        m_action->blockSignals(false);
        matchToAction();
    }
}

void MButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the button's own action is silenced; one with another parent may have other listeners.
    if (m_action && m_action->parent() == this)
        m_action->blockSignals(true);
}

void MButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    refresh();
}

bool MButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle counts, including the transparent pixels outside rounded corners.
    return rect().contains(pos);
}

void MButton::onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    setDown(event.isMouseLeftButtonPressed());
    // setDown() emits neither signal, so they are sent by hand below. A receiver may delete the
    // button, hence the guard before refresh().
    const QPointer<MButton> self(this);
    if (isDown())
        emit pressed();
    else
        emit released();
    if (self)
        refresh();
}

void MButton::refresh()
{
    m_image = QImage();
    m_sizeHint = QSize();
    update();
}

void MButton::refreshCursorStyle()
{
    m_mouseClickWatcher->setHoverCursor(m_buttonStyle->frameWidth() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MButton::matchToAction()
{
    if (!m_action) {
        qCritical() << "m_action == nullptr";
        return;
    }
    setEnabled(m_action->isEnabled());
    // A button without a parent is not turned into a window of its own.
    if (!isWindow() || !m_action->isVisible())
        setVisible(m_action->isVisible());
    // Checkable comes first, since setChecked() has no effect on a button that is not checkable.
    // It emits toggled but not clicked, so mirroring does not trigger the action.
    setCheckable(m_action->isCheckable());
    setChecked(m_action->isChecked());
    setToolTip(PlainToolTip::ofAction(m_action));
    if (m_isTextFromAction)
        setText(m_action->text());
    refresh();
}

void MButton::onActionDestroyed()
{
    // m_action is already null here, so the refresh also drops an icon that came from the action.
    m_isTextFromAction = false;
    refresh();
}

void MButton::onClicked()
{
    // The action clicked runs unless a receiver cancels it, whatever a
    // receiver below does to the button: it may delete the button or give it
    // another action.
    const QPointer<QAction> action = m_action;
    if (!action)
        return;
    const QPointer<MButton> self(this);
    if (auto* mAction = qobject_cast<MAction*>(action.data())) {
        bool cancelTrigger = false;
        emit mAction->clicked(&cancelTrigger);
        if (cancelTrigger) {
            // A checkable button has toggled itself before clicked is emitted; a cancelled click
            // sets it back to the action's unchanged state.
            if (self && action && action == m_action)
                setChecked(action->isChecked());
            return;
        }
    }
    if (action)
        action->trigger();
}

void MButton::onMouseHoverChanged(const MouseClickWatcherEvent& event)
{
    // Set by hand because the styles read underMouse() for their hover colours; it must precede
    // the refresh.
    setAttribute(Qt::WA_UnderMouse, event.isMouseOverTarget());
    refresh();
}
