#include "app/game_state_report.h"

#include "platform/engine.h"
#include "platform/json/json_writer.h"
#include "platform/storage/settings_store.h"
#include "state/game_manager.h"

namespace app {

namespace {

void reportGameManager(engine::JsonWriter& json) {
  const game::GameManager& gm = game::GameManager::Instance();
  json.key("game").beginObject();
  json.field("lv", gm.lv).field("Coins", gm.Coins).field("total_coin", gm.total_coin);
  json.field("Manager_timer", gm.Manager_timer).field("Manager_NumberOfCoins", gm.Manager_NumberOfCoins);
  json.field("Manager_customer", gm.Manager_customer)
      .field("Manager_NumberOfItems", gm.Manager_NumberOfItems);
  json.field("Manager_GainedCoins", gm.Manager_GainedCoins).field("counter", gm.counter);
  json.field("cone", gm.cone)
      .field("C_layer", gm.C_layer)
      .field("Toping", gm.Toping)
      .field("Chunk", gm.Chunk);
  json.field("ConeItemSelectionForEnd", gm.ConeItemSelectionForEnd);
  json.field("LayerItemSelectionForEnd", gm.LayerItemSelectionForEnd);
  json.field("ColorOfLayerItemSelectionForEnd", gm.ColorOfLayerItemSelectionForEnd);
  json.field("TopingItemSelectionForEnd", gm.TopingItemSelectionForEnd);
  json.field("ChunkForEnd", gm.ChunkForEnd).field("p1", gm.p1);
  json.endObject();
}

void reportSettings(engine::Engine& engine, engine::JsonWriter& json) {
  json.key("settings").beginObject();
  for (const auto& [key, value] : engine.settings().values()) json.field(key, value);
  json.endObject();
}

}  // namespace

void reportGameState(engine::Engine& engine, engine::JsonWriter& json) {
  reportGameManager(json);
  reportSettings(engine, json);
}

}  // namespace app
