// The review frame of the cross-promotion popup: three banners of a campaign whose pictures are in
// the cache, on a 960 x 640 screen. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <string>

#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/gui/tests/CrossPromoTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/Mask.hpp"

namespace Lanternfold::CrossPromotion::Tests {
namespace {

void Stretch(const Engyn::Ref<Engyn::RectTransform>& rect, Engyn::Vector2 min, Engyn::Vector2 max) {
  rect->SetAnchorMin({0.f, 0.f});
  rect->SetAnchorMax({1.f, 1.f});
  rect->SetOffsetMin(min);
  rect->SetOffsetMax(max);
}

void Paint(const Engyn::Ref<Engyn::RectTransform>& rect, Engyn::Color color) {
  Engyn::Ref<Engyn::Image> image = rect->GetComponent<Engyn::Image>();
  if (!image) image = rect->GetSceneObject().AddComponent<Engyn::Image>();
  image->SetColor(color);
}

TEST(CrossPromoFrames, ThePopupWithThreeBanners) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Engyn::HeadlessHost host;
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(960, 640)};
  Engyn::Screen::SetResolution(960, 640);
  ReadyManager m(3);
  ASSERT_TRUE(m.manager->AreAssetsReady());

  Engyn::Ref<Engyn::SceneObject> backdrop = Engyn::SceneObject::Create("Title");
  backdrop->AddComponent<Engyn::RectTransform>()->SetSizeDelta({960.f, 640.f});
  backdrop->AddComponent<Engyn::Canvas>();
  backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.55f, 0.75f, 0.6f, 1.f));

  auto popup = MakePopup<CrossPromoPopupController>();
  Engyn::Ref<Engyn::SceneObject> root(&popup->GetSceneObject());
  Engyn::Ref<Engyn::RectTransform> main = popup->MainContainer();
  Paint(main, Engyn::Color(0.16f, 0.2f, 0.32f, 1.f));
  Engyn::Ref<Engyn::RectTransform> scroll = popup->ScrollArea()->GetComponent<Engyn::RectTransform>();
  Stretch(scroll, {20.f, 20.f}, {-20.f, -80.f});
  Paint(scroll, Engyn::Color(0.1f, 0.12f, 0.2f, 1.f));
  scroll->GetSceneObject().AddComponent<Engyn::RectMask>();
  Engyn::Ref<Engyn::RectTransform> content = popup->ScrollArea()->Content();
  content->SetAnchorMin({0.f, 1.f});
  content->SetAnchorMax({1.f, 1.f});
  content->SetPivot({0.5f, 1.f});
  content->SetSizeDelta({0.f, 1200.f});
  auto group = content->GetSceneObject().AddComponent<Engyn::VerticalLayoutGroup>();
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  Engyn::Ref<Engyn::Transform> title = main->Find("Title");
  Engyn::Ref<Engyn::RectTransform> titleRect = title->GetSceneObject().GetComponent<Engyn::RectTransform>();
  titleRect->SetAnchorMin({0.5f, 1.f});
  titleRect->SetAnchorMax({0.5f, 1.f});
  titleRect->SetAnchoredPosition({0.f, -40.f});
  titleRect->SetSizeDelta({300.f, 60.f});
  Engyn::Ref<Engyn::RectTransform> close =
      main->Find("Close")->GetSceneObject().GetComponent<Engyn::RectTransform>();
  close->SetAnchorMin({1.f, 1.f});
  close->SetAnchorMax({1.f, 1.f});
  close->SetAnchoredPosition({-40.f, -40.f});
  close->SetSizeDelta({48.f, 48.f});
  Paint(close, Engyn::Color(0.85f, 0.3f, 0.3f, 1.f));
  Engyn::Ref<Engyn::Transform> cell = content->Find("Cell");
  Stretch(cell->GetSceneObject()
              .GetTransform()
              .Find("Banner")
              ->GetSceneObject()
              .GetComponent<Engyn::RectTransform>(),
          {0.f, 0.f}, {0.f, 0.f});
  Paint(cell->Find("NewGame")->GetSceneObject().GetComponent<Engyn::RectTransform>(),
        Engyn::Color(0.95f, 0.8f, 0.2f, 1.f));
  Engyn::Ref<Engyn::SceneObject> activity(&root->GetTransform().Find("Activity")->GetSceneObject());

  popup->Init(m.manager, [] {});
  host.StepFrames(5);
  EXPECT_EQ(popup->Cells().size(), 3u);
  EXPECT_FALSE(activity->ActiveSelf());
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "xpromo-popup");
  EXPECT_FALSE(file.empty());
}

}  // namespace
}  // namespace Lanternfold::CrossPromotion::Tests
