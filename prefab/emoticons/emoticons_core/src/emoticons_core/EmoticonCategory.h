#pragma once

#include <QList>
#include <QString>

class Emoticon;

// One category of the built-in emoticons, such as "01-smiles", with the
// title shown for it and its emoticons in table order. Owned by the
// emoticon list.
class EmoticonCategory
{
public:
    virtual ~EmoticonCategory() = default;

    virtual const QString& name() const = 0;
    // The title, or the name when the title is empty.
    virtual const QString& displayName() const = 0;
    virtual const QList<const Emoticon*>& emoticons() const = 0;
};
