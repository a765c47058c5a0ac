#pragma once

#include <QByteArray>

// The threads of this process, read from /proc, for tests that check that
// work does not leave threads behind. Linux names a thread after its
// QThread's object name, cut to 15 characters.
namespace process_threads {

// All threads of the process.
int count();
// The threads whose name starts with the prefix.
int countNamed(const QByteArray& prefix);

} // namespace process_threads
