#pragma once

#include <QMenu>
#include <QPoint>

// The base of ordinary context menus: deleted when closed, and opened one
// turn of the event loop after it is asked to, at the position given then.
class ContextMenuBase : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenuBase(QWidget* parent = nullptr);
    ~ContextMenuBase() override;

    QPoint popupPosition() const { return m_pos; }

public slots:
    // At the mouse position taken now.
    void popup();
    void popup(const QPoint& pos);
    void popupByTimer();

private:
    QPoint m_pos;
};
