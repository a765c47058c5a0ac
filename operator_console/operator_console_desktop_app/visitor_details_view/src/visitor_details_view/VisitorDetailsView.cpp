/*
 * Hands out the details view and the general information page while keeping the implementation
 * classes out of the public header. Callers get the abstract type or a finished string.
 */
#include "visitor_details_view/VisitorDetailsView.h"

#include "visitor_details_view/impl/VisitorDetailsViewImpl.h"
#include "visitor_details_view/impl/VisitorGeneralInfoHtmlGenerator.h"

VisitorDetailsView* VisitorDetailsView::create(ViewContext* viewContext, QWidget* parent)
{
    return new visitor_details_view_impl::VisitorDetailsViewImpl(viewContext, parent);
}

QString VisitorDetailsView::generalInfoHtml(const Visitor* visitor, const MPalette* palette)
{
    // The generator is a temporary, so visitor and palette need to stay alive for this call and no
    // longer.
    return visitor_details_view_impl::VisitorGeneralInfoHtmlGenerator(visitor, palette).generate();
}

VisitorDetailsView::VisitorDetailsView(QWidget* parent)
    : QWidget(parent)
{
}
