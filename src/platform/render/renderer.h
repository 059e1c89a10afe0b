#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/core/math.h"
#include "platform/render/affine2.h"
#include "platform/render/draw_order.h"
#include "platform/render/letterbox.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/picture_cache.h"
#include "platform/render/sdl_libraries.h"
#include "platform/render/sprite_mesh.h"
#include "platform/render/text_cache.h"
#include "platform/render/world_quad.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;
class Camera;
class GameObject;
class SpriteRenderer;
class World;

// What the last frame drew; for tests and the benchmark.
struct RenderStats {
  int cameras = 0;
  int coveredCameras = 0;  // of those, the ones under a later camera's background: not drawn
  int sprites = 0;         // sprite renderers and quads drawn
  int culled = 0;          // outside the camera's view
  int images = 0;
  int texts = 0;
  int geometryCalls = 0;  // runs of same-texture meshes sent to SDL
};

// Draws the Engine's world into an SDL_Renderer: per camera (by depth), its background, the
// world sprites and quads in painter's order, then the canvases of that camera. The letterbox
// says where the logical canvas lies in the current render target, so the same code draws a
// window of any size, a screenshot, or the headless software surface. The renderer knows
// sprites, pictures and labels, not the systems built on them: particles hand it quads and the
// user interface draws its canvases through drawPicture and painter(), both reached through the
// engine (Engine::appendSystemQuads, Engine::drawCanvases).
class Renderer {
 public:
  Renderer(SDL_Renderer* target, AssetLoader& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame into the renderer's current target (bars, cameras, sprites, canvases).
  void draw(Engine& engine, const Letterbox& box);

  // Other systems' world quads, asked for once per camera and drawn sorted with the sprites.
  // The engine's own (particles) always come first; these are for anything else.
  int addQuadSource(QuadSource source);
  void removeQuadSource(int id);

  // The renderer lost its textures (device reset); everything is rasterised again on demand.
  void releaseTextures();

  // A picture drawn like a sprite: `mode` lays it out over `drawnSize` (local units, centred), with
  // slice borders taken as shares of `basis`. `fromShownPart`: a big picture of which much less
  // is on the canvas may be rasterised only where it shows (for pictures that stay put, like a
  // screen's background wider than the screen; what pans would soon need the whole). `memo`: the
  // drawer's own, for one that draws the same picture frame after frame (PictureCache::get).
  void drawPicture(const Sprite& sprite, DrawMode mode, Vec2 drawnSize, Vec2 basis, bool flipX, bool flipY,
                   const Affine2& toOutput, Color color, bool fromShownPart = false,
                   PictureCache::Memo* memo = nullptr);
  // Asks for the picture drawPicture would draw with the same arguments (unflipped) to be
  // rasterised ahead, on a second thread where there is one.
  void preparePicture(const Sprite& sprite, DrawMode mode, Vec2 drawnSize, Vec2 basis,
                      const Affine2& toOutput, bool fromShownPart = false);
  // True the first frame a canvas is drawn in (it was not drawn in the frame before): a new
  // screen, whose pictures are then prepared together before any is drawn.
  bool firstFrameOf(const void* canvas);
  // Where the passes that draw through this renderer send their meshes and count what they drew.
  MeshPainter& painter() { return painter_; }
  RenderStats& frameStats() { return stats_; }

  const RenderStats& stats() const { return stats_; }
  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }
  SDL_Renderer* target() const { return target_; }

  // The letterbox bars: a warm dark brown rather than black, so they read as a frame.
  static constexpr Color kBarColour{0.16f, 0.10f, 0.09f, 1.0f};

 private:
  struct WorldItem {
    DrawKey key;
    const SpriteRenderer* sprite = nullptr;
    const WorldQuad* quad = nullptr;
    Affine2 toOutput;  // local units to output pixels
  };

  // A sprite renderer or engine quad that draws this frame, placed in the world.
  struct FramePicture {
    DrawKey key;
    const SpriteRenderer* sprite = nullptr;
    const WorldQuad* quad = nullptr;
    Affine2 toWorld;
    Vec2 halfSize;
    Vec2 reach;  // half the size of its bounding box in the world, about toWorld.origin
  };
  // Where a camera looks, in world units and a little wider (`known` false when the camera's
  // map turns or flattens the world): what lies beyond it is passed over at once, anything else
  // goes through the exact test in output pixels.
  struct WorldView {
    bool known = false;
    Vec2 min, max;
  };

  // A sprite renderer as the frame's walk keeps it between frames: whether it is active and
  // enabled and, while it is, where its object lies. Brought up to date from the world's change
  // log, so a frame reads the sprite renderers that show and none of their objects.
  struct KeptSprite {
    const SpriteRenderer* sprite = nullptr;
    size_t sequence = 0;  // its place in the world's list of renderers
    bool shows = false;
    float z = 0;
    Affine2 toWorld;
  };

  void drawCamera(Engine& engine, const Camera& camera, const Affine2& worldToOutput);
  void keepSpritesUpToDate(const World& world);
  void keepAllSprites(const World& world);
  void readKept(KeptSprite& kept);
  void readKeptOf(const GameObject& object);
  void gatherFrame(Engine& engine);
  static FramePicture framePicture(DrawKey key, const SpriteRenderer* sprite, const WorldQuad* quad,
                                   const Affine2& toWorld, Vec2 size);
  WorldView worldView(const Affine2& worldToOutput) const;
  void addVisible(const FramePicture& picture, const Affine2& worldToOutput, const WorldView& view);
  void gatherQuadSources(const Camera& camera, const Affine2& worldToOutput, const WorldView& view);
  void drawWorldItems();
  void drawWorldItem(const WorldItem& item);
  // drawPicture's second half: the texture it was given laid out and sent.
  void paintPicture(const PictureTexture& texture, const Sprite& sprite, DrawMode mode, Vec2 drawnSize,
                    Vec2 basis, bool flipX, bool flipY, const Affine2& toOutput, Color color);
  bool visible(Vec2 halfSize, const Affine2& toOutput) const;
  PictureWindow shownPart(Vec2 drawnSize, const Affine2& toOutput) const;
  struct PictureRequest {
    Vec2 pixels;
    PictureWindow shows;
  };
  PictureRequest pictureRequest(DrawMode mode, Vec2 drawnSize, Vec2 basis, bool flipX, bool flipY,
                                const Affine2& toOutput, bool fromShownPart) const;

  SdlLibraries libraries_;
  SDL_Renderer* target_;
  MeshPainter painter_;
  PictureCache pictures_;
  TextCache texts_;
  std::vector<std::pair<int, QuadSource>> quadSources_;
  int nextSourceId_ = 1;
  RenderStats stats_;
  Letterbox box_;
  bool canvasIsTarget_ = false;  // no bars: a camera's background may clear the whole target
  // Reused between frames so a frame allocates nothing once warmed up.
  std::vector<WorldItem> items_;
  // What every camera of a frame draws from is gathered once per frame: a frame often has
  // several cameras (world, counter, overlay), each looking at the same sprites and particles.
  std::vector<FramePicture> framePictures_;
  std::vector<KeptSprite> keptSprites_;
  // Where each is in keptSprites_, made when the change log first names an object after they
  // were all read.
  std::unordered_map<const SpriteRenderer*, size_t> keptIndex_;
  size_t keptFamilySize_ = 0;
  // The world and the state of its change log the kept sprites were last brought up to.
  uint64_t keptWorld_ = 0, keptGeneration_ = 0, keptComponents_ = 0;
  size_t keptLogEnd_ = 0;
  std::vector<WorldQuad> systemQuads_;
  size_t picturesInFrame_ = 0;    // sequence numbers the frame's pictures took
  std::vector<WorldQuad> quads_;  // the other quad sources', asked per camera
  std::vector<MeshQuad> mesh_;
  // The canvases drawn in this frame and in the one before (firstFrameOf).
  std::vector<const void*> canvasesNow_, canvasesBefore_;
};

}  // namespace engine
