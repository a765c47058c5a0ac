#pragma once

#include "DefaultProfile.h"
#include "OperatorListFixture.h"

#include "operator_list_view/impl/OperatorListViewConfig.h"

namespace operator_list_test {

// Saves a change of the list's options once their section is known.
template <typename Change>
void changeConfig(Change change)
{
    operator_list_view_impl::registerOperatorListViewConfig();
    changeSection<operator_list_view_impl::OperatorListViewConfig>([&](auto& config) { change(&config); });
}

} // namespace operator_list_test
