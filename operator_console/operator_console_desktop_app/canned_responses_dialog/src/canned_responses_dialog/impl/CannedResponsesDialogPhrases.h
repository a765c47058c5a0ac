#pragma once

#include <QString>

// The translated texts of the canned responses dialog and its editor.
class CannedResponsesDialogPhrases
{
public:
    static const QString& titlePlaceholder();
    static const QString& textPlaceholder();
    static const QString& title();
    static const QString& text();
    // %1: the owner of the operator's own responses.
    static const QString& createNewCannedResponseFor();
    // %1: the group's name.
    static const QString& createNewCannedResponseInGroup();
    static const QString& unknown();
    static const QString& showEditingPanel();
    static const QString& hideEditingPanel();
    static const QString& creatingNewCannedResponse();
    static const QString& updatingCannedResponse();
};
