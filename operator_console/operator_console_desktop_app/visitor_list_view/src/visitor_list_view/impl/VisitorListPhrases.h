/*
 * Gives the visitor list's code its texts through static accessors, grouped by where the texts
 * appear: column titles, cells, actions and menus, the find dialog and the options page. No object
 * is needed to read one. Nearly all hand out a reference to a constant string, so a caller that
 * wants to change a text works on its own copy. showColumn() returns by value instead, because its
 * text depends on the column title passed in.
 */
#pragma once

#include <QString>

namespace visitor_list_view_impl {

// The visitor list's translated texts.
class VisitorListPhrases
{
public:
    // Column titles ("Location" is the shared view text).
    static const QString& localTime();
    // VisitorTableModel::columnTitle() picks one of these titles by column number. A new column
    // needs a title here and a case there; without the case its header text is empty.
    static const QString& ipAddress();
    static const QString& host();
    static const QString& ispCompany();
    static const QString& chat();
    static const QString& hits();
    static const QString& duration();
    static const QString& currentPage();
    static const QString& customFields();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& userAgent();

    // Cells.
    static const QString& myRoom();
    static const QString& otherOperators();
    static const QString& homePage();
    // This text and the next are separate from currentPage(), which serves as the column title, so
    // that a translation can word the two uses differently.
    static const QString& currentPageColon();
    static const QString& recentPagesColon();

    // Actions, tool bar and menus.
    static const QString& copyText();
    static const QString& copyLinkLocation();
    static const QString& openLinkInDefaultBrowser();
    static const QString& generalInfo();
    static const QString& navigations();
    static const QString& goToChat();
    static const QString& proactiveChat();
    static const QString& findEllipsis();
    static const QString& ascendingOrder();
    static const QString& descendingOrder();
    static const QString& resizeColumnToContents();
    static const QString& hideColumn();
    static const QString& freezeTheList();
    static const QString& unfreezeTheList();
    static const QString& visitorGeneralInfo();
    static const QString& proactiveChatInvitation();
    static const QString& find();
    static const QString& toolBar();

    // Find dialog.
    static const QString& findWhat();
    static const QString& caseSensitive();

    // Options page.
    static const QString& general();
    static const QString& showToolBar();
    static const QString& showOnlyVisitorsInChat();
    static const QString& showGeneralInfoTooltip();
    static const QString& columnsOptionsAndVisibility();
    // "%1 Column".
    static const QString& columnPageTitle();
    // Show "%1" column.
    static QString showColumn(const QString& columnTitle);
    // The texts from here on take no argument and are shown as they stand, unlike
    // columnPageTitle(), whose %1 the caller has to fill.
    static const QString& chatStatus();
    static const QString& showCountryFlag();
    static const QString& showCountryName();
    static const QString& showRegion();
    static const QString& showCity();
    static const QString& showZipCode();
    static const QString& showChatStatusIcon();
    static const QString& showChatStatusText();
    static const QString& showFullPageUrl();
    static const QString& removeProtocol();
    static const QString& removeProtocolAndHost();
    static const QString& showReferrerIcon();
    static const QString& extractSearchPhrase();
    static const QString& showBrowserIcon();
    static const QString& showBrowserName();
    static const QString& showOsIcon();
    static const QString& showOsName();
};

} // namespace visitor_list_view_impl
