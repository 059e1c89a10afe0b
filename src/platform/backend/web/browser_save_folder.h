#pragma once

#include <memory>
#include <string>

#include "platform/storage/file_store.h"

namespace engine {

// The browser's save folder: the page mounts IndexedDB-backed storage on it and loads it before
// the game starts; here every change made in it is copied back (FS.syncfs), coalesced so that at
// most one copy runs at a time and the last change is always copied.
constexpr const char* kBrowserSaveFolder = "/save";

// The file store for the save folder: plain files in the in-memory file system, each durable write
// followed by a copy to IndexedDB. One per process. A failed copy is said on the console and to
// the page, which tells the player.
std::shared_ptr<FileStore> openBrowserSaveFiles();

}  // namespace engine
