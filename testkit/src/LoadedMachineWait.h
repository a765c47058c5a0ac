#pragma once

// How long a test waits for a step that takes a moment on an idle machine
// but can take seconds while every core is busy: a first request, which
// loads the network and TLS back ends, a picture decoded on a worker pool, a
// child process. Waiting this long costs nothing when the step comes.
constexpr int kLoadedMachineWaitMs = 30000;
