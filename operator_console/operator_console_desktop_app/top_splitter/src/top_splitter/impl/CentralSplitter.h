#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QWidget>

class ViewContext;

namespace central_splitter_impl {

class WorkspaceSplitter;

// The room tabs (left pane) beside the workspace; the tabs' width is
// remembered per profile.
class CentralSplitter : public SplitterWidget
{
public:
    CentralSplitter(ViewContext* viewContext, QWidget* parent);
    ~CentralSplitter() override;

    WorkspaceSplitter* workspaceSplitter() const { return m_workspaceSplitter; }

private:
    ViewContext* m_viewContext;
    QWidget* m_leftPane;
    WorkspaceSplitter* m_workspaceSplitter;
};

// The room tabs on the panel fill with a separator line along the right edge.
class LeftPane : public QWidget
{
public:
    LeftPane(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
};

} // namespace central_splitter_impl
