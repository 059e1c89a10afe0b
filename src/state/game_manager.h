#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace game {

// The one in-memory record of the running game: the level being played, the order being
// prepared, the player's choices for it, the coins and the level's targets. One per engine (in
// its game context), created on first use and never reset, so it carries values from the level
// selection into the gameplay scene and from one level to the next. Nothing in it is persisted
// (the balance is, separately).
//
// The fields marked "carried" have no behaviour in the game; they are kept with their
// defaults because the record's layout is shared with older saves and tools.
class GameManager {
 public:
  static GameManager& Instance(engine::Engine& engine);

  engine::Vec3 v_LastPosition;      // carried
  engine::Vec3 v_CurrentPosition;   // carried
  int i_TruckNo = 1;                // carried
  int i_TruckColorNo = 3;           // carried
  int i_SelectedCar = 1;            // carried
  int i_SelectedColor = 1;          // carried
  int i_SelectedSticker = 0;        // carried
  int i_SelectedAddon = 0;          // carried
  int i_SelectedLight = 0;          // carried
  int i_SelectedTyre = 1;           // carried
  int i_SelectedSmiley = 0;         // carried
  int i_SelectedBg = 0;             // carried
  bool b_ExitDialogEnable = false;  // carried
  float f_StickerX = 0;             // carried
  float f_StickerY = 0;             // carried
  float f_SmileyX = 0;              // carried
  float f_SmileyY = 0;              // carried
  float f_AddonX = 0;               // carried
  float f_AddonY = 0;               // carried
  float f_SoapDummyValue = 0;       // carried
  float f_ShowerDummyValue = 0;     // carried
  std::string s_DialogObjectName;   // carried

  // Orders that reached the cream station since the engine started; never reset, so the
  // tutorial pointers show only for the very first order of a run (and only on level 1).
  int counter = 0;
  int Coins = 1000;                // the balance; replaced by the stored one when the gameplay scene starts
  int lv = 17;                     // the level being played, 1 to 20
  int hatcount = 0;                // carried
  int Clawcount = 0;               // carried
  int SlotSlection = 1;            // carried
  std::string TagToBeTransfer;     // carried
  int SlotActivity = 0;            // carried
  bool endingofitmes = false;      // carried
  float Manager_timer = 1200;      // the level's playing time in seconds
  int Manager_customer = 0;        // copied from the level button; unused
  int Manager_NumberOfItems = 0;   // copied from the level button; unused
  int Manager_NumberOfCoins = 11;  // the level's coin target
  int Manager_GainedCoins = 0;     // coins earned by the delivery being booked
  int CustomerServed = 0;          // carried

  // The order being prepared (kinds 1 to 6; 0 before the first order of the process).
  int cone = 0;
  int C_layer = 0;
  int Toping = 0;
  int Chunk = 0;

  // The two pieces caught most recently by a piece catcher; the mixing fade fades them.
  engine::ObjectRef temporaryObject;
  engine::ObjectRef temporaryObject2;

  // The player's choices for the order being prepared. Not cleared between orders.
  int ConeItemSelectionForEnd = 2;
  int LayerItemSelectionForEnd = 2;
  int ColorOfLayerItemSelectionForEnd = 2;
  int TopingItemSelectionForEnd = 2;
  int ChunkForEnd = 2;

  int total_coin = 0;      // coins earned in the current level
  int refrencenumber = 0;  // carried
  bool p1 = false;         // a finished ice cream waits in the customer area
};

}  // namespace game
