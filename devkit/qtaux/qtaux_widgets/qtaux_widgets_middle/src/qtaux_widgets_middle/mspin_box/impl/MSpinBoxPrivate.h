/*
 * Holds the number, range, step and mode flags behind one MSpinBox, together with pointers to the
 * text view, the two buttons and the two timers its methods work with. A fresh object stands for 0
 * in the range 0 to 99 with step 1, horizontal, neither read-only nor editable, without wrapping.
 * Those pointers start null, so nothing may use them before they are assigned.
 */
#pragma once

#include <QObject>
#include <QPointer>

class MButton;
class MSpinBox;
class QTimer;

namespace mspinbox_impl {
class MSpinBoxTextView;
}

// The state and the stepping rules of one MSpinBox.
class MSpinBoxPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MSpinBoxPrivate(MSpinBox* q);

    void setUp();
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void stepUp();
    void stepDown();
    void setOrientation(Qt::Orientation orientation);
    void setReadOnly(bool readOnly);
    void setEditable(bool editable);
    void relayout();
    void stopTimers();
    void stopAutoRepeat();
    void autoRepeatStep();
    void startKeyRepeat(bool upward);

    MSpinBox* m_q;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_singleStep = 1;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_readOnly = false;
    bool m_editable = false;
    bool m_wrapping = false;
    mspinbox_impl::MSpinBoxTextView* m_textView = nullptr;
    MButton* m_upButton = nullptr;
    MButton* m_downButton = nullptr;
    QTimer* m_autoRepeatDelayTimer = nullptr;
    QTimer* m_autoRepeatTimer = nullptr;
    bool m_stepUpward = false;
    bool m_autoRepeated = false;

private:
    void onButtonPressed();
    void onButtonClicked();
};
