#pragma once

#include <QMargins>
#include <QMetaType>
#include <QPointer>
#include <QWidget>

#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"
class MouseClickWatcher;

namespace mcheck_box_impl {
class AbstractSwitchFigure;
}

// The program's two-state control in one of five looks: check box, radio
// button, toggle switch, rotary switch or up/down switch. It shows a figure
// and an optional text widget (a word-wrapping MLabel by default). Clicks
// come from a MouseClickWatcher that also tints the whole box. A box in an
// MCheckBoxesGroup lets the group decide every change; ungrouped radio
// buttons under one parent exclude each other.
class MCheckBox : public QWidget
{
    Q_OBJECT

public:
    // Fixed to int: a mode read from outside may hold any int, and the
    // setters fall back for values outside the list.
    enum Mode : int
    {
        CheckBox = 0,
        RadioButton = 1,
        ToggleSwitch = 2,
        RotarySwitch = 3,
        UpDownSwitch = 4,
    };

    explicit MCheckBox(QWidget* parent = nullptr);
    MCheckBox(Mode mode, QWidget* parent);
    MCheckBox(const QString& text, QWidget* parent);
    MCheckBox(Mode mode, const QString& text, QWidget* parent);
    ~MCheckBox() override;

    bool isChecked() const;
    Mode mode() const { return m_mode; }
    QString text() const;

    void setMargins(const QMargins& margins);
    const QMargins& margins() const { return m_margins; }
    void setTextWidget(QWidget* textWidget);
    QWidget* textWidget() const { return m_textWidget; }
    mcheck_box_impl::AbstractSwitchFigure* figure() const { return m_figure; }
    void setTextAlignment(Qt::Alignment alignment);
    void setFigureAlignment(Qt::Alignment alignment);
    void setWordWrap(bool on);
    void setHoverHighlightEnabled(bool on);
    void setPressHighlightEnabled(bool on);
    MCheckBoxesGroup* group() const { return m_group; }

public slots:
    void setText(const QString& text);
    void setChecked(bool isChecked);
    void toggle();
    void setMode(MCheckBox::Mode mode);

signals:
    void toggled(bool isChecked);

protected slots:
    virtual void onClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MCheckBoxesGroup;

    void applyChecked(bool isChecked, bool isAnimationEnabled);
    void setRadioChecked(bool isChecked, bool isAnimationEnabled);
    void updateLayout();
    void recreateFigure();
    MouseClickWatcher* mouseClickWatcher() const;

    Mode m_mode;
    mcheck_box_impl::AbstractSwitchFigure* m_figure = nullptr;
    QWidget* m_textWidget = nullptr;
    Qt::Alignment m_textAlignment = Qt::AlignTop;
    Qt::Alignment m_figureAlignment = Qt::AlignTop;
    QPointer<MCheckBoxesGroup> m_group;
    QMargins m_margins;
};

Q_DECLARE_METATYPE(MCheckBox::Mode)
