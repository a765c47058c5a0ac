#pragma once

#include <QStringList>

// The start-at-login entries the desktop would read: the paths of the
// *.desktop files in the autostart folder of the user's config location
// (the test's own while a TemporarySettingsStore or the test mode of
// QStandardPaths is in force), sorted.
QStringList startAtLoginEntries();
