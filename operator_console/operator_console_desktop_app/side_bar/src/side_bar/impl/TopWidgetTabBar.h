#pragma once

#include <QWidget>

class MButton;
class ModelEvent;
class ViewContext;

namespace side_bar_impl {

// The "Visitor details" | "Navigations" tab buttons. Navigations can be
// chosen only while the model knows the current room's visitor.
class TopWidgetTabBar : public QWidget
{
    Q_OBJECT

public:
    TopWidgetTabBar(ViewContext* viewContext, QWidget* parent);

    bool isVisitorDetailsTabActive() const;
    bool isNavigationsTabActive() const;
    void updateTabs();

    MButton* visitorDetailsButton() const { return m_visitorDetailsButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }

signals:
    void tabChanged();

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    ViewContext* m_viewContext;
    MButton* m_visitorDetailsButton;
    MButton* m_navigationsButton;
};

} // namespace side_bar_impl
