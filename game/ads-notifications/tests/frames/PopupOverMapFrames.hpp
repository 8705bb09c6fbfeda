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
StartRoot();
auto screen = Engyn::SceneObject::Create("Screen");
screen->SetActive(false);
screen->AddComponent<Engyn::RectTransform>();
screen->AddComponent<Engyn::Canvas>();
auto backdrop = Engyn::SceneObject::Create("Backdrop");
backdrop->GetTransform().SetParent(&screen->GetTransform(), false);
auto rect = backdrop->AddComponent<Engyn::RectTransform>();
rect->SetAnchorMin({0, 0});
rect->SetAnchorMax({1, 1});
rect->SetSizeDelta({0, 0});
backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.173f, 0.271f, 0.212f, 1.f));
Engyn::Ref<FakeMap> map = screen->AddComponent<FakeMap>();
screen->SetActive(true);
stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(map));
Settle();
}
}
;

}  // namespace ScreenTest
