#pragma once

#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"

#include "qtaux_gui/SvgIcon.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>

class MButtonStyleBase;
class MouseClickWatcher;
class QAction;

// The program's push button. Its whole look is one cached image composed by
// MButtonDrawer from an SVG icon, the text and the values of an exchangeable
// button style; its mouse behaviour comes from a MouseClickWatcher. A button
// can follow an action: it mirrors the action's states and triggers it when
// clicked, after an MAction had the chance to cancel.
class MButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MButton(QWidget* parent = nullptr);
    MButton(const QString& text, QWidget* parent);
    MButton(const SvgIcon& icon, QWidget* parent);
    MButton(const SvgIcon& icon, const QString& text, QWidget* parent);
    MButton(QAction* action, QWidget* parent);
    ~MButton() override;

    void setButtonStyle(MButtonStyleBase* style);
    MButtonStyleBase* buttonStyle() const { return m_buttonStyle; }

    using QPushButton::setIcon;
    void setIcon(const SvgIcon& icon);
    // The icon drawn: the button's own, else the followed MAction's, else null.
    const SvgIcon& svgIcon() const;

    void setText(const QString& text);
    void setTextVisible(bool isVisible);
    bool isTextVisible() const { return m_isTextVisible; }
    void setTextFromAction(bool isTextFromAction);

    void setAction(QAction* action, bool isTextFromAction);
    void resetAction();
    QAction* action() const { return m_action; }

    // Announce a left click when the button goes down instead of when it is released.
    void setClickOnPress(bool on);

    // Gives the widget keyboard focus at the next turn of the event loop.
    static void setFocusLater(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The composed image, for tests and for subclasses that draw it elsewhere.
    const QImage& image() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

protected slots:
    virtual void onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);

private slots:
    void refresh();
    void refreshCursorStyle();
    void matchToAction();
    void onActionDestroyed();
    void onClicked();
    void onMouseHoverChanged(const MouseClickWatcherEvent& event);

private:
    MouseClickWatcher* m_mouseClickWatcher;
    MButtonStyleBase* m_buttonStyle;
    mutable QImage m_image;
    mutable QSize m_sizeHint;
    SvgIcon m_icon;
    QPointer<QAction> m_action;
    bool m_isTextVisible = true;
    bool m_isTextFromAction = false;
};
