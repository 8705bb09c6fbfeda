#pragma once
// A popup's review frame on a phone, over a stand-in map screen of the map's moss.
#include <memory>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace ScreenTest {

struct PopupOverMapFrames : ScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  PopupOverMapFrames() {
    if (!Engyn::ReviewFontsInstalled()) return;
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) { BindStack(c); };
    StartRoot();
    PushMossScreen();
    Settle();
  }
};

}  // namespace ScreenTest
