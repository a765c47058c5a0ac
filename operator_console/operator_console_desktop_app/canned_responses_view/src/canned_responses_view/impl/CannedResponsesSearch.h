#pragma once

#include "view_commons/IconSearchField.h"

namespace canned_responses_view_impl {

// The search field above the canned responses tree, with a clear button.
class CannedResponsesSearch : public IconSearchField
{
public:
    explicit CannedResponsesSearch(QWidget* parent);

protected:
    Images& images() const override;
    const SvgIcon& icon() const override;
};

} // namespace canned_responses_view_impl
