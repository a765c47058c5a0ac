#pragma once

class Args;

namespace chat_server_event_handler_impl {

// The critical "Invalid args:" line with the argument list's debug form.
void logInvalidArgs(const Args& args);
// The same line with a blank after the colon, as some reads write it.
void logInvalidArgsWithBlank(const Args& args);

} // namespace chat_server_event_handler_impl
