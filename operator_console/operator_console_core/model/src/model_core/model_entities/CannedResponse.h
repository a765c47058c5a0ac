#pragma once

#include "model_core/model_entities/CannedResponseOwnerType.h"

#include <QString>

// One prepared answer. On the wire its folder path and title travel as one
// text, "[path]title"; a text without that form is a title without a path.
class CannedResponse
{
public:
    CannedResponse() = default;
    CannedResponse(const QString& cannedResponseId, CannedResponseOwnerType ownerType, const QString& titleWithPath,
                   const QString& text);

    bool isNull() const { return m_isNull; }
    const QString& cannedResponseId() const { return m_cannedResponseId; }
    CannedResponseOwnerType ownerType() const { return m_ownerType; }
    const QString& path() const { return m_path; }
    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }

    // The title alone when the path is empty, else "[" + path + "]" + title.
    QString titleWithPath() const;

    bool operator==(const CannedResponse& other) const;
    bool operator!=(const CannedResponse& other) const { return !(*this == other); }

    QString toString() const;

private:
    bool m_isNull = true;
    QString m_cannedResponseId;
    CannedResponseOwnerType m_ownerType = CannedResponseOwnerType::Company;
    QString m_path;
    QString m_title;
    QString m_text;
};
