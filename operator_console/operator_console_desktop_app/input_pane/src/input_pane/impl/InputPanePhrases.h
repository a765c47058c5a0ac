#pragma once

#include <QString>

namespace input_pane_impl {

// The input pane's texts in the display language.
struct InputPanePhrases
{
    static const QString& send();
    static const QString& sendTheMessage();
    static const QString& invite();
    static const QString& waitingForServer();
    static const QString& selectSmiley();
    static const QString& cancelEdit();
    // The notice for a text longer than a message may be.
    static QString messageTooLong(int length, int limit);
    // The notice for a message that did not reach the chat server and is
    // back in the editor.
    static const QString& messageNotSent();
};

} // namespace input_pane_impl
