/*
 * Builds an empty widget that Qt::Dialog keeps a separate window despite its parent.
 */
#include "canned_responses/AccessRestrictionsDialog.h"

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext*, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("AccessRestrictionsDialogPlaceholder"));
}
