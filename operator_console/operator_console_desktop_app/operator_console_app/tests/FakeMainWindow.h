#pragma once

#include "main_window/MainWindow.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/widget_util/GoingWindow.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

// A main window without content for the registry's tests: it registers with
// its context like the real one, and its gentle deletion marks it as going,
// hides it and deletes it on the next turn of the event loop.
class FakeMainWindow : public MainWindow
{
public:
    explicit FakeMainWindow(ViewContext* viewContext)
        : m_viewContext(viewContext)
    {
        viewContext->setMainWindow(this);
        viewContext->setMainWindowWidget(this);
        s_created << this;
    }

    static MainWindow* create(ViewContext* viewContext) { return new FakeMainWindow(viewContext); }

    ViewContext* viewContext() override { return m_viewContext; }

    void startGentleDeletion() override
    {
        ++m_gentleDeletionCount;
        GoingWindow::mark(this);
        hide();
        deleteLater();
    }

    int gentleDeletionCount() const { return m_gentleDeletionCount; }

    // Every fake window made so far (null once deleted).
    static QList<QPointer<FakeMainWindow>>& created()
    {
        return s_created;
    }

private:
    ViewContext* m_viewContext;
    int m_gentleDeletionCount = 0;
    static inline QList<QPointer<FakeMainWindow>> s_created;
};
