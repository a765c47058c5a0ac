#pragma once

#include "options_gui_kit/OptionsPage.h"

#include <QList>

class MCheckBox;

namespace operator_list_view_impl {

// The "Operators" page of the options: the operator list's tool bar, its
// offline filter and the visibility of its six columns.
class OperatorListViewOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit OperatorListViewOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    // Tool bar, offline filter, then the columns in column order.
    const QList<MCheckBox*>& checkBoxes() const { return m_checkBoxes; }

private:
    QList<MCheckBox*> m_checkBoxes;
};

} // namespace operator_list_view_impl
