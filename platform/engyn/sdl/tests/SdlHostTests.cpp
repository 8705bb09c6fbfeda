/*
 * Drives the SDL host from outside: events go into SDL's queue or a small canvas is built by hand,
 * frames are run, and the results are read back from Input, the app's notices, the captured
 * picture or the host's draw counters. A drawn frame is BeginFrame, the engine's Step, then
 * EndFrame, and Capture reads the picture afterwards with its rows counted from the bottom. The
 * headless host owns the engine the SDL host works on, so it is created first throughout. Tests
 * that build canvases register the UI types once through a function's static. Tests that compare
 * text from the system's font skip themselves where that font is absent.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"
#include "platform/engyn/sdl/SdlDrawer.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlInput.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

// Pushes a window event from tests that do not use the SdlHostTest fixture and so cannot reach its
// protected helpers.
struct SdlHostTestEvents {
  static void Push(Uint32 type, Uint8 windowEvent) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }
};

// The real host window on SDL's invisible driver, so no display is needed.
class SdlHostTest : public ::testing::Test {
 protected:
  // Must stay declared before the SDL host, whose constructor takes this host's engine.
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  // Leaves out EndFrame, since the input tests look at state and not at pixels; a test that reads
  // the picture calls EndFrame itself.
  void Frame() {
    sdl.BeginFrame();
    host.Step();
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // The position is in SDL's window coordinates, with y counted down from the top.
  static SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  // Fills both of SDL's wheel fields. The whole-number one is cut towards zero, so a step of 0.5
  // would be 0 there and survive in the precise one alone.
  static SDL_Event Wheel(float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = dy;
    e.wheel.y = static_cast<Sint32>(dy);
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
};

TEST_F(SdlHostTest, OpensTheWindowOnTheInvisibleDriverAndWritesTheScreen) {
  EXPECT_EQ(sdl.VideoDriver(), "offscreen");
  EXPECT_TRUE(sdl.SoftwareRenderer());
  Frame();
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  // The host puts its own layout in place as the current one. The cast is on a pointer, so another
  // layout gives null and a failed check instead of an exception.
  EXPECT_NE(dynamic_cast<SdlTextLayout*>(&TextLayout::Current()), nullptr);
}

TEST_F(SdlHostTest, TheClipboardIsSdlsWhileTheHostLives) {
  // Checked in both directions: text set through Clipboard is read with SDL, then text set with
  // SDL is read through Clipboard.
  Clipboard::SetText("copied \xC3\xA9");
  EXPECT_EQ(Sdl().SDL_GetClipboardText != nullptr, true);
  // SDL hands over a copy that the caller must release with SDL_free, so it is freed once
  // compared.
  char* held = Sdl().SDL_GetClipboardText();
  ASSERT_TRUE(held);
  EXPECT_STREQ(held, "copied \xC3\xA9");
  Sdl().SDL_free(held);
  Sdl().SDL_SetClipboardText("from the system");
  EXPECT_EQ(Clipboard::GetText(), "from the system");
}

TEST_F(SdlHostTest, MouseDownAndUpInOneFrameAreBothSeen) {
  // Both events are queued before the frame runs. A click shorter than a frame would be lost if
  // the release simply overwrote the press.
  Push(Button(SDL_MOUSEBUTTONDOWN, 100, 900));
  Push(Button(SDL_MOUSEBUTTONUP, 100, 900));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // SDL's 900 down from the top of a 960 high screen is 960 - 900 = 60 up from the bottom.
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 60));  // y from the bottom
  EXPECT_EQ(Input::TouchCount(), 0);                    // nothing emulated
}

TEST_F(SdlHostTest, EscapeAndBackspaceAreTheBackKey) {
  // Each key is released in a frame of its own before the next one is pressed, so the second press
  // is a new one and not a key already held.
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
    SCOPED_TRACE(k);
    Push(Key(SDL_KEYDOWN, k));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Push(Key(SDL_KEYUP, k));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  }
}

TEST_F(SdlHostTest, TheWheelScrollsAndCtrlWheelPinchesWithTwoTouchesMovingApart) {
  Push(Wheel(2.f));
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta().y, 2.f);
  EXPECT_EQ(Input::TouchCount(), 0);

  // A wheel event carries no modifier, so Ctrl is set in SDL's keyboard state, which is where the
  // host has to find it.
  SDL_SetModState(KMOD_LCTRL);
  Push(Wheel(1.f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The gap after the first step is kept because the second step has to widen it; the absolute
  // positions of the touches are left open.
  const float before = Input::GetTouch(1).position.x - Input::GetTouch(0).position.x;
  Push(Wheel(1.f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_GT(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, before);
  // A wheel step spent on the pinch must not scroll as well.
  EXPECT_EQ(Input::MouseScrollDelta().y, 0.f);
  // The modifier state belongs to SDL and not to this test, so it is cleared again. With Ctrl
  // released the first touch is still listed in that frame, now as Ended, so a gesture can finish
  // properly.
  SDL_SetModState(KMOD_NONE);
  Push(Key(SDL_KEYUP, SDLK_LCTRL));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlHostTest, WindowEventsBecomeFocusPauseAndQuitNotices) {
  App& app = App::Current();
  std::vector<std::string> seen;
  auto focus = app.FocusChanged().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  auto pause = app.PauseChanged().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  // All four events are handled in one frame and must give one notice each, in the order they were
  // pushed: losing and gaining focus are kept apart from minimising and restoring.
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  EXPECT_TRUE(app.QuitRequested());
  // The current app is shared by the whole process and this one has been asked to quit, so a new
  // headless app takes its place for the tests that follow.
  App::SetCurrent(App::Headless(std::filesystem::temp_directory_path()));
}

// Adds an image of one flat colour; a caller may give it a sprite afterwards, which the colour
// then tints. Positions count from the centre of the canvas with y upwards, and a panel created
// later is drawn over its earlier siblings.
Ref<Image> Panel(Transform& parent, const char* name, Vector2 size, Vector2 at, Color color) {
  Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  Ref<Image> image = rt->GetSceneObject().AddComponent<Image>();
  image->SetColor(color);
  return image;
}

TEST_F(SdlHostTest, DrawsFlatPanelsAndBlendsAGroupAtHalfAlpha) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  Panel(root->GetTransform(), "Back", {540, 960}, {0, 0}, Color(0.f, 0.f, 1.f, 1.f));
  Ref<Image> half = Panel(root->GetTransform(), "Half", {100, 100}, {0, 200}, Color(1.f, 0.f, 0.f, 1.f));
  // The image stays opaque and the group alone halves it, so the check fails if the group's alpha
  // is not carried down to its graphics.
  half->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frame();
  sdl.EndFrame(false);
  Ref<Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), 540);
  ASSERT_EQ(shot->Height(), 960);
  // A point far outside the small panel, which covers x 220 to 320 and y 630 to 730.
  EXPECT_EQ(shot->GetPixel32(10, 10), Color32(0, 0, 255, 255));
  // Centre of the screen plus 200 up: red over blue at half alpha.
  Color32 mixed = shot->GetPixel32(270, 680);
  // Half of 255 is 127.5, so red arrives as about 128 and the blue below keeps about 127; the
  // tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
}

// A small picture stretched over a tall window: the software rasteriser's texel lookup overflows
// on triangles this large, which drew garbage and crashed the capture.
TEST(SdlDrawerLarge, APictureStretchedOverA1080By1920WindowDrawsItsFourQuarters) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  HeadlessHost host{HeadlessOptions{.screen = {1080, 1920}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions(1080, 1920)};
  // 360 x 640 in four quarters, bottom row first: red, green below; blue, white above.
  constexpr int kW = 360, kH = 640;
  std::vector<Color32> pixels(static_cast<size_t>(kW * kH));
  const Color32 quarter[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  // The two comparisons form the index of the quarter: x = 200, y = 400 lies right of 180 and
  // above 320, so it is 1 * 2 + 1 = 3, white.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      pixels[static_cast<size_t>(y * kW + x)] = quarter[(y >= kH / 2) * 2 + (x >= kW / 2)];
  Ref<Texture2D> texture = Texture2D::Create(kW, kH, "quarters");
  texture->SetPixels32(pixels);
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  Ref<Image> picture =
      Panel(root->GetTransform(), "Picture", {1080, 1920}, {0, 0}, Color(1.f, 1.f, 1.f, 1.f));
  // The sprite takes the whole texture, so 360 x 640 is stretched three times in both directions
  // and the seams fall at x = 540 and y = 960.
  picture->SetSprite(Sprite::Create(texture, Rect(0, 0, kW, kH), {0.5f, 0.5f}));
  sdl.BeginFrame();
  host.Step();
  sdl.EndFrame(false);
  Ref<Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), 1080);
  ASSERT_EQ(shot->Height(), 1920);
  // Inside each quarter, away from the seams the filter blends, and across the diagonal.
  for (const auto& [x, y, want] : std::vector<std::tuple<int, int, Color32>>{{20, 20, quarter[0]},
                                                                             {500, 900, quarter[0]},
                                                                             {1060, 20, quarter[1]},
                                                                             {580, 900, quarter[1]},
                                                                             {20, 1900, quarter[2]},
                                                                             {500, 1020, quarter[2]},
                                                                             {1060, 1900, quarter[3]},
                                                                             {580, 1020, quarter[3]},
                                                                             {270, 480, quarter[0]},
                                                                             {810, 1440, quarter[3]}}) {
    // The colours are compared exactly, which works because no point lies near a seam. The last
    // two lie on the line between opposite corners: 270 * 1920 / 1080 = 480 and 810 * 1920 / 1080
    // = 1440.
    EXPECT_EQ(shot->GetPixel32(x, y), want) << x << ", " << y;
  }
}

// Off-screen a frame is drawn when it is read. What the read shows is the frame as it ended, as
// when it is drawn at once, whatever came after it and before the read: the picture repainted or
// destroyed, the label's font destroyed, or the next frame laid out (a read from inside a frame
// gives the previous one).
TEST(SdlDeferredFrame, AReadShowsTheFrameAsItEndedWhateverCameAfter) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  // Holds what the cases change or destroy between the end of the frame and the read.
  struct Scene {
    Ref<Texture2D> texture;
    Ref<Font> font;
    Ref<Image> picture;
    Ref<TextLabel> label;
  };
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&, Scene&)> after;  // between the frame's end and the read
    bool deferred = true;                              // false: drawn at the frame's end, as in a window
  };
  // The case where nothing happens must stay first: its picture becomes the one the other cases
  // are compared with.
  const Case cases[] = {
      {"nothing", [](HeadlessHost&, Scene&) {}},
      {"drawn at once", [](HeadlessHost&, Scene&) {}, false},
      {"picture repainted",
       [](HeadlessHost&, Scene& s) {
         // Green would show up in the picture if the late drawing took the texture's pixels as
         // they are at the time of the read.
         s.texture->SetPixels32(std::vector<Color32>(64 * 64, Color32(0, 255, 0, 255)));
         s.texture->Apply();
       }},
      {"picture destroyed", [](HeadlessHost&, Scene& s) { DestroyImmediate(s.texture); }},
      {"font destroyed", [](HeadlessHost&, Scene& s) { DestroyImmediate(s.font); }},
      {"next frame laid out",
       [](HeadlessHost& h, Scene& s) {
         // The changes go through Step but not through EndFrame, so this next frame is laid out
         // and never finished, and the read must still give the one before.
         s.picture->SetColor(Color(0.f, 0.f, 1.f, 1.f));
         s.label->SetText("Glyphs");
         h.Step();
       }},
  };
  std::vector<Color32> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
    SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
    SdlTextLayout layout;
    if (layout.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    // Set before the first frame, so the whole frame is handled in the chosen way.
    sdl.Drawer().SetDeferred(c.deferred);
    Scene scene;
    scene.texture = Texture2D::Create(64, 64, "red");
    scene.texture->SetPixels32(std::vector<Color32>(64 * 64, Color32(255, 0, 0, 255)));
    // The label gets a font object of its own, so that a case can destroy it while the frame still
    // has to be drawn.
    scene.font = Font::FromJson(R"({"regular": "DejaVuSans-Bold.ttf"})", "Bold", "Bold.font.json");
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    scene.picture = Panel(root->GetTransform(), "Picture", {200, 200}, {0, 0}, Color(1.f, 1.f, 1.f, 1.f));
    scene.picture->SetSprite(Sprite::Create(scene.texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}));
    Ref<RectTransform> rt = SceneObject::Create("Label", root->GetTransform())->AddComponent<RectTransform>();
    rt->SetSizeDelta({400, 80});
    // The label is centred at y = 780 and the picture ends at 580, so neither covers the other.
    rt->SetAnchoredPosition({0, 300});
    scene.label = rt->GetSceneObject().AddComponent<TextLabel>();
    scene.label->SetFont(scene.font);
    scene.label->SetFontSize(48);
    scene.label->SetText("Moss");
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(false);
    // Runs exactly between the frame's end and the read, the gap this test is about.
    c.after(host, scene);
    Ref<Texture2D> shot = sdl.Capture();
    ASSERT_TRUE(shot);
    const std::span<const Color32> pixels = shot->GetPixels32();
    if (expected.empty()) {
      expected.assign(pixels.begin(), pixels.end());
      // The picture and the label are there to be kept.
      EXPECT_EQ(shot->GetPixel32(270, 480), Color32(255, 0, 0, 255));
      EXPECT_GT(std::count(expected.begin(), expected.end(), Color32(255, 255, 255, 255)), 100);
      continue;
    }
    // Given both ends of both ranges, std::equal also fails when the sizes differ, so a picture of
    // another size cannot pass.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), expected.begin(), expected.end()));
  }
}

// A line of text reaches the screen texel for pixel, as the font drew it: stretched onto the
// layout's span, columns of the glyphs' soft edges were doubled and showed as grey marks.
TEST(SdlTextDrawing, ALineIsDrawnAsTheFontRenderedItWithNoColumnDoubledOrDropped) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  struct Case {
    const char* text;
    float size;
    FontStyle style;
  };
  const Case cases[] = {{"Connection Error", 48, FontStyle::Bold},
                        {"Check it and try again.", 28, FontStyle::Normal},
                        {"Error again", 44, FontStyle::Normal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
    SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
    SdlTextLayout layout;
    // Each style has its own face file, so the check is for the style this case uses.
    if (layout.FacePath(nullptr, c.style).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<RectTransform> rt = SceneObject::Create("Label", root->GetTransform())->AddComponent<RectTransform>();
    rt->SetSizeDelta({520, 120});
    rt->SetAnchoredPosition({0.3f, 0.4f});  // off the pixel grid on purpose
    Ref<TextLabel> label = rt->GetSceneObject().AddComponent<TextLabel>();
    label->SetFontSize(c.size);
    label->SetFontStyle(c.style);
    label->SetColor(Color(1.f, 1.f, 1.f, 1.f));
    label->SetText(c.text);
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(false);
    Ref<Texture2D> shot = sdl.Capture();
    ASSERT_TRUE(shot);

    // The reference is the same text drawn straight by SDL_ttf with the face and size the layout
    // uses, with no canvas between.
    TTF_Font* face = layout.FaceAt(nullptr, c.style, static_cast<int>(c.size));
    ASSERT_NE(face, nullptr);
    SDL_Surface* line = Sdl().TTF_RenderUTF8_Blended(face, c.text, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr);
    // In this format the bytes lie in memory as red, green, blue, alpha on any machine, so alpha
    // is the byte at offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface is a separate copy. The source is freed before the next assertion,
    // which may leave the function.
    SDL_FreeSurface(line);
    ASSERT_NE(rgba, nullptr);
    // Rows are stepped by the pitch, which is in bytes and may be larger than four times the
    // width.
    auto alphaAt = [&](int x, int y) {
      return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    // The ink's bounds in both (rows from the top), then every pixel of the one against the other.
    auto bounds = [](int w, int h, const std::function<int(int, int)>& ink) {
      // Starts past the last column and row, so a picture without ink returns its own width and
      // height; the assertion on sx then catches a line that was not drawn. The two minima are
      // found separately, so the corner itself need not hold ink.
      int x0 = w, y0 = h;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (ink(x, y) > 0) x0 = std::min(x0, x), y0 = std::min(y0, y);
      return std::pair{x0, y0};
    };
    // Capture counts rows from the bottom and the surface from the top, so y is turned over: row 0
    // reads row 959. Red serves as the coverage of the white text and is compared with the font's
    // alpha.
    auto drawn = [&](int x, int y) { return int{shot->GetPixel32(x, shot->Height() - 1 - y).r}; };
    const auto [sx, sy] = bounds(shot->Width(), shot->Height(), drawn);
    const auto [lx, ly] = bounds(rgba->w, rgba->h, alphaAt);
    ASSERT_LT(sx, shot->Width());
    int worst = 0;
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        // Lines up the two ink corners. If the ink starts at (50, 420) on the screen and at (2,
        // 10) in the surface, surface pixel (0, 0) is compared with screen pixel (48, 410).
        const int ox = sx - lx + x, oy = sy - ly + y;
        // The surface has empty margins around its ink that may reach past the screen, where there
        // is nothing to compare.
        if (ox < 0 || oy < 0 || ox >= shot->Width() || oy >= shot->Height()) continue;
        worst = std::max(worst, std::abs(drawn(ox, oy) - alphaAt(x, y)));
      }
    SDL_FreeSurface(rgba);
    EXPECT_LE(worst, 2) << "the drawn line differs from the font's own by up to " << worst;
  }
}

// A screen where nothing moves is drawn once; each kind of change, and the window asking for its
// picture again, draws the next frame.
TEST(SdlIdleFrames, AnUnchangedScreenIsNotDrawnAgainAndEachChangeIsDrawn) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  // The parts a case may change, kept so that each change touches one object of a scene that
  // otherwise stays the same.
  struct Scene {
    Ref<Texture2D> texture;
    Ref<Image> picture;
    Ref<TextLabel> label;
    Ref<RectTransform> moving;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
  };
  // Each case gets a new host and scene, so the drawn frames are counted afresh and no change
  // carries over into the next case.
  const Case cases[] = {
      {"a colour", [](Scene& s) { s.picture->SetColor(Color(0.f, 0.f, 1.f, 1.f)); }},
      {"a position",
       [](Scene& s) {
         s.moving->SetAnchoredPosition({40.f, 0.f});
       }},
      // Digits share one advance: the glyph boxes stay where they were.
      {"a text of the same width", [](Scene& s) { s.label->SetText("13"); }},
      {"a picture repainted in place",
       [](Scene& s) {
         // The sprite keeps the same texture object and only its pixels differ, so comparing what
         // is drawn by object alone would miss this change.
         s.texture->SetPixels32(std::vector<Color32>(16 * 16, Color32(0, 255, 0, 255)));
         s.texture->Apply();
       }},
      {"the window exposed",
       [](Scene&) { SdlHostTestEvents::Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
    SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
    Scene scene;
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    scene.texture = Texture2D::Create(16, 16, "red");
    scene.texture->SetPixels32(std::vector<Color32>(16 * 16, Color32(255, 0, 0, 255)));
    scene.texture->Apply();
    scene.picture = Panel(root->GetTransform(), "Picture", {200, 200}, {0, 0}, Color(1.f, 1.f, 1.f, 1.f));
    scene.picture->SetSprite(Sprite::Create(scene.texture, Rect(0, 0, 16, 16), {0.5f, 0.5f}));
    // Panel returns the image, but the position case moves the object, so its transform is looked
    // up from there.
    scene.moving = Panel(root->GetTransform(), "Moving", {50, 50}, {0, 300}, Color(1.f, 1.f, 0.f, 1.f))
                       ->GetSceneObject()
                       .GetComponent<RectTransform>();
    Ref<RectTransform> rt = SceneObject::Create("Label", root->GetTransform())->AddComponent<RectTransform>();
    rt->SetSizeDelta({300, 80});
    rt->SetAnchoredPosition({0, -300});
    scene.label = rt->GetSceneObject().AddComponent<TextLabel>();
    scene.label->SetText("12");
    auto frame = [&] {
      sdl.BeginFrame();
      host.Step();
      sdl.EndFrame(false);
    };
    frame();
    // The count after the first frame is the base for the rest; the test does not fix its exact
    // value.
    const uint64_t first = sdl.FramesDrawn();
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(sdl.FramesDrawn(), first) << "ten frames with nothing changed";
    // One more frame must be drawn for the change and none after it. The second check catches a
    // change that is noticed but never settled, which would redraw the screen for ever.
    c.change(scene);
    frame();
    EXPECT_EQ(sdl.FramesDrawn(), first + 1);
    frame();
    EXPECT_EQ(sdl.FramesDrawn(), first + 1) << "and still again after it";
    // What is read is the frame as it is now.
    Ref<Texture2D> shot = sdl.Capture();
    ASSERT_TRUE(shot);
  }
}

// Counts draw commands to see when the still canvas is kept as a finished layer. While it is drawn
// whole a frame costs 3 + 1 = 4 commands; once the layer stands, the moving panel's single command
// is left.
TEST(SdlUnmovedCanvases, ACanvasUnderAMovingOneIsDrawnOnceAndAgainWhenItChanges) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  auto canvas = [](const char* name, int order) {
    Ref<SceneObject> root = SceneObject::Create(name);
    root->AddComponent<RectTransform>();
    // The sorting order decides which canvas is on top, so the still one lies wholly below the
    // moving one.
    root->AddComponent<Canvas>()->SetSortingOrder(order);
    return root;
  };
  // Below: three panels, one half transparent over the others; above: a half transparent panel
  // that moves every frame.
  Ref<SceneObject> below = canvas("Below", 0);
  Panel(below->GetTransform(), "Back", {540, 960}, {0, 0}, Color(0.f, 0.f, 1.f, 1.f));
  // Kept in a variable because its colour is changed at the end to make the layer out of date.
  Ref<Image> middle = Panel(below->GetTransform(), "Middle", {300, 300}, {0, 100}, Color(0.f, 1.f, 0.f, 1.f));
  Panel(below->GetTransform(), "Glass", {200, 600}, {50, 0}, Color(1.f, 1.f, 1.f, 0.5f));
  Ref<SceneObject> above = canvas("Above", 1);
  Ref<RectTransform> moving =
      Panel(above->GetTransform(), "Moving", {120, 120}, {0, 0}, Color(1.f, 0.f, 0.f, 0.5f))
          ->GetSceneObject()
          .GetComponent<RectTransform>();
  // One command for each panel of the canvas. A panel added to either canvas has to be counted
  // here too.
  constexpr uint64_t kBelow = 3, kAbove = 1;
  float x = 0.f;
  // One frame with the upper panel moved; the commands that frame drew.
  auto frame = [&] {
    // The step comes before the panel is placed, so the first frame has x = 7 and the panel at
    // -193.
    x += 7.f;
    moving->SetAnchoredPosition({x - 200.f, 0.f});
    // The host's counter runs on over all frames, so the cost of one frame is the difference.
    const uint64_t before = sdl.CommandsDrawn();
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(true);  // shown, so drawn now
    return sdl.CommandsDrawn() - before;
  };
  auto pixels = [&] {
    Ref<Texture2D> shot = sdl.Capture();
    // An ASSERT returns from the function without a value, which a lambda that returns pixels
    // cannot do. So this is an EXPECT, and a failed capture gives an empty picture.
    EXPECT_TRUE(shot);
    return shot ? std::vector<Color32>(shot->GetPixels32().begin(), shot->GetPixels32().end())
                : std::vector<Color32>{};
  };
  EXPECT_EQ(frame(), kBelow + kAbove) << "the first frame draws everything";
  // Remembered so that the upper panel can be put back here later and the two pictures compared.
  const float firstX = x;
  const std::vector<Color32> drawnWhole = pixels();
  // The lower canvas is seen unchanged twice, drawn once more into the layer, then only copied.
  EXPECT_EQ(frame(), kBelow + kAbove);
  EXPECT_EQ(frame(), kBelow + kAbove);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(), kAbove) << "frame " << i << " after the layer was made";
  // Back where the first frame had it: the same picture, drawn from the layer.
  x = firstX - 7.f;
  // The lambda adds 7 before placing the panel, so x was set back to one step before the first
  // frame's value and the panel stands at -193 again.
  EXPECT_EQ(frame(), kAbove);
  // The half transparent panel was blended into the layer once and the layer then copied, which
  // must give the same colours as blending all four panels in one frame.
  EXPECT_TRUE(pixels() == drawnWhole) << "a frame over the layer differs from one drawn whole";
  // The lower canvas changes: drawn again in that frame, kept again once it holds still.
  middle->SetColor(Color(1.f, 1.f, 0.f, 1.f));
  // The count repeats the start: the frame with the change, then two in which the canvas is seen
  // unchanged, and after that the upper panel alone.
  EXPECT_EQ(frame(), kBelow + kAbove);
  EXPECT_EQ(frame(), kBelow + kAbove);
  EXPECT_EQ(frame(), kBelow + kAbove);
  EXPECT_EQ(frame(), kAbove);
}

TEST(SdlTextLayout, WidthsGrowWrappedLinesFitAndAutoSizeFits) {
  SdlTextLayout layout;
  if (layout.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Turns a string into glyphs of one size, the form the layout's methods take.
  auto glyphs = [](std::u32string_view s, float size) {
    std::vector<TextGlyph> out;
    for (char32_t c : s) out.push_back({c, size});
    return out;
  };
  auto a = glyphs(U"Moss", 40), b = glyphs(U"Mossglyphs", 40);
  // Measured without wrapping, so the longer text has to come out wider.
  EXPECT_LT(layout.Measure(nullptr, a, false, 0, 1).x, layout.Measure(nullptr, b, false, 0, 1).x);
  auto para = glyphs(U"the quick brown fox jumps over the lazy dog", 30);
  for (const TextLine& line : layout.BreakLines(nullptr, para, true, 200, 1)) EXPECT_LE(line.width, 200.f);
  // Looks for a size between 10 and 60 at which the paragraph, wrapped at 200, fits a box of 200 x
  // 120.
  float size = layout.FindAutoSize(nullptr, para, 30, {200, 120}, true, 1, 10, 60);
  auto sized = glyphs(U"the quick brown fox jumps over the lazy dog", size);
  // Measures the paragraph again at the size found, so the fit is checked against the layout
  // itself and not taken from the search.
  Vector2 box = layout.Measure(nullptr, sized, true, 200, 1);
  EXPECT_LE(box.y, 120.f);
  EXPECT_LE(box.x, 200.f);
}

TEST(SdlTextLayout, MissingFacesFallBackToFixedMetrics) {
  // The one folder given does not exist, so no face can be found even on a machine that has the
  // fonts.
  SdlTextLayout layout({"/nonexistent-font-folder"});
  TextGlyph g{U'M', 20};
  EXPECT_FLOAT_EQ(layout.Advance(nullptr, g), FixedMetricTextLayout().Advance(nullptr, g));
}

// A font's own face file: a good copy measures and draws as the system face does; an empty,
// broken or missing one falls back to the fixed metrics, draws nothing, and is reported once
// however often it is asked for.
TEST_F(SdlHostTest, AFontsOwnFaceFileMeasuresAndDrawsOrFallsBackOnce) {
  SdlTextLayout layout;
  const std::filesystem::path system = layout.FacePath(nullptr, FontStyle::Normal);
  if (system.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  std::ifstream in(system, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being read as the
  // declaration of a function.
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
    const char* error;                 // "": measured by the face
  };
  // The broken file keeps the first 64 bytes of a real face and continues with filler, so it
  // starts like a font and fails further in.
  const Case cases[] = {
      {"copy", good, ""},
      {"empty", std::string(), "could not be opened"},
      {"broken", good.substr(0, 64) + std::string(4096, '\x7f'), "could not be opened"},
      {"missing", std::nullopt, "was not found"},
  };
  // The process id in the name keeps two runs at the same time out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mg_sdl_face_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  SdlTextCache cache(sdl.Renderer(), layout);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the errors counted at its end are its own.
    host.Log().Clear();
    const std::string file = std::string(c.name) + ".ttf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the font is used. For the missing case nothing is written, though the font still names the
    // file.
    if (c.bytes) std::ofstream(folder / file, std::ios::binary) << *c.bytes;
    Ref<Font> font = Font::FromJson(R"({"regular": ")" + file + R"("})", c.name, file, folder);
    // Two letters at two sizes, so a good copy has to agree with the system face at more than one
    // size.
    const TextGlyph m{U'M', 20}, w{U'W', 33};
    // The second round asks for the line at size 25 instead of 24, so it is a different line for
    // the cache and the face is needed again. The error must still have been logged once.
    for (int round = 0; round < 2; ++round) {
      // Tests the first character: an empty string means the face is expected to work.
      if (*c.error) {
        EXPECT_FLOAT_EQ(layout.Advance(font.Get(), m), FixedMetricTextLayout().Advance(nullptr, m));
        EXPECT_FLOAT_EQ(layout.LineMetrics(font.Get(), 20, FontStyle::Normal).height,
                        FixedMetricTextLayout().LineMetrics(nullptr, 20, FontStyle::Normal).height);
        EXPECT_EQ(cache.Get(font.Get(), FontStyle::Normal, 24 + round, "Moss").texture, nullptr);
      } else {
        EXPECT_FLOAT_EQ(layout.Advance(font.Get(), m), layout.Advance(nullptr, m));
        EXPECT_FLOAT_EQ(layout.Advance(font.Get(), w), layout.Advance(nullptr, w));
        EXPECT_NE(cache.Get(font.Get(), FontStyle::Normal, 24 + round, "Moss").texture, nullptr);
      }
    }
    // For the missing case there is nothing to remove, which returns false and does not throw.
    std::filesystem::remove(folder / file);
    const std::vector<std::string> errors = host.Log().Messages(LogType::Error);
    if (*c.error) {
      // An ASSERT, because the next line reads the first message and needs it to exist.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }
  std::filesystem::remove_all(folder);
}

TEST_F(SdlHostTest, TheLineCacheStaysUnderItsByteBound) {
  SdlTextLayout layout;
  if (layout.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The bound is 256 * 1024 = 262144 bytes, small enough for 500 different lines to go over it.
  SdlTextCache cache(sdl.Renderer(), layout, 256 * 1024);
  for (int i = 0; i < 500; ++i) {
    cache.NextFrame();  // one line a frame: those of the frame drawn stay whatever their bytes
    // The number makes each text new, so each call adds a line instead of finding one.
    cache.Get(nullptr, FontStyle::Normal, 24, "line number " + std::to_string(i));
    ASSERT_LE(cache.Bytes(), cache.ByteBound());
  }
  // Fewer lines than were asked for shows that old ones were dropped, so the bound was really
  // reached.
  EXPECT_LT(cache.Count(), 500u);
  // A hit keeps its entry: the same text again costs nothing.
  size_t bytes = cache.Bytes();
  // The last line the loop added, with no new frame since, so it must still be there; a miss would
  // draw it again and add its bytes.
  cache.Get(nullptr, FontStyle::Normal, 24, "line number 499");
  EXPECT_EQ(cache.Bytes(), bytes);
}

// Commands of one texture and clip that follow each other are drawn as one geometry call: each
// keeps its place in the order and its own clip, and a rectangle copied between two of them (the
// software renderer's upright quads) stays between them.
TEST(SdlBatchedCommands, EachKeepsItsOrderAndItsClip) {
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  // No scene is stepped here: the frame is opened and a list made by hand is given straight to the
  // drawer.
  sdl.BeginFrame();
  Ref<Texture2D> white = Texture2D::Create(8, 8, "white");
  white->SetPixels32(std::vector<Color32>(64, Color32(255, 255, 255, 255)));
  white->Apply();
  DrawList list;
  // A quad (bottom-left, top-left, top-right, bottom-right), as triangles or as a graphic's quad.
  using Corners = std::array<Vector2, 4>;
  // Appends one quad as one command. The indices count from the command's own first vertex and not
  // from the start of the list, so each command pushes the same 0, 1, 2, 0, 2, 3; a graphic's quad
  // has no indices.
  auto add = [&list](DrawKind kind, const Corners& corners, Color32 color, Ref<Texture2D> texture = {},
                     std::optional<Rect> clip = std::nullopt) {
    DrawCommand c;
    c.kind = kind;
    c.texture = std::move(texture);
    c.firstVertex = static_cast<uint32_t>(list.vertices.size());
    c.vertexCount = 4;
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) list.vertices.push_back({corners[i], uv[i], color});
    if (kind == DrawKind::Triangles) {
      c.firstIndex = static_cast<uint32_t>(list.indices.size());
      c.indexCount = 6;
      // The two triangles share the edge from the bottom-left to the top-right corner.
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(i);
    }
    if (clip) {
      c.clipped = true;
      c.clipRect = *clip;
    }
    list.commands.push_back(std::move(c));
  };
  auto square = [](float x0, float y0, float x1, float y1) {
    return Corners{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
  };
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255), yellow(255, 255, 0, 255),
      magenta(255, 0, 255, 255), cyan(0, 255, 255, 255);
  const Rect clip = Rect::MinMaxRect(100, 100, 200, 200);
  add(DrawKind::Triangles, square(0, 0, 540, 960), red);
  // Reaches to 300 but is clipped at 200, so (210, 210) must stay red. Losing the clip when it is
  // drawn together with its neighbours would turn it blue.
  add(DrawKind::Triangles, square(100, 100, 300, 300), blue, {}, clip);
  // Shares texture and clip with the blue square, so the two can go into one call; green must
  // still come out on top at (175, 175).
  add(DrawKind::Triangles, square(150, 150, 250, 250), green, {}, clip);
  // A diamond of the white texture, a rectangle of it over half of it, a small diamond over both.
  const Corners diamond{{{450, 590}, {390, 650}, {450, 710}, {510, 650}}};
  const Corners small{{{470, 635}, {455, 650}, {470, 665}, {485, 650}}};
  add(DrawKind::Graphic, diamond, yellow, white);
  // Covers the right half of the big diamond, x 450 to 520, and must land after that diamond and
  // before the small one.
  add(DrawKind::Graphic, square(450, 620, 520, 680), magenta, white);
  add(DrawKind::Graphic, small, cyan, white);
  sdl.Drawer().Draw(list, sdl.Area());
  Ref<Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  // Each point tells one order or clip from another. (420, 650) lies in the big diamond alone and
  // is yellow; (455, 675) lies in it and in the rectangle and is magenta; (470, 650) lies in all
  // three, so the small diamond, drawn last, makes it cyan.
  const struct {
    int x, y;
    Color32 color;
  } points[] = {
      {50, 50, red},   {120, 120, blue},   {120, 175, blue},    {175, 175, green},   {250, 250, red},
      {210, 210, red}, {420, 650, yellow}, {455, 675, magenta}, {500, 630, magenta}, {470, 650, cyan},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
    EXPECT_EQ(shot->GetPixel32(p.x, p.y), p.color);
  }
}
}  // namespace
}  // namespace Engyn
