/*
 * Builds the shared renderer on the first call, behind its abstract interface.
 */
#include "EmoticonRenderer.h"

#include "impl/EmoticonRendererImpl.h"

EmoticonRenderer* EmoticonRenderer::instance()
{
    static emoticons_impl::EmoticonRendererImpl renderer;
    return &renderer;
}
