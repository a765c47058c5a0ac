#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {

// The icon of an action row: the action's icon tinted for the palette, or
// the radio-button figure for a checkable action.
class ActionWidgetIcon : public QWidget
{
public:
    ActionWidgetIcon(QAction* action, QWidget* parent);

    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAction> m_action;
};

// The text of an action row: elided, red for destructive actions, dimmed
// while the action is disabled.
class ActionWidgetLabel : public MLabel
{
    Q_OBJECT

public:
    ActionWidgetLabel(QAction* action, QWidget* parent);

public slots:
    void refresh();

private:
    QPointer<QAction> m_action;
};

} // namespace action_widget_impl
