#pragma once

#include <QString>

namespace text_message_pane_impl {

// Every text the room transcript shows, in English, Russian, Chinese,
// German, French and Vietnamese; other display languages get English.
class TextMessagePanePhrases
{
public:
    static const QString& isTyping();
    static const QString& areTyping();
    static const QString& openLink();
    static const QString& copyLinkAddress();
    static const QString& copyImage();
    static const QString& saveImageAs();
    static const QString& copyMessageText();
    static const QString& copyChatText();
    static const QString& copySelection();
    static const QString& saveThisMessageAsCannedResponse();
    static const QString& editMessage();
    static const QString& deleteThisMessage();
    static const QString& optionDisabledByAccountAdmin();
    static const QString& messageDeletionConfirmation();
    static const QString& messageWillBePermanentlyDeleted();
    static const QString& proceed();
    static const QString& yes();
    static const QString& no();
    static const QString& copyNickname();
    // Below the head of a message too long to be shown whole.
    static const QString& showWholeMessage();
    // "%1" is the file's path.
    static const QString& imageCouldNotBeSaved();
};

} // namespace text_message_pane_impl
