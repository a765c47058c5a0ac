#pragma once

#include <QString>

// The translated texts of the room actions and their boxes. Each returns its
// text in the display language of the moment of the call.
class RoomActionsPhrases
{
public:
    // Action captions.
    static const QString& copyNickname();
    static const QString& copyLastMessage();
    static const QString& leaveThisRoom();
    static const QString& sendFile();
    static const QString& sendImageFromClipboard();
    static const QString& inviteOperatorToCurrentRoom();
    static const QString& takeAScreenshot();
    static const QString& hideImagePreviews();
    static const QString& showImagePreviews();
    static const QString& blockThisVisitorByIp();
    static const QString& invite();

    // Tool tips; %1 is the operator's nickname.
    static const QString& optionDisabledByAdmin();
    static const QString& cannotInviteOperatorIsYou();
    static const QString& cannotInviteOperatorIsOffline();
    static const QString& cannotInviteOperatorIsAlreadyInRoom();
    static const QString& inviteOperatorNToCurrentRoom();

    // The send-file dialog.
    static const QString& chooseFileToSend();

    // The leave confirmation.
    static const QString& areYouSureToCloseThisRoom();

    // The block confirmation and the block progress.
    static const QString& blockThisVisitorsIpAddress();
    static const QString& ipAddressLabel();
    static const QString& commentLabel();
    static const QString& block();
    static const QString& blockingVisitorByIp();
    static const QString& errorPrefix();
};
