#pragma once

#include "platform/ads/ads.h"
#include "platform/core/handle.h"
#include "state/game_manager.h"

namespace engine {
class Engine;
}

namespace game {

class BgSoundController;
class CreamSelection;
class CustomerManager;
class PopUp;

// Everything the game keeps beside the scene's objects for the length of a run, one per engine
// (the engine owns it and frees it after its objects): the game state record and the few
// behaviours and flags the others reach by name. The classes offer these under their old names
// (GameManager::Instance, CustomerManager::instance, ...), each taking the engine.
struct GameContext {
  GameManager manager;
  engine::ComponentRef<CustomerManager> customerManager;  // the spawner of the gameplay scene
  engine::ComponentRef<CreamSelection> creamSelection;    // the cream station of the gameplay scene
  engine::ComponentRef<PopUp> popUp;                      // the order bubble created last
  engine::ComponentRef<BgSoundController> music;          // the music object kept across loads
  bool cameraPanning = false;     // the customer-area view follows a drag (off at the level end)
  engine::BannerView menuBanner;  // made by the main menu, hidden when the gameplay scene starts
  int interstitialNumber = 1;     // the interstitial shown last, 1 to 3 in turn
};

GameContext& gameContext(engine::Engine& engine);

}  // namespace game
