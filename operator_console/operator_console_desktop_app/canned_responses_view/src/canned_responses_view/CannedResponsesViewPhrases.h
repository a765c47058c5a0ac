#pragma once

#include "model_core/model_entities/CannedResponseOwnerType.h"

#include <QString>

// The translated texts of the canned responses view.
class CannedResponsesViewPhrases
{
public:
    static const QString& cannedResponses();
    // The top folders of the tree, with their "/": "Company/",
    // "Department/", "Operator/".
    static const QString& companyPrefix();
    static const QString& departmentPrefix();
    static const QString& operatorPrefix();
    // The prefix of the owner, empty for an unknown owner.
    static QString ownerPrefix(CannedResponseOwnerType ownerType);
    static const QString& deleteConfirmation();
    static const QString& deletingCannedResponse();
};
