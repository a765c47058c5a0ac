/*
 * Shows the operator list's settings as one row of check boxes, split over two group boxes, and
 * copies them from and to the profile's OperatorListViewConfig. The boxes are known only by their
 * position in m_checkBoxes, so the constructor, load and save all depend on the same order. load
 * fills the boxes from the profile or the defaults, and save writes a complete section back.
 */
#include "operator_list_view/impl/OperatorListViewOptionsPage.h"

#include "operator_list_view/OperatorListViewIcons.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorListViewPhrases.h"
#include "operator_list_view/impl/OperatorTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QVBoxLayout>

namespace operator_list_view_impl {

namespace operator_list_view_options_page_cpp {

    // Boxes 0 and 1 are the general settings and column c has box 2 + c: column 4, the email
    // address, is box 6.
    constexpr int kFirstColumnBox = 2;

} // namespace operator_list_view_options_page_cpp

OperatorListViewOptionsPage::OperatorListViewOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    using namespace operator_list_view_options_page_cpp;
    using P = OperatorListViewPhrases;
    setIcon(OperatorListViewIcons::instance().optionsPage);
    setTitle(P::operators());
    // This order is what load and save index by. A text inserted in the middle shifts every later
    // box to another setting.
    for (const QString& text : {P::showToolbar(), P::hideOfflineOperators(), P::showStatusColumn(),
                                P::showNicknameColumn(), P::showFullNameColumn(), P::showDepartmentColumn(),
                                P::showEmailAddressColumn(), P::showRoomsColumn()})
        m_checkBoxes.append(new MCheckBox(text, this));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(10));
    auto* generalBox = new MGroupBox(P::general(), this);
    auto* generalLayout = new QVBoxLayout(generalBox);
    auto* columnsBox = new MGroupBox(P::operatorListColumnsVisibility(), this);
    auto* columnsLayout = new QVBoxLayout(columnsBox);
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        MCheckBox* box = m_checkBoxes.at(i);
        // The boxes were created on the page before the groups existed; each one moves to its
        // group here.
        box->setParent(i < kFirstColumnBox ? generalBox : columnsBox);
        (i < kFirstColumnBox ? generalLayout : columnsLayout)->addWidget(box);
    }
    layout->addWidget(generalBox);
    layout->addWidget(columnsBox);
    layout->addStretch(1);

    QList<QWidget*> controls;
    // A list of MCheckBox pointers doesn't convert to a list of QWidget pointers, so it is copied
    // one by one.
    for (MCheckBox* box : std::as_const(m_checkBoxes))
        controls.append(box);
    watchControl(controls);
}

void OperatorListViewOptionsPage::load(bool defaults)
{
    using namespace operator_list_view_options_page_cpp;
    // With defaults set, only the boxes change; the profile keeps its values until save.
    const OperatorListViewConfig& config =
        defaults ? OperatorListViewConfig::getDefault() : OperatorListViewConfig::getFrom(profile());
    m_checkBoxes.at(0)->setChecked(config.showToolBar());
    m_checkBoxes.at(1)->setChecked(config.hideOfflineOperators());
    // Needs a box for each column, since at() requires a valid position. A new column therefore
    // needs a text in the constructor as well as a flag in the config.
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        m_checkBoxes.at(kFirstColumnBox + column)->setChecked(config.isColumnShown(column));
}

void OperatorListViewOptionsPage::save()
{
    using namespace operator_list_view_options_page_cpp;
    // Starts from a new section, not from the profile's. A setting added to the config without a
    // box here would go back to its default on each save.
    OperatorListViewConfig config;
    config.setShowToolBar(m_checkBoxes.at(0)->isChecked());
    config.setHideOfflineOperators(m_checkBoxes.at(1)->isChecked());
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        config.setColumnShown(column, m_checkBoxes.at(kFirstColumnBox + column)->isChecked());
    config.saveTo(profile());
}

} // namespace operator_list_view_impl
