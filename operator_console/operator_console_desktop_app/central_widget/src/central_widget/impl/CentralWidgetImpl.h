#pragma once

#include "central_widget/CentralWidget.h"

#include "view_context/CurrentViewIndex.h"

class InfoPane;
class ModelEvent;

namespace central_widget_impl {

// Both children cover the whole widget; only the one of the current view is
// visible. A new room brings the chats to front.
class CentralWidgetImpl : public CentralWidget
{
public:
    CentralWidgetImpl(ViewContext* viewContext, QWidget* parent);

    TopSplitter* topSplitter() override { return m_topSplitter; }
    void showVisitorDetails(qint64 visitorId) override;

    InfoPane* infoPane() const { return m_infoPane; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showView(CurrentViewIndex index);
    void onModelEvent(const ModelEvent& modelEvent);

    ViewContext* m_viewContext;
    TopSplitter* m_topSplitter;
    InfoPane* m_infoPane;
};

} // namespace central_widget_impl
