/*
 * Hands out the concrete page behind the IntroPage interface, so callers need not include
 * IntroPageImpl.
 */
#include "intro_page/IntroPage.h"

#include "intro_page/impl/IntroPageImpl.h"

IntroPage::IntroPage(QWidget* parent)
    : QWidget(parent)
{
}

IntroPage* IntroPage::create(ViewContext* viewContext, QWidget* parent)
{
    return new intro_page_impl::IntroPageImpl(viewContext, parent);
}
