#pragma once

#include "application_config_core/FieldConfigSection.h"

namespace operator_list_view_impl {

// One profile's operator list: its tool bar, the offline filter and which
// of the six columns are shown (flags in column order).
class OperatorListViewConfig : public FieldConfigSection<OperatorListViewConfig>
{
public:
    OperatorListViewConfig();

    static const QString& staticClassName();
    static const SectionFields<OperatorListViewConfig>& fields();

    bool operator==(const OperatorListViewConfig& other) const = default;

    bool showToolBar() const { return m_showToolBar; }
    void setShowToolBar(bool value) { m_showToolBar = value; }
    bool hideOfflineOperators() const { return m_hideOfflineOperators; }
    void setHideOfflineOperators(bool value) { m_hideOfflineOperators = value; }
    // Column 0 to 5 of the operator table; false for any other column.
    bool isColumnShown(int column) const;
    // Does nothing for a column outside 0 to 5.
    void setColumnShown(int column, bool shown);

private:
    bool* columnFlag(int column);

    bool m_showToolBar = true;
    bool m_hideOfflineOperators = false;
    bool m_showStatusColumn = true;
    bool m_showNickNameColumn = true;
    bool m_showFullNameColumn = true;
    bool m_showDepartmentsColumn = true;
    bool m_showEmailAddressColumn = true;
    bool m_showRoomsColumn = true;
};

// Makes every profile carry the section; registering again changes nothing.
void registerOperatorListViewConfig();

} // namespace operator_list_view_impl
