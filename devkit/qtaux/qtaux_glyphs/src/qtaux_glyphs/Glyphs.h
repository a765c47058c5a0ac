#pragma once

#include "qtaux_glyphs/GlyphCatalogue.h"
#include "qtaux_gui/SvgIcon.h"

#include <QList>
#include <QPair>
#include <QString>

// The program's named glyphs: small black drawings on a 16 × 16 view box
// ("signal": 640 × 512) that the icon engine tints with the palette. There is
// one accessor per name of the catalogue (GlyphCatalogue.h), for example
// Glyphs::undo() or Glyphs::windowClose(); each returns one shared icon,
// loaded from the compiled-in resources on its first call, and may be called
// from any thread. A glyph whose drawing cannot be read stays null (logged
// once).
class Glyphs
{
public:
#define QTAUX_GLYPH_ACCESSOR(name) static const SvgIcon& name();
    QTAUX_GLYPH_CATALOGUE(QTAUX_GLYPH_ACCESSOR)
#undef QTAUX_GLYPH_ACCESSOR

    // The glyph of that name read from the resources (not shared).
    static SvgIcon load(const QString& name);

    // Every glyph in catalogue order, loading those not loaded yet.
    static QList<QPair<QString, SvgIcon>> all();

private:
    static void registerResources();
};
