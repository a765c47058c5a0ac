#pragma once

#include <QObject>

class MPalette;

// The child object that ties a palette to an object and its descendants.
// It does not own the palette, which has to outlive the object.
class MPalettePointer : public QObject
{
    Q_OBJECT

public:
    MPalettePointer(MPalette* palette, QObject* parent);
    ~MPalettePointer() override;

    MPalette* palette() const { return m_palette; }

    // The first pointer among the direct children of the object, else of its
    // parent and so on up; null when there is none.
    static MPalettePointer* find(const QObject* object);

    static const char* const objectNameText;

private:
    MPalette* m_palette;
    // The object it was made for, which the registry of holders counts.
    const QObject* m_holder;
};
