#pragma once

#include "emoticons_core/EmoticonLegacyData.h"

#include <QString>
#include <QStringList>

class SvgIcon;

// One built-in emoticon: the emoji character it stands for, its category, id
// and image, and what it carries of the older emoticon set. Made once by the
// emoticon list, which owns it for the life of the process; everybody else
// holds `const Emoticon*`.
class Emoticon
{
public:
    Emoticon(const QString& codePoints, const QString& categoryName, const QString& id, const QString& svgFileName,
             const EmoticonLegacyData& legacyData);
    Emoticon(const Emoticon&) = delete;
    Emoticon& operator=(const Emoticon&) = delete;

    // The emoticon's character text: one character, or one surrogate pair.
    const QString& codePoints() const { return m_codePoints; }
    const QString& categoryName() const { return m_categoryName; }
    const QString& id() const { return m_id; }
    // Path of the image inside the emoticon image bundle, such as
    // "01-smiles/grinning-face.svg".
    const QString& svgFileName() const { return m_svgFileName; }
    // The image as an icon. Pictures are the business of emoticons_gui,
    // which defines this: callers link that component.
    SvgIcon svgIcon() const;

    const EmoticonLegacyData& legacyData() const { return m_legacyData; }
    bool legacyFlag() const { return m_legacyData.legacyFlag(); }
    const QStringList& symbolicTexts() const { return m_legacyData.symbolicTexts(); }
    const QString& legacyName() const { return m_legacyData.legacyName(); }
    const QString& legacyId() const { return m_legacyData.legacyId(); }
    int legacyIndex() const { return m_legacyData.legacyIndex(); }

    QString toString() const;

private:
    const QString m_codePoints;
    const QString m_categoryName;
    const QString m_id;
    const QString m_svgFileName;
    const EmoticonLegacyData m_legacyData;
};
