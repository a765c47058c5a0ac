/*
 * Hides the implementation class behind create(), so callers need only the abstract interface.
 */
#include "top_splitter/TopSplitter.h"

#include "top_splitter/impl/TopSplitterImpl.h"

TopSplitter* TopSplitter::create(ViewContext* viewContext, QWidget* parent)
{
    return new central_splitter_impl::TopSplitterImpl(viewContext, parent);
}

TopSplitter::TopSplitter(QWidget* parent)
    : SplitterWidget(parent)
{
}
