// The shipped sign-in button in its three styles over the moss background, drawn off-screen: the
// styles' colours where the Part puts them, and a review frame at each size (signin-buttons.png on
// the phone of 540 x 960).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "framework/gui/LoginButtonStyle.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using Style = LoginButtonStyle::Style;

class SignInButtonFrames : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SignInButtonFrames, TheThreeStylesOverTheMossBackground) {
  GUIControl::Tests::RegisterTestTypes();
  static Engyn::TypeRegistry registry;
  static bool registered = (Engyn::RegisterControlsTypes(registry), true);
  (void)registered;
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "the review fonts are not installed";
  const auto [w, h] = GetParam();
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {w, h}}};
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(w, h)};
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Engyn::Resources::FolderName);
  try {  // names the file and the field when the template does not load
    (void)Engyn::Resources::LoadOrThrow("SignInButton", Engyn::AssetKind::Template);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  Ref<SceneObject> source = Engyn::Resources::Load<SceneObject>("SignInButton");
  ASSERT_TRUE(source);

  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  auto scaler = canvas->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0);
  Ref<SceneObject> moss = SceneObject::Create("Moss", canvas->GetTransform());
  auto mossRect = moss->AddComponent<Engyn::RectTransform>();
  mossRect->SetAnchorMin({0, 0});
  mossRect->SetAnchorMax({1, 1});
  mossRect->SetSizeDelta({0, 0});
  moss->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0x1B / 255.f, 0x2A / 255.f, 0x23 / 255.f, 1));

  struct Row {
    Style style;
    bool rounded;
    const char* label;
    float y;
  };
  const Row rows[] = {{Style::White, true, "Sign in", 288},
                      {Style::WhiteWithBlackBorder, true, "Sign in", 96},
                      {Style::Black, true, "Sign in", -96},
                      {Style::Black, false, "Sign in", -288}};
  std::vector<Ref<SceneObject>> buttons;
  for (const auto& row : rows) {
    Ref<SceneObject> button = Engyn::Instantiate(source, &canvas->GetTransform());
    button->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({0, row.y});
    Ref<LoginButtonStyle> style = button->GetComponent<LoginButtonStyle>();
    ASSERT_TRUE(style);
    style->SetStyle(row.style);
    style->SetRoundedCorners(row.rounded);
    button->GetComponentInChildren<Engyn::TextLabel>()->SetText(row.label);
    buttons.push_back(button);
  }
  host.Step();
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    auto label = buttons[i]->GetComponentInChildren<Engyn::TextLabel>();
    Ref<Engyn::Image> background;
    for (const auto& image : buttons[i]->GetComponentsInChildren<Engyn::Image>(true))
      if (image->GetSceneObject().Name() == "Background") background = image;
    ASSERT_TRUE(background);
    const bool black = rows[i].style == Style::Black;
    EXPECT_EQ(background->GetColor(), black ? Engyn::Color::black() : Engyn::Color::white());
    EXPECT_EQ(label->GetColor(), black ? Engyn::Color::white() : Engyn::Color::black());
    EXPECT_EQ(background->GetSprite() == source->GetComponent<LoginButtonStyle>()->CircleSprite(),
              rows[i].rounded);
    EXPECT_TRUE(source->GetComponent<LoginButtonStyle>()->CircleSprite()) << "the template names its sprite";
  }
  const std::string name =
      w == 540 ? "signin-buttons" : "signin-buttons-" + std::to_string(w) + "x" + std::to_string(h);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
  EXPECT_FALSE(file.empty());
  // The middle of each button: white, white, black, black over the moss.
  Ref<Engyn::Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  const float scale = static_cast<float>(w) / 1080.f;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int x = w / 2 + static_cast<int>(300 * scale);  // right of the label
    const int y = h / 2 + static_cast<int>(rows[i].y * scale);
    const Engyn::Color32 pixel = shot->GetPixel32(x, y);
    const uint8_t want = rows[i].style == Style::Black ? 0 : 255;
    EXPECT_EQ(pixel.r, want) << "button " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(SignIn, SignInButtonFrames,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Lanternfold::LoginButtons
