/*
 * Lets the user change a bounded integer with two buttons, the Up and Down keys, the wheel or a
 * text view. MSpinBox mostly forwards to MSpinBoxPrivate, which holds the state, the child widgets
 * and the timers; steps and range changes go through its setValue(), which refreshes the text and
 * then emits valueChanged(). Holding a button or key starts a one-shot delay and then a faster
 * repeat timer, and m_autoRepeated records that the hold has already stepped. The text view has
 * the focus on behalf of the spin box, whose event filter watches it for lost focus and key
 * releases.
 */
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include "qtaux_widgets_middle/mspin_box/impl/MSpinBoxPrivate.h"
#include "qtaux_widgets_middle/mspin_box/impl/MSpinBoxTextView.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace mspinbox_cpp {

// The square step buttons of every spin box.
class SpinBoxStepButtonStyle : public MButtonStyleLight
{
public:
    static SpinBoxStepButtonStyle* instance()
    {
        // Built on first use and shared by the buttons of all spin boxes until the program ends.
        static SpinBoxStepButtonStyle style;
        return &style;
    }

    QSize iconSize() const override { return QSize(20, 20); }
    QMargins contentMargins() const override { return QMargins(4, 4, 4, 4); }
    double cornerRadius() const override { return 0; }
};

// Rounds halves away from zero.
int roundAway(double value)
{
    return int(std::round(value));
}

} // namespace mspinbox_cpp

MSpinBoxPrivate::MSpinBoxPrivate(MSpinBox* q)
    : QObject(q)
    , m_q(q)
{
}

// Separate from the constructor, so that the spin box's d is already assigned while the children
// are created and the text view is refreshed.
void MSpinBoxPrivate::setUp()
{
    m_textView = new mspinbox_impl::MSpinBoxTextView(m_q);
    m_upButton = new MButton(m_q);
    m_downButton = new MButton(m_q);
    m_autoRepeatDelayTimer = new QTimer(this);
    m_autoRepeatDelayTimer->setInterval(500);
    m_autoRepeatDelayTimer->setSingleShot(true);
    m_autoRepeatTimer = new QTimer(this);
    m_autoRepeatTimer->setInterval(80);

    m_q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_q->setFocusPolicy(Qt::NoFocus);
    // Focus given to the spin box lands in the text view. The buttons refuse focus as well, so
    // clicking them does not take it away from there.
    m_q->setFocusProxy(m_textView);

    for (MButton* button : {m_upButton, m_downButton}) {
        button->setButtonStyle(mspinbox_cpp::SpinBoxStepButtonStyle::instance());
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_upButton->setIcon(Glyphs::squarePlus());
    m_downButton->setIcon(Glyphs::squareMinus());

    connect(m_autoRepeatDelayTimer, &QTimer::timeout, this, [this] {
        // The order matters: stopAutoRepeat() clears m_autoRepeated and autoRepeatStep() sets it
        // again. Steps come about 500 ms into the hold, then at 580, 660 and so on.
        stopAutoRepeat();
        autoRepeatStep();
        m_autoRepeatTimer->start();
    });
    connect(m_autoRepeatTimer, &QTimer::timeout, this, &MSpinBoxPrivate::autoRepeatStep);

    relayout();

    for (MButton* button : {m_upButton, m_downButton}) {
        connect(button, &MButton::pressed, this, &MSpinBoxPrivate::onButtonPressed);
        connect(button, &MButton::released, this, &MSpinBoxPrivate::stopTimers);
        connect(button, &MButton::clicked, this, &MSpinBoxPrivate::onButtonClicked);
    }
    m_textView->installEventFilter(m_q);
    m_textView->refresh();
}

void MSpinBoxPrivate::setValue(int value)
{
    // Ends an edit under way first, even if the value then turns out to be the current one.
    m_textView->cancelEditing();
    if (value < m_minimum || value > m_maximum) {
        qWarning() << "Setting MSpinbox out of range value -  value will be bounded to [min, max] range";
        value = qBound(m_minimum, value, m_maximum);
    }
    if (value == m_value)
        return;
    // Stored before the refresh and the signal, so that both the text and the connected slots see
    // the new value. The signal comes last and only for a real change.
    m_value = value;
    m_textView->refresh();
    emit m_q->valueChanged(value);
}

void MSpinBoxPrivate::setRange(int minimum, int maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    // A reversed range is refused as a whole and the old one stays.
    if (maximum < minimum) {
        qWarning() << "MSpinBox range minimum must be less or equal to maximum";
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    // Bounded beforehand, so setValue() has nothing to warn about. With value 50, a new range of 0
    // to 20 gives 20 and one valueChanged(); a value already inside emits nothing.
    setValue(qBound(minimum, m_value, maximum));
}

void MSpinBoxPrivate::stepUp()
{
    // In 64 bits, so a step past INT_MAX cannot wrap around.
    qint64 value = qint64(m_value) + m_singleStep;
    // Wrapping jumps to the other end and does not carry the remainder over: in 0 to 10 with step
    // 3, 9 goes to 0 when wrapping and to 10 otherwise.
    if (value > m_maximum)
        value = m_wrapping ? m_minimum : m_maximum;
    setValue(int(value));
}

void MSpinBoxPrivate::stepDown()
{
    qint64 value = qint64(m_value) - m_singleStep;
    // The mirror case: in 0 to 10 with step 3, 1 goes to 10 when wrapping and to 0 otherwise.
    if (value < m_minimum)
        value = m_wrapping ? m_maximum : m_minimum;
    setValue(int(value));
}

void MSpinBoxPrivate::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    if (orientation == Qt::Horizontal) {
        m_upButton->setIcon(Glyphs::squarePlus());
        m_downButton->setIcon(Glyphs::squareMinus());
    } else {
        m_upButton->setIcon(Glyphs::arrowUp());
        m_downButton->setIcon(Glyphs::arrowDown());
    }
    relayout();
}

void MSpinBoxPrivate::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    // An edit under way is committed here, whereas setValue() cancels it.
    m_textView->commitEditing();
    m_textView->refresh();
}

void MSpinBoxPrivate::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    m_textView->commitEditing();
}

void MSpinBoxPrivate::relayout()
{
    // Only the layout goes; the buttons and the text view are children of the spin box and are
    // placed anew.
    delete m_q->layout();
    QBoxLayout* layout;
    if (m_orientation == Qt::Horizontal) {
        layout = new QHBoxLayout(m_q);
        layout->addWidget(m_downButton, 0, Qt::AlignVCenter);
        layout->addWidget(m_textView, 0, Qt::AlignVCenter);
        layout->addWidget(m_upButton, 0, Qt::AlignVCenter);
    } else {
        layout = new QVBoxLayout(m_q);
        layout->addWidget(m_upButton, 0, Qt::AlignHCenter);
        layout->addWidget(m_textView, 0, Qt::AlignHCenter);
        layout->addWidget(m_downButton, 0, Qt::AlignHCenter);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(m_q).scaledX(2));
}

// Leaves m_autoRepeated alone, unlike stopAutoRepeat(). A button's release must use this one,
// because the clicked() that follows still needs to know whether the hold has stepped.
void MSpinBoxPrivate::stopTimers()
{
    m_autoRepeatDelayTimer->stop();
    m_autoRepeatTimer->stop();
}

void MSpinBoxPrivate::stopAutoRepeat()
{
    stopTimers();
    m_autoRepeated = false;
}

void MSpinBoxPrivate::autoRepeatStep()
{
    m_autoRepeated = true;
    if (m_stepUpward)
        stepUp();
    else
        stepDown();
}

// A key steps at once and again after the delay, while a button steps on its click or, when held,
// from the delay on.
void MSpinBoxPrivate::startKeyRepeat(bool upward)
{
    m_stepUpward = upward;
    m_autoRepeatDelayTimer->start();
    if (upward)
        stepUp();
    else
        stepDown();
}

void MSpinBoxPrivate::onButtonPressed()
{
    // A mouse click ends in QAbstractButton::click(), which emits pressed()
    // once more, with the mouse button already up, right before clicked().
    // That is no new hold: it must neither start the repeat nor forget that
    // the hold just ended has stepped already.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return;
    // The repeat runs from a timer, where sender() is no longer the button, so the direction is
    // remembered here.
    m_stepUpward = sender() == m_upButton;
    stopAutoRepeat();
    m_autoRepeatDelayTimer->start();
}

void MSpinBoxPrivate::onButtonClicked()
{
    stopTimers();
    // The click that ends a repeating hold adds no step: a button held for 700 ms steps at about
    // 500, 580 and 660 ms, and its release changes nothing more.
    if (m_autoRepeated) {
        m_autoRepeated = false;
        return;
    }
    if (sender() == m_upButton)
        stepUp();
    else
        stepDown();
}

MSpinBox::MSpinBox(QWidget* parent)
    : QWidget(parent)
    , d(new MSpinBoxPrivate(this))
{
    d->setUp();
}

MSpinBox::~MSpinBox()
{
    // The text view goes first: the focus it may hold leaves it while it is
    // still whole, and an edit under way ends unsaved, before the private part
    // it reads is gone. The private part is also a child; let the unique
    // pointer delete it next.
    delete d->m_textView;
    d->m_textView = nullptr;
    d.reset();
}

int MSpinBox::value() const
{
    return d->m_value;
}

void MSpinBox::setValue(int value)
{
    d->setValue(value);
}

int MSpinBox::minimum() const
{
    return d->m_minimum;
}

int MSpinBox::maximum() const
{
    return d->m_maximum;
}

void MSpinBox::setMinimum(int value)
{
    // A minimum above the current maximum is refused and does not push the maximum up: in 0 to 10,
    // setMinimum(20) changes nothing. Use setRange() to move both ends at once.
    d->setRange(value, d->m_maximum);
}

void MSpinBox::setMaximum(int value)
{
    d->setRange(d->m_minimum, value);
}

std::pair<int, int> MSpinBox::range() const
{
    return {d->m_minimum, d->m_maximum};
}

void MSpinBox::setRange(int minimum, int maximum)
{
    d->setRange(minimum, maximum);
}

void MSpinBox::setRange(const std::pair<int, int>& range)
{
    d->setRange(range.first, range.second);
}

int MSpinBox::singleStep() const
{
    return d->m_singleStep;
}

void MSpinBox::setSingleStep(int step)
{
    d->m_singleStep = step;
}

Qt::Orientation MSpinBox::orientation() const
{
    return d->m_orientation;
}

void MSpinBox::setOrientation(Qt::Orientation orientation)
{
    d->setOrientation(orientation);
}

bool MSpinBox::isReadOnly() const
{
    return d->m_readOnly;
}

void MSpinBox::setReadOnly(bool readOnly)
{
    d->setReadOnly(readOnly);
}

bool MSpinBox::isEditable() const
{
    return d->m_editable;
}

void MSpinBox::setEditable(bool editable)
{
    d->setEditable(editable);
}

bool MSpinBox::wrapping() const
{
    return d->m_wrapping;
}

void MSpinBox::setWrapping(bool wrapping)
{
    // Takes effect at the next step past an end; the current value stays.
    d->m_wrapping = wrapping;
}

QString MSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}

void MSpinBox::stepUp()
{
    d->stepUp();
}

void MSpinBox::stepDown()
{
    d->stepDown();
}

bool MSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (d && watched == d->m_textView) {
        // Once the focus is gone the key release goes elsewhere, and the repeat would run on
        // without it.
        if (event->type() == QEvent::FocusOut)
            d->stopAutoRepeat();
        if (event->type() == QEvent::Show)
            d->m_textView->followPalette();
        // The line edit accepts every key release itself, so the releases
        // of Up and Down are taken here before it sees them.
        if (event->type() == QEvent::KeyRelease) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->key() == Qt::Key_Up || keyEvent->key() == Qt::Key_Down) {
                keyReleaseEvent(keyEvent);
                // While text is being edited keyReleaseEvent() ignores the event, and the release
                // then goes on to the text view.
                return keyEvent->isAccepted();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MSpinBox::wheelEvent(QWheelEvent* event)
{
    if (d->m_textView->isEditing())
        return;
    d->stopAutoRepeat();
    // angleDelta() is in eighths of a degree, and 15 degrees make one step. A delta of 120 gives
    // 15 degrees and one step up, -240 gives -30 and two steps down, 60 gives 7.5, rounded to 8,
    // and one step, 40 gives 5 and none.
    const QPoint degrees(mspinbox_cpp::roundAway(event->angleDelta().x() / 8.0),
                         mspinbox_cpp::roundAway(event->angleDelta().y() / 8.0));
    if (!degrees.isNull()) {
        const int steps = mspinbox_cpp::roundAway(degrees.y() / 15.0);
        // At most one of the two loops runs. Stepping singly applies bounds and wrapping at each
        // step and emits valueChanged() for each change.
        for (int i = 0; i < steps; ++i)
            stepUp();
        for (int i = 0; i < -steps; ++i)
            stepDown();
    }
    event->accept();
}

void MSpinBox::keyPressEvent(QKeyEvent* event)
{
    // Ignored unless handled below, so that other keys, and the arrows during an edit, can reach
    // the parent.
    event->ignore();
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return;
    if (d->m_textView->isEditing())
        return;
    event->accept();
    // The spin box's own timers do the repeating. The system's repeats are accepted but dropped,
    // or they would step a second time and restart the delay.
    if (event->isAutoRepeat())
        return;
    d->startKeyRepeat(event->key() == Qt::Key_Up);
}

void MSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return;
    if (d->m_textView->isEditing())
        return;
    event->accept();
    // A held key can deliver auto-repeated releases too; only the real one ends the hold.
    if (event->isAutoRepeat())
        return;
    d->stopAutoRepeat();
}

void MSpinBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    d->stopAutoRepeat();
}

void MSpinBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A spin box disabled during a hold may not get the release, so the repeat is stopped here.
    if (event->type() == QEvent::EnabledChange && d)
        d->stopAutoRepeat();
}
