#pragma once

#include "qtaux_core/misc/ExternalLinks.h"

#include <QString>

// Markup from outside (the service, visitors) that is shown as rich text is
// cut down to harmless markup first: only the tags b, i, u, br, font, span,
// p and a survive, a link keeps only a target that ExternalLinks opens under
// the given rule and a font only its colour; every other tag is dropped (its
// text stays) and every other attribute removed. Runs in time linear in the
// text.
class SafeHtml
{
public:
    static QString sanitized(const QString& html, ExternalLinks::Allowed links = ExternalLinks::WebAndMail);

    // Markup that arrives escaped once (or not at all), such as a visitor's
    // custom fields: the entities &amp; &gt; &lt; &quot; &apos; are turned
    // back into characters, every image element becomes the text "[image]",
    // and the result is sanitized as above.
    static QString fromEscapedMarkup(const QString& text);
    // The same without the sanitizing: for text that is escaped and has its
    // links marked before it is made live (image addresses are then gone
    // before any link is found in them).
    static QString decodedWithImagesNamed(const QString& text);
};
