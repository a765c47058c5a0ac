/*
 * Declares the operator list's texts as static functions that return references, so callers need
 * no instance. Texts that speak about a particular operator contain a %1, which the caller
 * replaces with arg(); that makes a new string and leaves the phrase as it is.
 */
#pragma once

#include <QString>

namespace operator_list_view_impl {

// The operator list's translated texts.
class OperatorListViewPhrases
{
public:
    // Column titles.
    static const QString& status();
    static const QString& nickName();
    static const QString& fullName();
    static const QString& departments();
    static const QString& emailAddress();
    static const QString& rooms();

    // Call and mail actions.
    static const QString& call();
    static const QString& room();
    static const QString& cannotCallNoOperatorSelected();
    // Takes the operator's name as %1, as do the four texts after it.
    static const QString& callToOperator();
    static const QString& switchToPrivateRoomWithOperator();
    static const QString& cannotCallAlreadyInCurrentRoom();
    // The name appears twice in this text and the next; one arg() call fills both places.
    static const QString& cannotCallOffline();
    static const QString& cannotCallYourself();
    static const QString& mailTo();
    static const QString& selectAnOperatorFirst();
    // Takes a name as %1, like writeEmailTo; mailTo and selectAnOperatorFirst take none.
    static const QString& operatorHasNoEmailAddress();
    static const QString& writeEmailTo();

    // Menus.
    static const QString& ascendingOrder();
    static const QString& descendingOrder();
    static const QString& resizeColumnToContents();
    static const QString& hideColumn();
    static const QString& toolbar();

    // Options page.
    static const QString& operators();
    static const QString& general();
    static const QString& operatorListColumnsVisibility();
    // This and the seven texts after it label the check boxes, in the order the options page
    // creates them.
    static const QString& showToolbar();
    static const QString& hideOfflineOperators();
    static const QString& showStatusColumn();
    static const QString& showNicknameColumn();
    static const QString& showFullNameColumn();
    static const QString& showDepartmentColumn();
    static const QString& showEmailAddressColumn();
    static const QString& showRoomsColumn();
};

} // namespace operator_list_view_impl
