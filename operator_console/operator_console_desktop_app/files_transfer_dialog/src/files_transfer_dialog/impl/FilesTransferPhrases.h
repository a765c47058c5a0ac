/*
 * Declares static accessors that return the texts by reference, so callers need no instance and
 * fill any markers on a copy made by QString::arg.
 */
#pragma once

#include <QString>

namespace files_transfer_dialog_impl {

// The translated texts of the files transfer window, its rows and its uploads.
class FilesTransferPhrases
{
public:
    static const QString& queued();
    // A pattern: %1 is the amount sent, %2 the total.
    static const QString& sentOf();
    static const QString& failed();
    static const QString& terminated();
    static const QString& completed();
    static const QString& unknown();
    static const QString& fileNotFound();
    // A pattern with two markers; %2 is the size limit.
    static const QString& fileTooLong();
    static const QString& inviteVisitorFirst();
    static const QString& networkProfileNotReady();
    static const QString& cannotOpenFile();
    // A prefix ending in its separator; the error description is appended to it.
    static const QString& fileTransferError();
    static const QString& filesTransferManager();
    static const QString& operatorConsole();
    static const QString& terminate();
    static const QString& repeat();
    static const QString& terminateAllTransfers();
    static const QString& openFileLocation();
    static const QString& remove();
    static const QString& room();
    static const QString& invalidRoom();
};

} // namespace files_transfer_dialog_impl
