#pragma once
#include <string_view>

#include "framework/app-events/BaseAppEvents.hpp"

namespace Lanternfold::AppEvents {

// The desktop player's component: the engine's pause (a minimised window) runs the
// will-go-background list, its resume the was-on-background list, and the app's quit the
// will-go-background list, so what is saved on the way to the background is saved on the way out.
// Focus gained tells the covered listeners. The launch source ({"type":"engyn"} unless the
// preference "SourceApplicationKey" holds a launch text, as `--launch` writes it) is announced at
// the first frame.
class EngynAppEvents : public BaseAppEvents {
  ENGYN_TYPE(EngynAppEvents, (BaseAppEvents))
 public:
  static constexpr std::string_view SourceApplicationKey = "SourceApplicationKey";

  EngynAppEvents();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void Announce();

  bool _announced = false;
};

}  // namespace Lanternfold::AppEvents
