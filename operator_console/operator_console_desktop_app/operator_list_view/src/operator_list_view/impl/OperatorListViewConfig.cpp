/*
 * Ties each setting of the operator list to a name and a default in one table, and maps the
 * table's column numbers to their visibility flags. A new section is filled by fromOpts from a
 * default-constructed Opts. Reading and writing a column's flag both go through columnFlag, so the
 * mapping exists in one place.
 */
#include "operator_list_view/impl/OperatorListViewConfig.h"

#include "application_config_core/ApplicationConfig.h"
#include "config/Config.h"

namespace operator_list_view_impl {

OperatorListViewConfig::OperatorListViewConfig()
    : FieldConfigSection(QStringLiteral("operatorTable"))
{
    fromOpts(Opts());
}

const QString& OperatorListViewConfig::staticClassName()
{
    static const QString name = QStringLiteral("operator_list_view_impl::OperatorListViewConfig");
    return name;
}

const SectionFields<OperatorListViewConfig>& OperatorListViewConfig::fields()
{
    using C = OperatorListViewConfig;
    // Built once, on the first call; it holds member pointers, so one table serves all sections.
    // The defaults repeat the member initialisers in the class and have to be changed together
    // with them.
    static const SectionFields<C> table = SectionFields<C>()
                                              .add("m_showToolBar", &C::m_showToolBar, true)
                                              .add("m_hideOfflineOperators", &C::m_hideOfflineOperators, false)
                                              .add("m_showStatusColumn", &C::m_showStatusColumn, true)
                                              .add("m_showNickNameColumn", &C::m_showNickNameColumn, true)
                                              .add("m_showFullNameColumn", &C::m_showFullNameColumn, true)
                                              .add("m_showDepartmentsColumn", &C::m_showDepartmentsColumn, true)
                                              .add("m_showEmailAddressColumn", &C::m_showEmailAddressColumn, true)
                                              .add("m_showRoomsColumn", &C::m_showRoomsColumn, true);
    return table;
}

bool* OperatorListViewConfig::columnFlag(int column)
{
    // The numbers are the ones the options page counts through up to ColumnCount. A new column
    // without a case here reads as hidden, and setting it has no effect.
    switch (column) {
    case 0: return &m_showStatusColumn;
    case 1: return &m_showNickNameColumn;
    case 2: return &m_showFullNameColumn;
    case 3: return &m_showDepartmentsColumn;
    case 4: return &m_showEmailAddressColumn;
    case 5: return &m_showRoomsColumn;
    default: return nullptr;
    }
}

bool OperatorListViewConfig::isColumnShown(int column) const
{
    // The cast lets the const reader share the switch; the flag is only read through it.
    const bool* flag = const_cast<OperatorListViewConfig*>(this)->columnFlag(column);
    return flag != nullptr && *flag;
}

void OperatorListViewConfig::setColumnShown(int column, bool shown)
{
    if (bool* flag = columnFlag(column))
        *flag = shown;
}

void registerOperatorListViewConfig()
{
    // An equal section already registered leaves the profiles as they are.
    Config::instance()->registerProfileConfigSection(OperatorListViewConfig());
}

} // namespace operator_list_view_impl
