#pragma once

#include <QDate>
#include <QString>

class Model;
class Room;

namespace room_details_dialog {

// Saving the room details as a text file.
class RoomDetailsFile
{
public:
    // "Room details of <date>." with the room's name and its operators, made
    // safe as a file name: path separators and control characters become "_".
    static QString suggestedName(const Model* model, const Room* room, const QDate& date);
    // Writes the text as UTF-8 without a byte-order mark, every line feed as
    // CR LF, replacing the file only when everything was written. False when
    // opening, writing or committing failed.
    static bool save(const QString& path, const QString& text);
};

} // namespace room_details_dialog
