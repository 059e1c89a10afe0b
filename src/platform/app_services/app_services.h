#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

// What the game asks of the host app. Each backend implements it; tests use the recording one.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
  ScreenOrientation orientation() const { return orientation_; }
  // Opens a web page. Only http and https addresses are accepted; returns false otherwise.
  virtual bool openUrl(std::string_view url);
  virtual void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  const std::string& lastOpenedUrl() const { return lastUrl_; }

  // True for an http(s) address without characters that could escape into a command line.
  static bool isSafeWebAddress(std::string_view url);

 protected:
  // Hands the (already checked) address to the platform; the default only records it.
  virtual bool launchBrowser(const std::string& url);

 private:
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  bool quitRequested_ = false;
  std::string lastUrl_;
};

}  // namespace engine
