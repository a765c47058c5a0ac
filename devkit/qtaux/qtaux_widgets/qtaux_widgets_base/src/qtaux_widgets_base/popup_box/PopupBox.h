#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QWidget>

// The base of the program's in-window popups (menus, confirmation boxes).
// A box pops up as a child of its window: wrapped in a scroll area on an
// overlay that covers and dims the whole window, at the mouse cursor or
// centred. Deleting the box closes the popup; so do a click on the dimmed
// area and Escape, which delete the box.
class PopupBox : public QWidget
{
    Q_OBJECT

public:
    explicit PopupBox(QWidget* parent = nullptr);
    ~PopupBox() override;

    void setCentered(bool isCentered) { m_isCentered = isCentered; }
    bool isCentered() const { return m_isCentered; }
    // Follow the box's own layout changes with the popup's size.
    void setAutoResize(bool isAutoResize);
    bool isAutoResize() const { return m_isAutoResize; }

    // Pops up over the box's window, or over the active window for a box
    // without a parent.
    void popup();
    void popupOver(QWidget* window);

    QScrollArea* scrollArea() const { return m_scrollArea; }

protected:
    bool event(QEvent* event) override;

private:
    void resizeStep();

    QPointer<QScrollArea> m_scrollArea;
    bool m_isCentered;
    bool m_isAutoResize = false;
};
