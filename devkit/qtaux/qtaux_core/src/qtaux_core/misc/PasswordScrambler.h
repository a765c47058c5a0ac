#pragma once

#include <QString>

// A reversible scrambling of a text into digits and lower-case letters, for
// passwords kept in the settings. The key stream comes from JavaRandom and an
// initial key set at build time; it depends only on the position, never on
// the text. This hides a password from a casual look; it is not encryption.
QString scrambleString(const QString& text);

// The text that was scrambled, or a null text when the input is malformed
// (a character outside 0-9, a-z and A-Z, or a digit count without digits).
QString unscrambleString(const QString& scrambled);
