#pragma once

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QString>

class ViewContext;

namespace main_window_impl {

// The server's refusal of the operator login, its message shown as plain
// text. Its deletion (after a close) triggers the login action at once, so
// the login dialog opens.
class OperatorLoginErrorMessageBox : public MMessageBox
{
public:
    OperatorLoginErrorMessageBox(const QString& message, ViewContext* viewContext);
};

// The dispatch server does not know the account: a short explanation with a
// link to more information (only an http or https address becomes a link).
// Its deletion posts the login action for the next pass of the event loop.
class NoSuchAccountMessageBox : public MMessageBox
{
public:
    NoSuchAccountMessageBox(const QString& accountName, const QString& moreInfoUrl, ViewContext* viewContext);

    // The box's page; linkColor in #AARRGGBB form.
    static QString page(const QString& accountName, const QString& moreInfoUrl, const QString& linkColor);
};

// No chat server of the account has secure addresses, so the console did
// not connect: says so, and whom to ask. Closing it changes nothing else.
class NoSecureChatServerMessageBox : public MMessageBox
{
public:
    NoSecureChatServerMessageBox(const QString& accountName, ViewContext* viewContext);

    static QString page(const QString& accountName);
};

} // namespace main_window_impl
