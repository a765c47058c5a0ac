/*
 * Declares the common vocabulary of the user interface as static functions, so a view needs no
 * object to fetch a caption. Each function returns a const reference, the signature that OC_PHRASE
 * in Tr.h produces. A phrase defined with that macro builds its table on the first call and picks
 * the text anew on each call. A reference kept from before Tr::setLanguage() therefore still shows
 * the earlier language, and a view has to call the function again after a switch. A new phrase
 * needs a declaration here and a matching definition.
 */
#pragma once

#include <QString>

// Translated texts shared by many views: standard button captions, edit
// commands and a few general words, each in all eleven display languages.
class CommonPhrases
{
public:
    static const QString& areYouSure();
    static const QString& yes();
    static const QString& no();
    static const QString& ok();
    static const QString& skip();
    static const QString& cancel();
    static const QString& search();
    static const QString& defaultText();
    static const QString& back();
    static const QString& next();
    static const QString& open();
    static const QString& close();
    static const QString& closed();
    static const QString& apply();
    static const QString& clear();
    static const QString& cut();
    static const QString& copy();
    static const QString& copyToClipboard();
    static const QString& paste();
    static const QString& userProfile();
    static const QString& save();
    static const QString& dontSave();
    static const QString& fileSaved();
    static const QString& savedOnServer();
    static const QString& login();
    static const QString& loginToServer();
    static const QString& options();
    static const QString& send();
    static const QString& insert();
    static const QString& update();
    static const QString& deleteText();
    static const QString& reset();
    static const QString& gotIt();
    static const QString& start();
    static const QString& stop();
    static const QString& revert();
    static const QString& selectAll();
    static const QString& undo();
    static const QString& redo();
    static const QString& rename();
    static const QString& profile();
    static const QString& profiles();
    static const QString& create();
    static const QString& undefined();
    static const QString& undock();
    static const QString& seconds();
};
