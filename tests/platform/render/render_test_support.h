#pragma once

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace engine::render_test {

// A folder of pictures made by the test itself, removed afterwards: tests never depend on the
// game's art, which changes while it is being drawn.
class PictureFolder {
 public:
  PictureFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/icecream-render-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PictureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(const std::string& relative, std::string_view contents) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }

 private:
  std::string path_;
};

// An SVG filled edge to edge with one colour.
inline std::string solidSvg(std::string_view fill, int width = 100, int height = 100) {
  std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
         w + " " + h + "\"><rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
         std::string(fill) + "\"/></svg>";
}

// Left half one colour, right half another: shows mirroring and rotation.
inline std::string twoToneSvg(std::string_view left, std::string_view right) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
         "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"" +
         std::string(left) + "\"/><rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"" +
         std::string(right) + "\"/></svg>";
}

inline bool near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

inline std::string describe(Color c) {
  auto byte = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
  return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ")";
}

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kSky{0.75f, 0.91f, 1.0f, 1.0f};

// An engine, an asset loader rooted at a picture folder, a headless backend and one camera
// that maps 100 logical pixels to a world unit with the world origin at the canvas centre.
struct Scene {
  Scene() : assets(quietLog(engine.log()), {folder.path()}), backend(engine, assets) {
    GameObject& cameraObject = engine.world().create("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.add<Camera>();
    camera->orthographicSize = 4;  // 8 units high: 800 px / 8 = 100 px per unit
    camera->background = kSky;
  }
  static Log& quietLog(Log& log) {
    log.setStderrEnabled(false);
    return log;
  }

  SpriteRenderer& sprite(const std::string& picture, Vec3 position, Vec2 size = {1, 1}) {
    GameObject& o = engine.world().create(picture);
    o.setLocalPosition(position);
    auto& r = o.add<SpriteRenderer>();
    r.sprite.picture = picture;
    r.sprite.size = size;
    return r;
  }

  // A canvas placed the way the UI system places one: in front of the camera, one reference
  // pixel to one logical pixel.
  GameObject& canvas() {
    GameObject& o = engine.world().create("Canvas");
    auto& c = o.add<Canvas>();
    c.camera = camera;
    o.setLocalPosition({0, 0, -1});
    float unitsPerPixel = camera->viewHeight() / c.referenceSize.y;
    o.setLocalScale({unitsPerPixel, unitsPerPixel, 1});
    return o;
  }

  Color at(int x, int y) { return backend.pixel(x, y); }
  void draw() { backend.drawFrame(engine); }

  Engine engine;
  PictureFolder folder;
  AssetLoader assets;
  HeadlessBackend backend;
  Camera* camera = nullptr;
};

}  // namespace engine::render_test
