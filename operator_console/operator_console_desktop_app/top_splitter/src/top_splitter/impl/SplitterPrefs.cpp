/*
 * Reads and writes one integer per splitter through UiPrefs, keyed by profile name and sub key.
 * Nothing is cached: each call looks up the profile's name afresh.
 */
#include "top_splitter/impl/SplitterPrefs.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_context/ViewContext.h"

namespace central_splitter_impl {

namespace splitter_prefs_cpp {
    const QString kName = QStringLiteral("PreferableMasterExtent");
}

// These strings are part of the stored key; after changing one, load() no longer finds positions
// saved under the old name.
const char* const SplitterPrefs::kCentralSplitter = "CentralSplitter";
const char* const SplitterPrefs::kWorkspaceSplitter = "WorkspaceSplitter";
const char* const SplitterPrefs::kRoomSplitter = "RoomSplitter";

int SplitterPrefs::load(ViewContext* viewContext, const char* subKey, int defaultValue)
{
    return UiPrefs(viewContext->profile()->profileName(), QString::fromLatin1(subKey))
        .loadInt(splitter_prefs_cpp::kName, defaultValue);
}

void SplitterPrefs::save(ViewContext* viewContext, const char* subKey, int value)
{
    UiPrefs(viewContext->profile()->profileName(), QString::fromLatin1(subKey)).saveInt(splitter_prefs_cpp::kName, value);
}

} // namespace central_splitter_impl
