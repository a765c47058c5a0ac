#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The process-wide table of languages that a room's automatic translation
// can name: language code to English language name. It grows when the
// server names a code the table lacks; nothing is ever removed.
class RoomTranslationLanguageCodeRegistry : public QObject
{
    Q_OBJECT

public:
    static RoomTranslationLanguageCodeRegistry* instance();

    bool contains(const QString& code) const;

    // Adds an unknown, non-empty code named by its upper-case form.
    void addLanguageCode(const QString& code);

    // The first code (in code order) whose name equals name; empty if none.
    QString languageCodeByName(const QString& name) const;
    QString languageNameByCode(const QString& code) const;

    // All names, sorted.
    QStringList availableLanguageNames() const;

signals:
    void availableLanguageCodesChanged();

private:
    RoomTranslationLanguageCodeRegistry();

    QMap<QString, QString> m_languageNamesByCode;
};
