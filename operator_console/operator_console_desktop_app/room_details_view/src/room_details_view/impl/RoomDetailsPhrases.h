/*
 * Declares the accessors for the captions, menu entries and messages of the room details view,
 * each giving its text by reference.
 */
#pragma once

#include <QString>

namespace room_details_dialog {

// The room details view's texts in the display language.
class RoomDetailsPhrases
{
public:
    static const QString& visitor();
    static const QString& operatorTitle();
    static const QString& location();
    static const QString& localTime();
    static const QString& ip();
    static const QString& host();
    // The generator leaves out the row with this caption once the visitor has left the room.
    static const QString& currentPage();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& userAgent();
    static const QString& fullName();
    static const QString& email();
    static const QString& departments();
    static const QString& room();
    static const QString& presence();
    static const QString& saveAs();
    static const QString& copyToClipboard();
    static const QString& copyRoomDetailsToClipboard();
    static const QString& saveRoomDetailsAs();
    static const QString& selectAll();
    static const QString& copySelectedTextToClipboard();
    static const QString& saveFile();
    // A Qt name filter, a description followed by the pattern in parentheses, and not a plain
    // caption.
    static const QString& textFilesFilter();
    // Text of the message box shown when the file of a save cannot be written.
    static const QString& fileCannotBeSaved();
    // "Room details of %1."
    static const QString& roomDetailsOf();
    // " Visitor - %1."
    static const QString& visitorPart();
    // " Operators - %1"
    static const QString& operatorsPart();
};

} // namespace room_details_dialog
