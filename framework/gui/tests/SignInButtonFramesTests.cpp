// The shipped sign-in button in its three styles over the moss background, drawn off-screen: the
// styles' colours where the Part puts them, and a review frame at each size (signin-buttons.png on
// the phone of 540 x 960).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/AppleSignInButtons.hpp"
#include "framework/gui/FacebookButtons.hpp"
#include "framework/gui/LoginButtonStyle.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/LoginButtonTestSupport.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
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

// Draws the shipped sign-in button off-screen and checks component state, and in the parameterised
// test also pixels of the captured picture. Each test registers the types, skips if the review
// fonts are absent, creates a headless host with an SDL host over its engine, places instances of
// the template on a moss canvas, steps once and writes a frame. The parameter pair is the screen's
// width and height. The parameterised test does this itself because it needs the SDL host for the
// capture; the Facebook and Apple tests go through DrawRows, which calls them back to set up each
// row, before the draw and after it.
class SignInButtonFrames : public testing::TestWithParam<std::pair<int, int>> {};

// A Facebook service whose state the frame sets.
class ScriptedFacebook : public Facebook::EmptyFacebook {
 public:
  // Read afresh on each query, so one shared service can stand for several states in turn.
  bool Available = true, Connected = false, Connecting = false;
  bool IsAvailable() override { return Available; }
  bool IsConnected() override { return Connected; }
  bool IsConnecting() override { return Connecting; }
};

// A phone-shaped canvas (1080 x 1920 reference) filled with the moss background.
Ref<SceneObject> MossCanvas() {
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  auto scaler = canvas->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // Zero matches the width alone: a 540 wide screen scales by 0.5 and a 1080 wide one by 1,
  // whatever the height. The pixel check relies on this when it divides by 1080.
  scaler->SetMatchWidthOrHeight(0);
  // Created before any button, so it is the canvas's first child and the buttons are drawn over
  // it.
  Ref<SceneObject> moss = SceneObject::Create("Moss", canvas->GetTransform());
  auto mossRect = moss->AddComponent<Engyn::RectTransform>();
  // Anchors in opposite corners with no size delta stretch the image over the whole canvas,
  // including one taller than the reference.
  mossRect->SetAnchorMin({0, 0});
  mossRect->SetAnchorMax({1, 1});
  mossRect->SetSizeDelta({0, 0});
  moss->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0x1B / 255.f, 0x2A / 255.f, 0x23 / 255.f, 1));
  return canvas;
}

void RegisterFrameTypes() {
  GUIControl::Tests::RegisterTestTypes();
  static Engyn::TypeRegistry registry;
  // The function-local static makes the registration run once per process, however many tests call
  // this. The comma expression only supplies a value to store.
  static bool registered = (Engyn::RegisterControlsTypes(registry), true);
  (void)registered;
}

Ref<SceneObject> LoadSignInButton() {
  // The root must be set before the load that searches it. Setting it on each call keeps the
  // result independent of what an earlier test chose.
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Engyn::Resources::FolderName);
  return Engyn::Resources::Load<SceneObject>("SignInButton");
}

// One button per row over the moss, top to bottom, each set up by `setUp`; the frame written
// between `beforeDraw` and `afterDraw`.
std::string DrawRows(const std::string& name, size_t rows,
                     const std::function<void(size_t, const Ref<SceneObject>&)>& setUp,
                     const std::function<void()>& beforeDraw, const std::function<void()>& afterDraw) {
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {540, 960}}};
  // Declared after the host, so it is destroyed first, while the engine it refers to still exists.
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  Ref<SceneObject> source = LoadSignInButton();
  // An empty name stands for failure; the callers expect a non-empty one.
  if (!source) return "";
  Ref<SceneObject> canvas = MossCanvas();
  // Centres the rows around zero. Four rows give top = 192 * 3 / 2 = 288 and so 288, 96, -96,
  // -288; three give 192, 0, -192.
  const float step = 192, top = step * static_cast<float>(rows - 1) / 2;
  for (size_t i = 0; i < rows; ++i) {
    Ref<SceneObject> button = Engyn::Instantiate(source, &canvas->GetTransform());
    button->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition(
        {0, top - step * static_cast<float>(i)});
    setUp(i, button);
  }
  host.Step();
  if (beforeDraw) beforeDraw();
  std::string file = Engyn::WriteReviewFrame(sdl, host, name);
  if (afterDraw) afterDraw();  // while the buttons live
  return file;
}

TEST_P(SignInButtonFrames, TheThreeStylesOverTheMossBackground) {
  RegisterFrameTypes();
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
  // The failure added above does not end the test, so this stops it before a null template is
  // instantiated.
  ASSERT_TRUE(source);

  Ref<SceneObject> canvas = MossCanvas();

  struct Row {
    Style style;
    bool rounded;
    const char* label;
    float y;
  };
  // Heights are in canvas units, 192 apart. The last row repeats Black with square corners, which
  // gives the sprite check a case where the circle must be absent.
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
    // The white style and the bordered one share a white background and a black label; Black swaps
    // the two colours.
    const bool black = rows[i].style == Style::Black;
    EXPECT_EQ(background->GetColor(), black ? Engyn::Color::black() : Engyn::Color::white());
    EXPECT_EQ(label->GetColor(), black ? Engyn::Color::white() : Engyn::Color::black());
    EXPECT_EQ(background->GetSprite() == source->GetComponent<LoginButtonStyle>()->CircleSprite(),
              rows[i].rounded);
    // Were the template's sprite null, a background without a sprite would compare equal to it and
    // the rounded rows would pass for nothing.
    EXPECT_TRUE(source->GetComponent<LoginButtonStyle>()->CircleSprite()) << "the template names its sprite";
  }
  // The size goes into the name of the other frames, as in signin-buttons-1080x2340, so the two
  // parameter runs do not overwrite each other.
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
    // Added, not subtracted, because pixel rows are counted upwards like canvas heights. At 540 x
    // 960 the first button is sampled at x = 270 + 150 = 420 and y = 480 + 144 = 624.
    const int y = h / 2 + static_cast<int>(rows[i].y * scale);
    const Engyn::Color32 pixel = shot->GetPixel32(x, y);
    // Red alone is enough: it is 255 on white, 0 on black and 27 on the moss, so a sample that
    // misses the button fails for either colour.
    const uint8_t want = rows[i].style == Style::Black ? 0 : 255;
    EXPECT_EQ(pixel.r, want) << "button " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(SignIn, SignInButtonFrames,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence the
                           // "x" between the numbers.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The Facebook button's four labels, from the state component over a service in each state
// (signin-facebook.png).
TEST(SignInButtonFrame, TheFacebookLabelsOfTheFourStates) {
  RegisterFrameTypes();
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "the review fonts are not installed";
  struct Row {
    bool available, connected, connecting;
    const char* label;
  };
  const Row rows[] = {{false, false, false, "<sprite=0> Facebook isn't available"},
                      {true, false, false, "<sprite=0> Connect to Facebook"},
                      {true, false, true, "<sprite=0> Connecting"},
                      {true, true, false, "<sprite=0> Disconnect from Facebook"}};
  std::vector<Ref<FacebookButtonState>> states;
  auto service = std::make_shared<ScriptedFacebook>();
  auto setUp = [&](size_t i, const Ref<SceneObject>& button) {
    // Bound in the first row's set-up: by then DrawRows has created the host, and no state
    // component that could ask for the service has been added yet.
    if (i == 0) Tests::BindProvider<Facebook::IFacebook>(service);
    button->GetComponent<LoginButtonStyle>()->SetStyle(i % 2 ? Style::WhiteWithBlackBorder : Style::White);
    states.push_back(button->AddComponent<FacebookButtonState>());
  };
  auto eachState = [&] {  // one service, put in each row's state while that row updates
    for (size_t i = 0; i < states.size(); ++i) {
      service->Available = rows[i].available;
      service->Connected = rows[i].connected;
      service->Connecting = rows[i].connecting;
      // Called while the service holds this row's values. After the loop it stays in the last
      // row's state, so a button that refreshed later would show the label for disconnecting.
      states[i]->UpdateState();
    }
  };
  auto check = [&] {
    for (size_t i = 0; i < states.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(states[i]->GetText()->Text(), rows[i].label);
      // Only the second and fourth rows can be pressed: the first has no service available and the
      // third is still connecting.
      EXPECT_EQ(states[i]->GetButton()->Interactable(), rows[i].available && !rows[i].connecting);
    }
  };
  EXPECT_FALSE(DrawRows("signin-facebook", std::size(rows), setUp, eachState, check).empty());
  // The loops in the callbacks pass over an empty list without a failure, so the count proves that
  // each row was set up.
  EXPECT_EQ(states.size(), std::size(rows));
}

// The Apple button in its three styles with its own label (signin-apple-styles.png).
TEST(SignInButtonFrame, TheAppleStyles) {
  RegisterFrameTypes();
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "the review fonts are not installed";
  const Style styles[] = {Style::White, Style::WhiteWithBlackBorder, Style::Black};
  std::vector<Ref<SceneObject>> buttons;
  auto setUp = [&](size_t i, const Ref<SceneObject>& b) {
    // The template's common look gives way to the Apple one.
    Ref<LoginButtonStyle> common = b->GetComponent<LoginButtonStyle>();
    // The common style is fetched before this one is added, because the Apple style is also found
    // as a LoginButtonStyle and a later lookup could be ambiguous.
    Ref<AppleSignInButtonStyle> style = b->AddComponent<AppleSignInButtonStyle>();
    // The sprite is taken over before its owner is destroyed; the rounded corners set below depend
    // on it.
    style->SetCircleSprite(common->CircleSprite());
    Engyn::Destroy(common);
    style->SetRoundedCorners(true);
    style->SetStyle(styles[i]);
    b->GetComponentInChildren<Engyn::TextLabel>()->SetText("<sprite=0 tint=1> Sign in with Apple");
    buttons.push_back(b);
  };
  auto check = [&] {
    for (size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(i);
      const bool black = styles[i] == Style::Black;
      EXPECT_EQ(buttons[i]->GetComponentInChildren<Engyn::TextLabel>()->GetColor(),
                black ? Engyn::Color::white() : Engyn::Color::black());
      // Counted after the host has stepped, when the destroyed common style is gone. The one left
      // is the Apple style, found through its base type.
      EXPECT_EQ(buttons[i]->GetComponentsInChildren<LoginButtonStyle>().size(), 1u) << "the Apple look alone";
    }
  };
  // No hook is needed before the draw, since the styles and labels are final once set up; DrawRows
  // skips an empty function.
  EXPECT_FALSE(DrawRows("signin-apple-styles", std::size(styles), setUp, {}, check).empty());
  EXPECT_EQ(buttons.size(), std::size(styles));
}

}  // namespace
}  // namespace Lanternfold::LoginButtons
