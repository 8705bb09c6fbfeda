// The phone-shaped game area inside windows of any shape: its rectangle, the screen the engine
// sees, input mapped into it, and what is drawn and captured.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/sdl/SdlDrawer.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlInput.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

// A window size and the area expected in it, in output pixels with x and y counted from the top
// left corner.
struct WindowCase {
  int width, height;
  GameArea area;
};

// The default phone is 540 x 960 (9:16).
const std::vector<WindowCase> kWindows = {
    {540, 960, {0, 0, 540, 960}},    {700, 500, {209, 0, 281, 500}},     {1920, 1080, {656, 0, 608, 1080}},
    {400, 1200, {0, 244, 400, 711}}, {1080, 2340, {0, 210, 1080, 1920}},
};

TEST(GameArea, FitsThePhoneShapeCentredInAnyOutput) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(GameArea::Fit(c.width, c.height, 540, 960), c.area);
  }
  EXPECT_EQ(GameArea::Fit(1080, 2340, 1080, 2340), (GameArea{0, 0, 1080, 2340}))
      << "the simulated screen itself";
  // Even with no output the area keeps one pixel each way, so its sizes are not zero.
  EXPECT_EQ(GameArea::Fit(0, 0, 540, 960), (GameArea{0, 0, 1, 1})) << "an empty output";
}

class GameAreaWindow : public ::testing::Test {
 protected:
  // The registry is static and is filled on the first call only, although each test builds a new
  // fixture.
  static TypeRegistry& Types() {
    static TypeRegistry registry;
    static bool done =
        (RegisterUiTypes(registry), RegisterEventsTypes(registry), RegisterControlsTypes(registry), true);
    (void)done;
    return registry;
  }

  // The hosts are declared at the end of the class but are already built when this body runs, so
  // the scene can be created here.
  GameAreaWindow() {
    Types();
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    // A panel filling the phone, and a button in its middle.
    Ref<RectTransform> panel =
        SceneObject::Create("Panel", canvas->GetTransform())->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the panel follow the canvas when the
    // window changes. The capture test relies on that to find the panel at every edge.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    panel->GetSceneObject().AddComponent<Image>()->SetColor(Color(0.f, 0.4f, 0.f, 1.f));
    Ref<RectTransform> b =
        SceneObject::Create("Button", canvas->GetTransform())->AddComponent<RectTransform>();
    // The anchors are left as created, so the button stays in the middle of the area at each
    // window size.
    b->SetSizeDelta({60, 60});
    b->GetSceneObject().AddComponent<Image>()->SetColor(Color(1.f, 1.f, 1.f, 1.f));
    button = b->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
  }
  // SDL keeps the modifier state for the whole process, so it is cleared here rather than carried
  // into the next test.
  ~GameAreaWindow() override { SDL_SetModState(KMOD_NONE); }

  // Does not end the frame. The input tests need only the step; the test that captures calls
  // EndFrame itself.
  void Frame() {
    sdl.BeginFrame();
    host.Step();
  }
  // The frame is part of the resize: the tests read the new area and screen size after it.
  void Resize(int width, int height) {
    SDL_SetWindowSize(sdl.Window(), width, height);
    Frame();
  }
  // Takes window coordinates from the top left. Any type but motion is filled in as a left button
  // event, and a motion is marked as made with the left button held. The event is only queued, so
  // nothing happens until the next Frame.
  static void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // Press and release go into separate frames, so the engine sees the button held before it is let
  // go.
  void Click(int x, int y) {
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    Push(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    Frame();
  }
  // The whole output, bars included, top row first.
  std::vector<Color32> Output(int& width, int& height) {
    // Drawing still waiting in the drawer has to reach the renderer before the pixels are read.
    sdl.Drawer().Flush();
    SDL_GetRendererOutputSize(sdl.Renderer(), &width, &height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // RGBA32 means the bytes r, g, b, a in that order on any machine; a row is four bytes a pixel
    // with no padding, matching the vector.
    SDL_RenderReadPixels(sdl.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    return pixels;
  }

  // The SDL host takes this one's engine, so the order of these two members matters.
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  int clicks = 0;
  Ref<Button> button;
};

TEST_F(GameAreaWindow, TheEngineSeesThePhoneWhateverTheWindow) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // Taken before the resize, to be compared with the version after it.
    const uint32_t before = Screen::Version();
    Resize(c.width, c.height);
    EXPECT_EQ(sdl.Area(), c.area);
    EXPECT_EQ(Screen::width(), c.area.width);
    EXPECT_EQ(Screen::height(), c.area.height);
    // Holds for the 1920 x 1080 window too: the orientation follows the area, not the window.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // The 540 x 960 case is left out, as it need not change the area at all.
    if (c.width != 540) {
      EXPECT_NE(Screen::Version(), before) << "a changed area is a screen change";
    }
  }
}

TEST_F(GameAreaWindow, ThePointerHoversOnlyFromWhenItComesInUntilItLeaves) {
  // A button under the bottom-left corner, where a pointer that never came in used to be assumed.
  Ref<RectTransform> rect =
      SceneObject::Create("Corner", *button->GetTransform().Parent())->AddComponent<RectTransform>();
  // With anchors and pivot at zero the button covers (0, 0) to (60, 60), so a pointer wrongly
  // placed at the origin would highlight it.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({60, 60});
  rect->GetSceneObject().AddComponent<Image>();
  Ref<Button> corner = rect->GetSceneObject().AddComponent<Button>();
  Frame();
  Frame();
  EXPECT_EQ(Input::MousePosition(), SdlInput::Nowhere);
  EXPECT_EQ(corner->CurrentSelectionState(), Selectable::SelectionState::Normal) << "no pointer yet";
  // Built by hand because Push marks a motion as a drag with the left button held, and this one is
  // to be a plain hover.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 270;
  move.motion.y = 480;
  SDL_PushEvent(&move);
  Frame();
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  SDL_PushEvent(&leave);
  Frame();
  EXPECT_EQ(Input::MousePosition(), SdlInput::Nowhere);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal) << "the pointer left";
}

TEST_F(GameAreaWindow, AClickReachesTheButtonInTheAreaAndNothingInABar) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Resize(c.width, c.height);
    // Each window starts its own count, so the expected value is 1 in each.
    clicks = 0;
    Click(c.area.x + c.area.width / 2, c.area.y + c.area.height / 2);
    EXPECT_EQ(clicks, 1);
    // The engine counts y from the bottom of the area. In the 400 x 1200 window the click is at
    // (200, 244 + 355 = 599), and the position must be (200, 711 - 355 = 356).
    EXPECT_EQ(Input::MousePosition(), Vector2(static_cast<float>(c.area.width / 2),
                                              static_cast<float>(c.area.height - c.area.height / 2)));
    // A window has bars at the sides, above and below, or not at all, so each click is tried only
    // where its bar exists. The count must stay at the 1 from the button.
    if (c.area.x > 0) {
      Click(c.area.x / 2, c.height / 2);
      EXPECT_EQ(clicks, 1) << "left bar";
    }
    if (c.area.y > 0) {
      Click(c.width / 2, c.area.y / 2);
      EXPECT_EQ(clicks, 1) << "top bar";
    }
  }
}

TEST_F(GameAreaWindow, APressDraggedIntoABarEndsAtTheEdge) {
  Resize(700, 500);  // area 209..490 wide
  // In the area this is x = 350 - 209 = 141, on the button in the middle.
  Push(SDL_MOUSEBUTTONDOWN, 350, 250);
  Frame();
  ASSERT_TRUE(Input::GetMouseButton(0));
  // Left of 209, so in the bar. The engine must see the release at once, with x held at the edge,
  // 0, and y kept at 500 - 250 = 250.
  Push(SDL_MOUSEMOTION, 100, 250);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(0, 250));
  // Released later in the bar, or back over the button: the press is over already.
  Push(SDL_MOUSEMOTION, 350, 250);
  Push(SDL_MOUSEBUTTONUP, 350, 250);
  Frame();
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The press ended at the edge and not over the button, so it makes no click even though the
  // pointer came back.
  EXPECT_EQ(clicks, 0);
  // A press that starts in a bar reaches nothing, wherever it is released.
  Push(SDL_MOUSEBUTTONDOWN, 100, 250);
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  Push(SDL_MOUSEBUTTONUP, 350, 250);
  Frame();
  Frame();
  // The release was over the button, but without a press in the area it counts for nothing.
  EXPECT_EQ(clicks, 0);
}

TEST_F(GameAreaWindow, AResizeKeepsThePhoneWholeWithBarsBeside) {
  // Draws once at the first size, so the resize meets a window already in use.
  Frame();
  Resize(700, 500);
  sdl.EndFrame(false);
  // The panel's green of 0.4 is 0.4 * 255 = 102.
  const Color32 panel(0, 102, 0, 255);
  // The capture is the area: the panel reaches every edge of it.
  Ref<Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), 281);
  ASSERT_EQ(shot->Height(), 500);
  // The four corners, then two points on the middle column that miss the button, which covers y
  // 220 to 280.
  for (auto [x, y] : {std::pair{0, 0}, {280, 0}, {0, 499}, {280, 499}, {140, 10}, {140, 490}})
    EXPECT_EQ(shot->GetPixel32(x, y), panel) << x << ", " << y;
  // The output holds bars of one colour left and right of it.
  int width = 0, height = 0;
  std::vector<Color32> out = Output(width, height);
  ASSERT_EQ(width, 700);
  auto at = [&](int x, int y) {
    return out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  };
  // The area begins at column 209 and ends before 209 + 281 = 490, so 208 and 490 are the bar
  // pixels that touch it. In row 250 the button covers only about 319 to 379, clear of these
  // columns.
  for (int y : {0, 250, 499}) {
    EXPECT_EQ(at(0, y), SdlDrawer::BarColor);
    EXPECT_EQ(at(208, y), SdlDrawer::BarColor);
    EXPECT_EQ(at(209, y), panel);
    EXPECT_EQ(at(489, y), panel);
    EXPECT_EQ(at(490, y), SdlDrawer::BarColor);
    EXPECT_EQ(at(699, y), SdlDrawer::BarColor);
  }
}

}  // namespace
}  // namespace Engyn
