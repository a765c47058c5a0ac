#pragma once

#include <QWidget>

class CannedResponsesView;
class ViewContext;

namespace canned_responses_dialog_impl {

// The editor panel of the canned responses dialog: one form at a time, the
// create form or the update form of one response. Update requests of the
// view context open the update form; create requests open a filled create
// form. An update form that ends (Cancel, or its update succeeded) brings
// back an empty create form.
class CannedResponseEditorWidget : public QWidget
{
public:
    CannedResponseEditorWidget(ViewContext* viewContext, CannedResponsesView* view, QWidget* parent);
    ~CannedResponseEditorWidget() override;

    void showCreateWidget();
    void showUpdateWidget(const QString& cannedResponseId);
    void onCreateCannedResponseRequested(const QString& title, const QString& text);

    QWidget* currentWidget() const { return m_currentWidget; }

private:
    void resetLayout();

    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QWidget* m_currentWidget = nullptr;
};

} // namespace canned_responses_dialog_impl
