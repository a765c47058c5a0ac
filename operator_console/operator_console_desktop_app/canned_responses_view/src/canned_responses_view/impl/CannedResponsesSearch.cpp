/*
 * Supplies the base search field with its magnifier drawing and an image store.
 */
#include "canned_responses_view/impl/CannedResponsesSearch.h"

#include "canned_responses_view/impl/CannedResponsesIcons.h"

namespace canned_responses_view_impl {

CannedResponsesSearch::CannedResponsesSearch(QWidget* parent)
    : IconSearchField(parent)
{
    setClearButtonEnabled(true);
}

IconSearchField::Images& CannedResponsesSearch::images() const
{
    // One store shared by all fields of this class, created on the first call.
    static Images images;
    return images;
}

const SvgIcon& CannedResponsesSearch::icon() const
{
    return CannedResponsesIcons::instance().search;
}

} // namespace canned_responses_view_impl
