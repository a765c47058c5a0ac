#pragma once

#include "qtaux_gui/DpiInfo.h"

// The DPI for which the process-wide image tables pick their images once: the
// primary screen's logical DPIs, each cut to a whole number, and its device
// pixel ratio cut toward zero to a whole number (1.5 gives 1.0). A screen is
// only read on the GUI thread; on any other thread, before the application
// exists or without a primary screen, the result is the default DpiInfo.
DpiInfo primaryScreenWholeRatioDpi();
