/*
 * Hands out the concrete view behind the abstract class, so that hosts do not depend on the
 * implementation.
 */
#include "canned_responses_view/CannedResponsesView.h"

#include "canned_responses_view/impl/CannedResponsesViewImpl.h"

CannedResponsesView* CannedResponsesView::create(ViewContext* viewContext, QWidget* parent)
{
    return new canned_responses_view_impl::CannedResponsesViewImpl(viewContext, parent);
}

CannedResponsesView::CannedResponsesView(QWidget* parent)
    : QWidget(parent)
{
}
