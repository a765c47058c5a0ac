/*
 * Builds an empty window that no parent will delete, and attaches the main window's palette to it.
 */
#include "canned_responses/CannedResponsesDialog.h"

#include "MPalette.h"

CannedResponsesDialog::CannedResponsesDialog(ViewContext*, QWidget* mainWindow)
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("CannedResponsesDialogPlaceholder"));
    MPalette::attach(MPalette::fromObject(mainWindow), this);
}
