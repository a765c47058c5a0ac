#pragma once

#include <QString>
#include <QStringList>

// What an emoticon carries of the older emoticon set: the text codes that
// stand for it in typed and received text (such as ":-)"), its name and id in
// that set (the id is also the image name older message HTML refers to) and
// its place in that set's order. The default value is the empty part of an
// emoticon the older set did not have.
class EmoticonLegacyData
{
public:
    EmoticonLegacyData() = default;
    EmoticonLegacyData(const QStringList& symbolicTexts, const QString& legacyName, const QString& legacyId,
                       int legacyIndex);

    bool legacyFlag() const { return m_legacyFlag; }
    const QStringList& symbolicTexts() const { return m_symbolicTexts; }
    const QString& legacyName() const { return m_legacyName; }
    const QString& legacyId() const { return m_legacyId; }
    // Meaningful only when legacyFlag() is set; -1 otherwise.
    int legacyIndex() const { return m_legacyIndex; }

private:
    bool m_legacyFlag = false;
    QStringList m_symbolicTexts;
    QString m_legacyName;
    QString m_legacyId;
    int m_legacyIndex = -1;
};
