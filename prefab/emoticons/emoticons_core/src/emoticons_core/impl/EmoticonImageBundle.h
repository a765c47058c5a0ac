#pragma once

// Registers the compiled-in emoticon images (":/svg_emoticons_impl/...") with
// the resource system; registering again changes nothing.
void initEmoticonImageBundle();
