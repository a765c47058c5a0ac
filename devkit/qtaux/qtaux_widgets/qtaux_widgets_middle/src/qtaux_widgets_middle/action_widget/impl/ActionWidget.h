#pragma once

#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {
class ActionWidgetIcon;
class ActionWidgetLabel;
} // namespace action_widget_impl

// One clickable row that shows an action (icon and text), follows its
// changes and triggers it when clicked; it goes away with its action. A
// separator action gives an empty row 4 dip high.
class ActionWidget : public QWidget
{
    Q_OBJECT

public:
    ActionWidget(QAction* action, QWidget* parent);

    QAction* action() const { return m_action; }
    Qt::Alignment contentAlignment() const { return m_contentAlignment; }
    void setContentAlignment(Qt::Alignment alignment);

    action_widget_impl::ActionWidgetIcon* icon() const { return m_icon; }
    action_widget_impl::ActionWidgetLabel* label() const { return m_label; }

signals:
    // Once per accepted click, just before the action is triggered.
    void beforeActionTrigger();

public slots:
    void onClicked();
    void adjust();

private:
    void layOut();

    QPointer<QAction> m_action;
    action_widget_impl::ActionWidgetIcon* m_icon;
    action_widget_impl::ActionWidgetLabel* m_label;
    Qt::Alignment m_contentAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};
