#pragma once

#include <QString>

class ViewContext;

namespace central_splitter_impl {

// The remembered boundary positions of the chat view's splitters, per
// profile: "PreferableMasterExtent" under the splitter's sub key.
class SplitterPrefs
{
public:
    static const char* const kCentralSplitter;
    static const char* const kWorkspaceSplitter;
    static const char* const kRoomSplitter;

    static int load(ViewContext* viewContext, const char* subKey, int defaultValue);
    static void save(ViewContext* viewContext, const char* subKey, int value);
};

} // namespace central_splitter_impl
