/*
 * Builds the options page and moves the visitor table's settings between its check boxes and the
 * profile. One enum numbers the boxes, and that number is also their index in m_checkBoxes, so the
 * tables, the layout, load and save all refer to a box by its option. The constructor creates the
 * boxes first and then has buildLayout spread them over a general group and one stacked page per
 * table column. load fills the boxes from the profile or the defaults and ends with
 * adjustControls; save reads them back into a new config and stores it.
 */
#include "visitor_list_view/impl/VisitorListOptionsPage.h"

#include "visitor_list_view/impl/VisitorListIcons.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "config/VisitorTableConfig.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QListWidget>
#include <QStackedWidget>

namespace visitor_list_view_impl {

namespace visitor_list_options_page_cpp {

    // The check boxes in the order of the settings' options; the mode is three.
    enum Option
    {
        // The values serve as indexes into m_checkBoxes, so they must run from 0 without gaps. The
        // first three are also the grid rows of the general group in buildLayout, which is why
        // they have to stay at the front.
        ShowToolBar,
        ShowOnlyVisitorsInChat,
        ShowGeneralInfoTooltip,
        ShowLocationColumn,
        ShowCountryFlag,
        ShowCountryName,
        ShowRegion,
        ShowCity,
        ShowZipCode,
        ShowLocalTimeColumn,
        ShowIpAddressColumn,
        ShowHostColumn,
        ShowIspColumn,
        ShowChatStatusColumn,
        ShowChatStatusIcon,
        ShowChatStatusText,
        ShowHitsColumn,
        ShowDurationColumn,
        ShowCurrentPageColumn,
        // The three URL modes must stay next to each other and in this order: load() reaches them
        // as ShowFullUrl + 0, + 1 and + 2.
        ShowFullUrl,
        RemoveProtocol,
        RemoveProtocolAndHost,
        ShowCustomFieldsColumn,
        ShowReferrerColumn,
        ShowReferrerIcon,
        ExtractSearchPhrase,
        ShowBrowserColumn,
        ShowBrowserIcon,
        ShowBrowserName,
        ShowOsColumn,
        ShowOsIcon,
        ShowOsName,
        ShowUserAgentColumn,
        // Stays last, since it is the number of boxes the constructor creates: 33, of which 30 are
        // plain switches and three are the mode's buttons.
        OptionCount
    };

    // Boxes that show or hide a column mostly build their text from the column's title, so they
    // follow the wording of the table; the sub-options have phrases of their own.
    QString optionText(int option)
    {
        using P = VisitorListPhrases;
        const auto column = [](int c) { return P::showColumn(VisitorTableModel::columnTitle(c)); };
        switch (option) {
        case ShowToolBar: return P::showToolBar();
        case ShowOnlyVisitorsInChat: return P::showOnlyVisitorsInChat();
        case ShowGeneralInfoTooltip: return P::showGeneralInfoTooltip();
        case ShowLocationColumn: return column(VisitorTableColumn::LocationColumn);
        case ShowCountryFlag: return P::showCountryFlag();
        case ShowCountryName: return P::showCountryName();
        case ShowRegion: return P::showRegion();
        case ShowCity: return P::showCity();
        case ShowZipCode: return P::showZipCode();
        case ShowLocalTimeColumn: return column(VisitorTableColumn::LocalTimeColumn);
        case ShowIpAddressColumn: return column(VisitorTableColumn::IpAddressColumn);
        case ShowHostColumn: return column(VisitorTableColumn::HostColumn);
        case ShowIspColumn: return column(VisitorTableColumn::IspColumn);
        // Uses a separate phrase instead of the column's title, so a change to that title does not
        // reach this box.
        case ShowChatStatusColumn: return P::showColumn(P::chatStatus());
        case ShowChatStatusIcon: return P::showChatStatusIcon();
        case ShowChatStatusText: return P::showChatStatusText();
        case ShowHitsColumn: return column(VisitorTableColumn::HitsColumn);
        case ShowDurationColumn: return column(VisitorTableColumn::DurationColumn);
        case ShowCurrentPageColumn: return column(VisitorTableColumn::CurrentPageColumn);
        case ShowFullUrl: return P::showFullPageUrl();
        case RemoveProtocol: return P::removeProtocol();
        case RemoveProtocolAndHost: return P::removeProtocolAndHost();
        case ShowCustomFieldsColumn: return column(VisitorTableColumn::CustomFieldsColumn);
        case ShowReferrerColumn: return column(VisitorTableColumn::ReferrerColumn);
        case ShowReferrerIcon: return P::showReferrerIcon();
        case ExtractSearchPhrase: return P::extractSearchPhrase();
        case ShowBrowserColumn: return column(VisitorTableColumn::BrowserColumn);
        case ShowBrowserIcon: return P::showBrowserIcon();
        case ShowBrowserName: return P::showBrowserName();
        case ShowOsColumn: return column(VisitorTableColumn::OsColumn);
        case ShowOsIcon: return P::showOsIcon();
        case ShowOsName: return P::showOsName();
        // ShowUserAgentColumn is handled here, and an option without a case of its own would get
        // the same text.
        default: return column(VisitorTableColumn::UserAgentColumn);
        }
    }

    // Per column: its check box, then its sub-options.
    const QList<QList<int>>& columnPages()
    {
        // The position in this list is the column number, so the order must match
        // VisitorTableColumn and there must be an entry for each column up to ColumnsCount. The
        // first option in an entry has to be the column's own switch: buildLayout puts it at the
        // top and indents the rest below it.
        static const QList<QList<int>> pages = {
            {ShowLocationColumn, ShowCountryFlag, ShowCountryName, ShowRegion, ShowCity, ShowZipCode},
            {ShowLocalTimeColumn},
            {ShowIpAddressColumn},
            {ShowHostColumn},
            {ShowIspColumn},
            {ShowChatStatusColumn, ShowChatStatusIcon, ShowChatStatusText},
            {ShowHitsColumn},
            {ShowDurationColumn},
            {ShowCurrentPageColumn, ShowFullUrl, RemoveProtocol, RemoveProtocolAndHost},
            {ShowCustomFieldsColumn},
            {ShowReferrerColumn, ShowReferrerIcon, ExtractSearchPhrase},
            {ShowBrowserColumn, ShowBrowserIcon, ShowBrowserName},
            {ShowOsColumn, ShowOsIcon, ShowOsName},
            {ShowUserAgentColumn},
        };
        return pages;
    }

    // The bool options with their check boxes, in order (the mode apart).
    struct BoolOption
    {
        int option;
        // Pointers to the config's getter and setter let load() and save() handle these options in
        // one loop each, without a branch per option.
        bool (VisitorTableConfig::*get)() const;
        void (VisitorTableConfig::*set)(bool);
    };

    const QList<BoolOption>& boolOptions()
    {
        using C = VisitorTableConfig;
        // Both load() and save() walk this table, so a new switch needs a row here, or its box
        // would be neither filled nor stored. The row names its option explicitly, so the order of
        // the rows does not matter to them. ShowFullUrl, RemoveProtocol and RemoveProtocolAndHost
        // are left out because together they hold one value.
        static const QList<BoolOption> options = {
            {ShowToolBar, &C::showToolBar, &C::setShowToolBar},
            {ShowOnlyVisitorsInChat, &C::showOnlyVisitorsInChat, &C::setShowOnlyVisitorsInChat},
            {ShowGeneralInfoTooltip, &C::showGeneralInfoTooltip, &C::setShowGeneralInfoTooltip},
            {ShowLocationColumn, &C::showLocationColumn, &C::setShowLocationColumn},
            {ShowCountryFlag, &C::showCountryFlag, &C::setShowCountryFlag},
            {ShowCountryName, &C::showCountryName, &C::setShowCountryName},
            {ShowRegion, &C::showRegion, &C::setShowRegion},
            {ShowCity, &C::showCity, &C::setShowCity},
            {ShowZipCode, &C::showZipCode, &C::setShowZipCode},
            {ShowLocalTimeColumn, &C::showLocalTimeColumn, &C::setShowLocalTimeColumn},
            {ShowIpAddressColumn, &C::showIpAddressColumn, &C::setShowIpAddressColumn},
            {ShowHostColumn, &C::showHostColumn, &C::setShowHostColumn},
            {ShowIspColumn, &C::showIspColumn, &C::setShowIspColumn},
            {ShowChatStatusColumn, &C::showChatStatusColumn, &C::setShowChatStatusColumn},
            {ShowChatStatusIcon, &C::showChatStatusIcon, &C::setShowChatStatusIcon},
            {ShowChatStatusText, &C::showChatStatusText, &C::setShowChatStatusText},
            {ShowHitsColumn, &C::showHitsColumn, &C::setShowHitsColumn},
            {ShowDurationColumn, &C::showDurationColumn, &C::setShowDurationColumn},
            {ShowCurrentPageColumn, &C::showCurrentPageColumn, &C::setShowCurrentPageColumn},
            {ShowCustomFieldsColumn, &C::showCustomFieldsColumn, &C::setShowCustomFieldsColumn},
            {ShowReferrerColumn, &C::showReferrerColumn, &C::setShowReferrerColumn},
            {ShowReferrerIcon, &C::showReferrerIcon, &C::setShowReferrerIcon},
            {ExtractSearchPhrase, &C::extractSearchPhrase, &C::setExtractSearchPhrase},
            {ShowBrowserColumn, &C::showBrowserColumn, &C::setShowBrowserColumn},
            {ShowBrowserIcon, &C::showBrowserIcon, &C::setShowBrowserIcon},
            {ShowBrowserName, &C::showBrowserName, &C::setShowBrowserName},
            {ShowOsColumn, &C::showOsColumn, &C::setShowOsColumn},
            {ShowOsIcon, &C::showOsIcon, &C::setShowOsIcon},
            {ShowOsName, &C::showOsName, &C::setShowOsName},
            {ShowUserAgentColumn, &C::showUserAgentColumn, &C::setShowUserAgentColumn},
        };
        return options;
    }

} // namespace visitor_list_options_page_cpp

VisitorListOptionsPage::VisitorListOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_columnList(new QListWidget(this))
    , m_pageStack(new QStackedWidget(this))
{
    using namespace visitor_list_options_page_cpp;
    setIcon(VisitorListIcons::instance().optionsPageIcon);
    setTitle(ViewCommonsPhrases::visitors());
    // Boxes are appended in enum order, which is what makes box(option) return the right one.
    for (int option = 0; option < OptionCount; ++option) {
        // The URL modes exclude one another, so they get radio buttons, while the other options
        // can be switched independently.
        const bool isMode = option == ShowFullUrl || option == RemoveProtocol || option == RemoveProtocolAndHost;
        m_checkBoxes.append(new MCheckBox(isMode ? MCheckBox::RadioButton : MCheckBox::CheckBox, optionText(option),
                                          this));
    }
    // Has to follow the loop above, as it takes the finished boxes out of m_checkBoxes and gives
    // them their places.
    buildLayout();
    // buildLayout has already selected row 0 by now. Nothing is lost by connecting later, because
    // a QStackedWidget shows its first page from the start.
    connect(m_columnList, &QListWidget::currentRowChanged, m_pageStack, &QStackedWidget::setCurrentIndex);
    // A QList<MCheckBox*> does not convert to a QList<QWidget*>, so the pointers are copied one at
    // a time.
    QList<QWidget*> controls;
    for (MCheckBox* checkBox : std::as_const(m_checkBoxes))
        controls.append(checkBox);
    watchControl(controls);
}

void VisitorListOptionsPage::buildLayout()
{
    using namespace visitor_list_options_page_cpp;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaledY(10));

    auto* generalBox = new MGroupBox(VisitorListPhrases::general(), this);
    auto* generalGrid = new QGridLayout(generalBox);
    // The option value doubles as the grid row, giving rows 0, 1 and 2.
    for (int option : {ShowToolBar, ShowOnlyVisitorsInChat, ShowGeneralInfoTooltip}) {
        box(option)->setParent(generalBox);
        generalGrid->addWidget(box(option), option, 0);
    }
    layout->addWidget(generalBox, 0, 0, 1, 2);
    // The leading line break leaves an empty line between the general group and this heading.
    layout->addWidget(new MLabel(QStringLiteral("\r\n") + VisitorListPhrases::columnsOptionsAndVisibility(), this), 1,
                      0, 1, 2);

    // List row, stack page and column number advance together, so the row chosen in the list can
    // be used directly as the page index.
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        const QString title = VisitorTableModel::columnTitle(column);
        m_columnList->addItem(title);
        auto* page = new MGroupBox(VisitorListPhrases::columnPageTitle().arg(QLatin1Char(' ') + title + QLatin1Char(' ')),
                                   m_pageStack);
        auto* grid = new QGridLayout(page);
        // Row 50 lies far below the last option and is empty; it takes up spare height so that the
        // boxes stay together at the top.
        grid->setRowStretch(50, 1);
        const QList<int>& options = columnPages().at(column);
        box(options.first())->setParent(page);
        grid->addWidget(box(options.first()), 0, 0, 1, 2);
        if (options.size() > 1) {
            // The column's switch spans both grid columns and starts at the left edge. The
            // sub-options sit in grid column 1, so this minimum width of column 0 indents them.
            grid->setColumnMinimumWidth(0, 13);
            // Starts at 1 because entry 0 is the switch placed above; i is also the grid row, so
            // the sub-options follow it directly.
            for (int i = 1; i < options.size(); ++i) {
                box(options.at(i))->setParent(page);
                grid->addWidget(box(options.at(i)), i, 1);
            }
        }
        // The location page has six boxes in rows 0 to 5, so row 6 is the first free one and
        // shares the spare height with row 50.
        if (column == VisitorTableColumn::LocationColumn)
            grid->setRowStretch(6, 1);
        m_pageStack->addWidget(page);
    }
    m_columnList->setCurrentRow(0);
    WidgetUtil::setListWidgetItemsFont(m_columnList, QApplication::font());
    // Measured last: the size depends on the items and their font, so both must be in place before
    // it is fixed.
    m_columnList->setFixedSize(WidgetUtil::listWidgetContentSize(m_columnList));
    layout->addWidget(m_columnList, 2, 0);
    layout->addWidget(m_pageStack, 2, 1);
    // Rows 0 to 2 hold the content; the empty row 3 absorbs the extra height of the page.
    layout->setRowStretch(3, 1);
}

// Lets sub-options be changed only while their column is switched on. Just the enabled state is
// touched, and save() also reads disabled boxes, so hiding a column does not by itself reset its
// sub-options.
void VisitorListOptionsPage::adjustControls()
{
    using namespace visitor_list_options_page_cpp;
    const auto enable = [this](int master, std::initializer_list<int> options) {
        for (int option : options)
            box(option)->setEnabled(box(master)->isChecked());
    };
    enable(ShowLocationColumn, {ShowCountryFlag, ShowCountryName, ShowRegion, ShowCity, ShowZipCode});
    enable(ShowChatStatusColumn, {ShowChatStatusIcon, ShowChatStatusText});
    enable(ShowCurrentPageColumn, {ShowFullUrl, RemoveProtocol, RemoveProtocolAndHost});
    enable(ShowReferrerColumn, {ShowReferrerIcon, ExtractSearchPhrase});
    enable(ShowBrowserColumn, {ShowBrowserIcon, ShowBrowserName});
    enable(ShowOsColumn, {ShowOsIcon, ShowOsName});
}

void VisitorListOptionsPage::load(bool defaults)
{
    using namespace visitor_list_options_page_cpp;
    // Loading the defaults only changes what the boxes show; the profile stays as it is until
    // save() runs.
    const VisitorTableConfig& config =
        defaults ? VisitorTableConfig::getDefault() : VisitorTableConfig::getFrom(profile());
    for (const BoolOption& option : boolOptions())
        box(option.option)->setChecked((config.*option.get)());
    // The stored number is used as an offset from ShowFullUrl: 0 checks ShowFullUrl, 1
    // RemoveProtocol and 2 RemoveProtocolAndHost. The config's mode values must keep that order to
    // agree with save(), which uses their names.
    const int mode = config.currentPageUrlShowMode();
    if (mode < 0 || mode > 2)
        qCritical() << "Unexpected VisitorTableConfig::CurrentPageUrlShowMode:" << mode;
    // A value outside 0 to 2 is logged and shown as the full URL, so a stored 5 checks the first
    // button and the next save() replaces it.
    const int checkedMode = mode < 0 || mode > 2 ? 0 : mode;
    for (int i = 0; i < 3; ++i)
        box(ShowFullUrl + i)->setChecked(i == checkedMode);
    // Comes last because it reads the column switches, which must already have their loaded
    // states.
    adjustControls();
}

void VisitorListOptionsPage::save()
{
    using namespace visitor_list_options_page_cpp;
    // Begins with a new config instead of the profile's current one, so each setting this page
    // controls has to be set below before saving.
    VisitorTableConfig config;
    for (const BoolOption& option : boolOptions())
        (config.*option.set)(box(option.option)->isChecked());
    // The full URL is the fallback: if no button is checked, the problem is logged and this value
    // is stored.
    VisitorTableConfig::CurrentPageUrlShowMode mode = VisitorTableConfig::FullUrl;
    if (box(ShowFullUrl)->isChecked())
        mode = VisitorTableConfig::FullUrl;
    else if (box(RemoveProtocol)->isChecked())
        mode = VisitorTableConfig::UrlWithoutProtocol;
    else if (box(RemoveProtocolAndHost)->isChecked())
        mode = VisitorTableConfig::UrlWithoutProtocolAndHost;
    else
        qCritical() << "Must never enter here.";
    config.setCurrentPageUrlShowMode(mode);
    config.saveTo(profile());
}

} // namespace visitor_list_view_impl
