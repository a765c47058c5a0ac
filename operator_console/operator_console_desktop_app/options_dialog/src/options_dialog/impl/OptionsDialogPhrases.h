/*
 * Gives the options pages their wording through static functions that take no arguments, so a page
 * needs no object to ask for a text. RegionalOptionsPage, RoomTabPaneOptionsPage and
 * ProxyServerSettingsGroupBox ask for their texts while they are being constructed and hand them
 * to labels, boxes and titles, so those widgets keep the wording of that moment. Each function
 * returns a reference, so the string behind it has to outlive the call; a reference to a local
 * string would dangle. Blanks around a group title are added by the caller with
 * PageLayout::paddedTitle.
 */
#pragma once

#include <QString>

namespace options_dialog_impl {

// The texts of the console's own options pages, in the current display
// language (German, English, French, Russian, Vietnamese and Chinese wordings;
// English for the others).
class OptionsDialogPhrases
{
public:
    // Shared by several pages.
    static const QString& commonSettingsForAllProfiles();
    // Caption of the check box that switches the custom proxy group's password field between
    // masked and readable text.
    static const QString& showPassword();
    // RoomTabPaneOptionsPage passes this to its first group box as it stands, without paddedTitle.
    static const QString& general();
    static const QString& zoomAndFont();

    // General.
    static const QString& launchWhenOsStarts();
    static const QString& openProfileWhenConsoleStarts();
    static const QString& autologinWhenMainWindowOpens();
    static const QString& hideMainWindowIntoTrayAtStart();
    static const QString& showAwayWhenInactiveFor();
    static const QString& minutes();
    static const QString& showAwayWhenLogin();
    static const QString& showNumberOfVisitorsInTrayIcon();
    static const QString& showAwayWhenScreenSaverIsActive();
    static const QString& hideToTrayWhenMinimized();
    static const QString& hideToTrayWhenClosed();
    static const QString& showAwayWhenSystemIsLocked();
    static const QString& startup();
    static const QString& myStatus();
    // The notification area's name inside a sentence, and as a group title.
    static const QString& systemTrayInText();
    static const QString& systemTrayTitle();

    // Regional.
    static const QString& regional();
    // Goes through paddedTitle before it becomes the title of the language group, so the text
    // should not carry outer blanks of its own.
    static const QString& consoleLanguage();
    static const QString& textLayout();
    // This and the next text label the two radio buttons of one group; the right-to-left one is
    // the button whose state is saved as the profile's direction.
    static const QString& leftToRightLayout();
    static const QString& rightToLeftLayout();

    // Notifications.
    static const QString& notifications();
    static const QString& commonOptions();
    static const QString& perEventOptions();
    static const QString& notificationsCorner();
    static const QString& topLeft();
    static const QString& topRight();
    static const QString& bottomLeft();
    static const QString& bottomRight();
    static const QString& onEvent();
    static const QString& playSoundAlert();
    static const QString& volumeZero();
    static const QString& volume();
    static const QString& test();
    static const QString& customSound();
    static const QString& chooseSoundFile();
    static const QString& fileNotFound();
    static const QString& soundFileFilter();
    static const QString& raiseMainWindow();
    static const QString& flashInTaskBar();
    static const QString& exceptIfMainWindowIsActive();
    static const QString& displayNotification();
    static const QString& during();
    static const QString& seconds();
    static const QString& audioOutputDevice();
    // Title above the device entries in SelectSpeakerOptionMenu, added again at each refresh
    // because the menu is cleared first.
    static const QString& outputDevices();
    static const QString& noSoundServer();
    static const QString& testFailedNoSoundServer();

    // Login.
    static const QString& login();
    static const QString& loginFields();
    static const QString& accountName();
    static const QString& operatorLogin();
    static const QString& operatorPassword();
    static const QString& rememberPassword();

    // Proxy.
    static const QString& proxySettings();
    static const QString& proxySettingsCommonToAllProfiles();
    static const QString& useSystemProxySettings();
    static const QString& directConnection();
    static const QString& useCustomProxyServer();
    // Title of the group with the address, port, user name and password fields; that group pads it
    // with blanks itself.
    static const QString& customProxyServerSettings();
    static const QString& proxyAddress();
    // The proxy group puts five blanks before this label, because it follows the address field on
    // the same grid row.
    static const QString& proxyPort();
    static const QString& proxyUserName();
    static const QString& proxyPassword();
    static const QString& noProxy();
    static const QString& sameForHttpAndHttps();

    // Diagnostics.
    static const QString& diagnostics();
    static const QString& settingsOfThisPageAreCommon();
    static const QString& enableDiagnosticTools();
    static const QString& diagnosticToolsEnabledByCommandLine();

    // Chat Rooms.
    static const QString& chatRooms();
    static const QString& acceptVisitorCallsAutomatically();
    static const QString& askBeforeClosingRoom();
    static const QString& showRoomsWithNewMessagesAtTheTop();
    static const QString& showHasNewMessageIcon();
    static const QString& showPartyIsTypingIcon();
    // Title of the group that holds the two tab icon options, for new messages and for typing.
    static const QString& roomTabNotifications();
    // Given to the info button beside the automatic accept option, which is visible only while the
    // stored permission is off.
    static const QString& optionDisabledByAccountAdmin();

    // Input Area.
    static const QString& inputArea();
    static const QString& enterKeyBehavior();

    // Message Pane.
    static const QString& messagePane();
    static const QString& chatLayout();
    static const QString& leftAlignedChatLayout();
    static const QString& leftRightAlignedChatLayout();
    static const QString& imagePreviews();
    static const QString& showImagePreviewsByDefault();
    static const QString& hideImagePreviewsByDefault();
    static const QString& imagePreviewsPerRoom();

    // View.
    static const QString& view();
    static const QString& showMenuBar();
    static const QString& showStatusBar();
    static const QString& showSideBar();
    static const QString& splitMode();
};

} // namespace options_dialog_impl
