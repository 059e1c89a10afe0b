#pragma once

namespace engine {

// Space kept free along each edge of the screen (a notch, rounded corners, a home bar), in the
// units of whatever the insets describe: output pixels, window coordinates or logical pixels.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

// The logical screen the game draws into, in pixels with the origin top left. Its height is
// always the reference height (800), so a picture is as tall on every screen; its width follows
// the output's shape from 4:3 (tablets) to 12:5 (the widest phones at 21:9, and ultrawide
// monitors at 2560 x 1080 or 3440 x 1440), so a wider screen shows more at the sides instead of
// bars. Outside that range the backend letterboxes the nearest allowed shape. Pointer positions
// and scripted taps are in these pixels.
struct Screen {
  static constexpr int kReferenceWidth = 1200;
  static constexpr int kReferenceHeight = 800;
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;
  static constexpr float kWidestAspect = 12.0f / 5.0f;

  int width = kReferenceWidth;
  int height = kReferenceHeight;
  // Logical pixels along each edge that anchored UI keeps clear of (0 on a plain window).
  Insets safeArea;

  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.5f; }

  // The screen for an output of this many pixels (a window, a drawable, a headless picture):
  // the reference height and the output's aspect, held within 4:3 .. 12:5. `outputInsets` are in
  // the output's own pixels; whatever part of them a letterbox bar already covers is not counted.
  static Screen forOutput(int outputWidth, int outputHeight, Insets outputInsets = {});
};

}  // namespace engine
