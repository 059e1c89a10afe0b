#include "platform/backend/web/browser_save_folder.h"

#include <emscripten.h>

#include <cstdio>
#include "platform/storage/flushed_file_store.h"

namespace engine {

namespace {

FlushQueue* flushes = nullptr;
bool lastFlushFailed = false;

// Copies the in-memory save folder to IndexedDB; the page is told of a failure so the player
// learns that progress may not be kept, and a later change tries again.
EM_JS(void, startCopyToStorage, (), {
  FS.syncfs(
      false, function(error) {
        if (error && Module.icecreamSaveFailed) Module.icecreamSaveFailed(String(error));
        Module._icecream_save_copied(error ? 1 : 0);
      });
});

}  // namespace

std::shared_ptr<FileStore> openBrowserSaveFiles() {
  flushes = new FlushQueue(startCopyToStorage);  // lives as long as the page
  return std::make_shared<FlushedFileStore>(std::make_unique<PosixFileStore>(), [] { flushes->request(); });
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void icecream_save_copied(int failed) {
  using namespace engine;
  // One line per run of failures, as the settings store does for its own.
  if (failed && !lastFlushFailed)
    std::fputs("icecream: cannot copy the saves to the browser's storage; trying again on the next change\n",
               stderr);
  if (!failed && lastFlushFailed)
    std::fputs("icecream: saves are copied to the browser's storage again\n", stderr);
  lastFlushFailed = failed != 0;
  if (flushes) flushes->finished();
}
