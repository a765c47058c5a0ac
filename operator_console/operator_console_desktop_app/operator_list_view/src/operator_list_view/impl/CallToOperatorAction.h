#pragma once

#include <QAction>

class ModelEvent;
class ViewContext;

namespace operator_list_view_impl {

class OperatorTableView;

// "Call" on the operator selected in the table: asks the chat server to
// call the operator, or switches to the private room with the operator
// when there is one. Text, tool tip and enabled state follow the
// selection, the current room and the model.
class CallToOperatorAction : public QAction
{
public:
    CallToOperatorAction(ViewContext* viewContext, OperatorTableView* view, QObject* parent);

    void updateState();

private:
    void onModelEvent(const ModelEvent& event);
    void onTriggered();

    ViewContext* m_viewContext;
    OperatorTableView* m_operatorTableView;
};

} // namespace operator_list_view_impl
