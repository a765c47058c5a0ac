#pragma once

#include <QtGlobal>

// The processor time the calling thread has used so far, in nanoseconds: for
// tests that bound how much work something takes, since the time other
// programs of a busy machine take in between is not counted.
qint64 threadProcessorNanoseconds();
