#pragma once

#include <QtGlobal>

// An assertion that stays active in release builds: a failed condition is a
// programming error, logged as a fatal message that stops the program.
#define OC_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : qt_assert(#condition, __FILE__, __LINE__))
