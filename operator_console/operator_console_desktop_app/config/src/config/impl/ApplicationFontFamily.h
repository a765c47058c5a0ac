#pragma once

#include <QString>

// The family of the application's current default font: the default font
// of the transcript and of the message editor, taken at each reading.
QString applicationFontFamily();
