#pragma once

#include <QString>

// Adds the program's own font files ("*.ttf" in the folder "fonts" beside the
// program, or "third_party/fonts" of the source tree in development runs) to
// the application's font database.
class CustomFontsLoader
{
public:
    // GUI thread, after the application object exists.
    static void loadCustomFontsFromDisk();
    // The folder, or an empty text when neither exists.
    static QString fontsDirPath();
    // Loads the folder's "*.ttf" files; the warnings name what is missing.
    static void loadFontsFromDir(const QString& dirPath);
};
