/*
 * Creates the process-wide renderer implementation on the first call to instance().
 */
#include "emoticons_gui/EmoticonRenderer.h"

#include "emoticons_gui/impl/EmoticonRendererImpl.h"

EmoticonRenderer* EmoticonRenderer::instance()
{
    static emoticons_impl::EmoticonRendererImpl renderer;
    return &renderer;
}
