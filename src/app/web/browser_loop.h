#pragma once

#include <memory>

#include "app/game_session.h"
#include "app/options.h"

namespace app {

// The options of a game started by the page: no command line, saves in the browser's save folder.
Options browserOptions();

// What the browser build puts in its session: the save folder copied to IndexedDB, addresses in
// new tabs, frames paced by the browser.
SessionHost browserHost();

// Hands the session to the browser, which calls one frame per animation frame from now on, and
// returns at once. When the game ends (the exit dialog's yes) the loop stops and the page shows
// its closed-stall card instead of a frozen canvas.
int runInBrowser(std::unique_ptr<GameSession> session, const Options& options);

// The running session, for the page's questions (browser_probe.cpp); null before runInBrowser.
GameSession* browserSession();

}  // namespace app
