#pragma once

// The game's most crowded frame, shared by the benchmarks that draw it: the scene reached as a
// player reaches it, and a bare SDL2 loop that copies the same pictures to the same places with
// SDL_RenderCopyExF (no scene walk, sorting, culling, meshes or slicing). As a plain SDL program
// would, the bare loop keeps one texture per picture, rasterised by a picture cache of its own
// from the same files at the same sizes (the same pixels); its second reading copies from the
// renderer's own textures instead, shared pages included, with source rectangles.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_driver.h"
#include "game_bench_session.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/particle_systems.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_cache.h"
#include "platform/render/transform_mapping.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bench {

using namespace engine;

inline constexpr int kBusyLevel = 10;
// Eight seats fill one every two seconds; by then every customer has sat down.
inline constexpr const char* kFillTheSeats = "wait 20\n";
// The customer on the middle seat, in front of the customer-area camera.
inline constexpr const char* kTakeAnOrder = "tap-world 0 0.2\nwait 2\n";

// One textured rectangle of the bare loop.
struct BareItem {
  SDL_Texture* texture = nullptr;  // none: a flat rectangle
  SDL_Rect from{};                 // the part of the texture copied; empty: all of it
  SDL_FRect at{};
  double degrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Color color;
};

inline float degreesOf(const Affine2& toOutput) {
  // Output y points down, so a turn the world calls positive is negative on screen.
  return std::atan2(toOutput.axisX.y, toOutput.axisX.x) * 57.29578f;
}

inline bool mirrored(const Affine2& toOutput) {
  return toOutput.axisX.x * toOutput.axisY.y - toOutput.axisX.y * toOutput.axisY.x > 0;
}

// The canvas an element is drawn on, if any.
inline const Canvas* canvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (const Canvas* canvas = o->get<Canvas>()) return canvas;
  return nullptr;
}

// Where the bare loop's picture textures come from.
enum class BareTextures {
  OwnPerPicture,  // a texture of its own for each picture, as a plain SDL program keeps them
  Renderers,      // the renderer's own textures, copied with source rectangles
};

// Everything the frame draws, as textures at output rectangles, gathered once from the scene so
// the bare loop only copies.
class BareFrame {
 public:
  BareFrame(Engine& engine, Renderer& renderer, AssetLoader& assets,
            BareTextures textures = BareTextures::OwnPerPicture)
      : engine_(engine), renderer_(renderer) {
    if (textures == BareTextures::OwnPerPicture) {
      own_ = std::make_unique<PictureCache>(renderer.target(), assets);
      own_->setPacking(false);
      ownTexts_ = std::make_unique<TextCache>(renderer.target(), assets);
    }
    const Letterbox box = Letterbox::identity(engine.screen());
    std::vector<const Camera*> cameras;
    for (Component* c : engine.world().family(ComponentFamily::Camera))
      if (auto* camera = dynamic_cast<const Camera*>(c); camera && camera->isActiveAndEnabled())
        cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    // What the cameras under the last one that clears would draw is painted over by its
    // background: as the renderer does, and as a plain program drawing this view would, none of
    // it is drawn.
    size_t firstShown = 0;
    for (size_t i = 0; i < cameras.size(); ++i)
      if (cameras[i]->clear) firstShown = i;
    for (size_t i = firstShown; i < cameras.size(); ++i)
      gather(*cameras[i], cameraToOutput(*cameras[i], box));
    // Canvases tied to no camera go last, through the main camera.
    if (const Camera* main = engine.mainCamera()) gatherCanvases(nullptr, cameraToOutput(*main, box));
  }

  void draw() const {
    SDL_Renderer* r = renderer_.target();
    SDL_SetRenderDrawColor(r, 191, 232, 255, 255);
    SDL_RenderClear(r);
    for (const BareItem& item : items_) {
      auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
      if (!item.texture) {
        SDL_SetRenderDrawColor(r, byte(item.color.r), byte(item.color.g), byte(item.color.b),
                               byte(item.color.a));
        SDL_RenderFillRectF(r, &item.at);
        continue;
      }
      SDL_SetTextureColorMod(item.texture, byte(item.color.r), byte(item.color.g), byte(item.color.b));
      SDL_SetTextureAlphaMod(item.texture, byte(item.color.a));
      const SDL_Rect* from = item.from.w > 0 ? &item.from : nullptr;
      SDL_RenderCopyExF(r, item.texture, from, &item.at, item.degrees, nullptr, item.flip);
    }
  }
  int size() const { return static_cast<int>(items_.size()); }
  // Screens' worth of pixels the frame covers: a software renderer pays for every one of them.
  double overdraw() const {
    const Screen& s = engine_.screen();
    double covered = 0;
    for (const BareItem& item : items_) {
      double w = std::min<double>(item.at.x + item.at.w, s.width) - std::max<double>(item.at.x, 0);
      double h = std::min<double>(item.at.y + item.at.h, s.height) - std::max<double>(item.at.y, 0);
      if (w > 0 && h > 0) covered += w * h;
    }
    return covered / (static_cast<double>(s.width) * s.height);
  }

 private:
  void gather(const Camera& camera, const Affine2& worldToOutput) {
    for (Component* c : engine_.world().family(ComponentFamily::Renderer)) {
      if (!c->isActiveAndEnabled()) continue;
      const GameObject& object = c->gameObject();
      if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
        if (!sprite->sprite.empty())
          addPicture(sprite->sprite.picture, sprite->drawnSize(), worldToOutput.after(objectToWorld(object)),
                     sprite->finalColor(), sprite->flipX);
      }
    }
    std::vector<WorldQuad> quads;
    engine_.particles().appendQuads(quads);
    for (const WorldQuad& q : quads) {
      float turn = q.rotationDegrees * 0.01745329f;
      Affine2 place{
          {q.centre.x, q.centre.y}, {std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}};
      if (q.sprite) addPicture(q.sprite->picture, q.size, worldToOutput.after(place), q.color, false);
    }
    gatherCanvases(&camera, worldToOutput);
  }

  // The canvas elements of the canvases tied to `camera` (none: tied to no camera).
  void gatherCanvases(const Camera* camera, const Affine2& worldToOutput) {
    for (Component* c : engine_.world().family(ComponentFamily::Renderer)) {
      if (!c->isActiveAndEnabled()) continue;
      const Canvas* canvas = canvasOf(c->gameObject());
      if (!canvas || canvas->camera.get() != camera) continue;
      Affine2 toOutput = worldToOutput.after(objectToWorld(c->gameObject()));
      if (auto* image = dynamic_cast<const Image*>(c))
        addPicture(image->sprite.picture, image->size, toOutput, image->color, false);
      if (auto* text = dynamic_cast<const Text*>(c)) addText(*text, toOutput);
    }
  }

  void addPicture(const std::string& picture, Vec2 size, const Affine2& toOutput, Color color, bool flipX) {
    BareItem item;
    item.at = rectangle(size, toOutput);
    if (!onScreen(item.at)) return;
    if (!picture.empty()) {
      PictureCache& pictures = own_ ? *own_ : renderer_.pictures();
      PictureTexture texture = pictures.get(picture, {item.at.w, item.at.h});
      item.texture = texture.texture;
      const PackedRect& r = texture.inPage;
      item.from = {r.x, r.y, r.w, r.h};
    }
    item.degrees = degreesOf(toOutput);
    item.flip = flipX != mirrored(toOutput) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    item.color = color;
    items_.push_back(item);
  }

  // The label as the renderer asks the text cache for it, so both draw the very same pixels (from
  // a text cache of its own, a texture per label, when the pictures keep their own too).
  void addText(const Text& text, const Affine2& toOutput) {
    if (text.text.empty() || text.fontSize <= 0) return;
    TextRequest request;
    request.text = text.text;
    request.bold = text.bold;
    request.pixelSize = TextCache::rasterFontSize(text.fontSize * toOutput.scaleY());
    if (request.pixelSize <= 0) return;
    float texelsPerUnit = static_cast<float>(request.pixelSize) / text.fontSize;
    request.align = text.alignment;
    request.wrapWidth = std::max(1, static_cast<int>(text.size.x * texelsPerUnit));
    if (text.outlineWidth > 0)
      request.outline = std::max(1, static_cast<int>(std::round(text.outlineWidth * texelsPerUnit)));
    TextCache& texts = ownTexts_ ? *ownTexts_ : renderer_.texts();
    const TextTexture* label = texts.get(request);
    if (!label || label->blank) return;
    Vec2 centre = toOutput.apply({0, 0});
    float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
    SDL_FRect at{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!onScreen(at)) return;
    auto from = [](const PackedRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; };
    if (label->outline)
      items_.push_back({label->outline, from(label->outlineRoom), at, 0, SDL_FLIP_NONE, text.outlineColor});
    items_.push_back({label->fill, from(label->fillRoom), at, 0, SDL_FLIP_NONE, text.color});
  }

  static SDL_FRect rectangle(Vec2 size, const Affine2& toOutput) {
    Vec2 centre = toOutput.apply({0, 0});
    float w = std::fabs(size.x) * toOutput.scaleX(), h = std::fabs(size.y) * toOutput.scaleY();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
  }
  bool onScreen(const SDL_FRect& at) const {
    const Screen& s = engine_.screen();
    return at.w > 0 && at.h > 0 && at.x + at.w >= 0 && at.y + at.h >= 0 &&
           at.x <= static_cast<float>(s.width) && at.y <= static_cast<float>(s.height);
  }

  Engine& engine_;
  Renderer& renderer_;
  std::unique_ptr<PictureCache> own_;  // the pictures' textures, when it keeps its own
  std::unique_ptr<TextCache> ownTexts_;
  std::vector<BareItem> items_;
};

// The crowd, reached through the script driver's taps as a player would reach it.
inline bool setUpBusyScene(GameBenchSession& game, bool takeAnOrder) {
  app::DriverHost host;
  host.stepFrame = [&game] { game.frame(false); };
  std::ostringstream ignored;
  app::ScriptDriver driver(game.engine(), host, ignored, 60);
  std::istringstream script(std::string(kFillTheSeats) + (takeAnOrder ? kTakeAnOrder : ""));
  if (driver.run(script, true) != app::ScriptOutcome::Finished) return false;
  for (GameObject* object : game.engine().world().allObjects())
    if (auto* emitter = object->get<ParticleEmitter>(); emitter && object->activeInHierarchy())
      emitter->play();
  // A second of emission, so the particles are out in numbers.
  for (int i = 0; i < 60; ++i) game.frame(false);
  return true;
}

}  // namespace bench
