/*
 * Expands the glyph catalogue into one accessor per name; each keeps a static icon that load()
 * reads from the resource file of the same name, so undo comes from :/qtaux_glyphs_impl/undo.svg.
 */
#include "qtaux_glyphs/Glyphs.h"

#include "qtaux_core/prime/Assertion.h"

void Glyphs::registerResources()
{
    // Registering a set that is already registered changes nothing.
    Q_INIT_RESOURCE(qtaux_glyphs);
}

SvgIcon Glyphs::load(const QString& name)
{
    // The language runs this initialiser once, and threads arriving meanwhile wait, so the set is
    // registered before any read below.
    static const bool initialized = [] {
        registerResources();
        return true;
    }();
    OC_ASSERT(initialized);
    return SvgIcon::fromFile(QStringLiteral(":/qtaux_glyphs_impl/") + name + QStringLiteral(".svg"));
}

#define QTAUX_GLYPH_DEFINITION(name)                             \
    const SvgIcon& Glyphs::name()                                \
    {                                                            \
        static const SvgIcon icon = load(QStringLiteral(#name)); \
        return icon;                                             \
    }
QTAUX_GLYPH_CATALOGUE(QTAUX_GLYPH_DEFINITION)
#undef QTAUX_GLYPH_DEFINITION

QList<QPair<QString, SvgIcon>> Glyphs::all()
{
#define QTAUX_GLYPH_ENTRY(name) {QStringLiteral(#name), name()},
    return {QTAUX_GLYPH_CATALOGUE(QTAUX_GLYPH_ENTRY)};
#undef QTAUX_GLYPH_ENTRY
}
