// Six frames of the animation pieces over two seconds, drawn off-screen for a person to look
// at: a timeline that activates a panel and fires a signal that starts a coin's jump, a flash
// on an image, a shake on a label, and a skeleton stand-in looping with a queued clip mixed in.
// The files go to the test's folder under frames/; their paths are printed.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace AnimFrames {

using namespace Engyn;
namespace fs = std::filesystem;

// The demo's signal receiver: the timeline's signal starts the coin's jump.
class DemoBoard : public Behaviour {
  ENGYN_TYPE(DemoBoard, (Behaviour))
 public:
  // Publishes StartJump under the name that the timeline's signal uses, "DemoBoard.StartJump".
  // Renaming the method means changing both strings.
  template <class M>
  static void Methods(M& m) {
    m("StartJump", &DemoBoard::StartJump);
  }
  // The coin starts at -350, -120 in the panel, so the jump crosses 700 units and lands at its
  // starting height. Each reference is checked by itself: a board with just one of them set still
  // does its half.
  void StartJump() {
    if (coin) tween::LocalJump(coin->GetTransform(), {350, -120, 0}, 110.f, 2, 1.f);
    if (status) status->SetText("signal fired: coin jumping");
  }
  Ref<SceneObject> coin;
  Ref<TextLabel> status;
};

// Shows what the skeleton's track plays.
class TrackCaption : public Behaviour {
  ENGYN_TYPE(TrackCaption, (Behaviour))
 public:
  Ref<SkeletonGraphic> skeleton;
  Ref<TextLabel> label;
  // The entry that opened the track. It has nothing before it to mix from, so the caption never
  // marks it as mixing in.
  std::shared_ptr<TrackEntry> first;

 protected:
  void Update() override {
    // The references are filled in after the component is added, so a frame without them is simply
    // skipped.
    if (!skeleton || !label) return;
    std::shared_ptr<TrackEntry> e = skeleton->Current(0);
    if (!e) {
      label->SetText("skeleton: none");
      return;
    }
    // to_chars ignores the locale and writes no terminator, so the text is built from the start of
    // the buffer and the returned end pointer.
    char at[16];
    auto end =
        std::to_chars(at, at + sizeof at, static_cast<double>(e->time), std::chars_format::fixed, 2).ptr;
    std::string text =
        "skeleton: " + e->animationName + (e->loop ? " (loop) " : " ") + std::string(at, end) + " s";
    // A queued jump with a mixDuration of 0.4 carries the suffix until its mixTime reaches 0.4.
    if (e != first && e->mixTime < e->mixDuration) text += ", mixing in";
    label->SetText(text);
  }
};

// Position and size are in units of the 1080 x 1920 reference canvas, not screen pixels, and the
// position is relative to the parent.
Ref<SceneObject> Box(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  o->AddComponent<Image>()->SetColor(color);
  return o;
}

Ref<TextLabel> Label(const std::string& text, Transform& parent, Vector2 pos, float size = 40.f) {
  Ref<SceneObject> o = SceneObject::Create("Label", parent);
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  rt->SetAnchoredPosition(pos);
  // The height follows the font, so size 40 gets a box 64 high. The width is fixed at 1000,
  // whatever the text.
  rt->SetSizeDelta({1000, size * 1.6f});
  Ref<TextLabel> t = o->AddComponent<TextLabel>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(4);
  t->SetColor(Color::white());
  return t;
}

// A page for the skeleton: a round acorn-brown body on a clear ground.
Ref<Texture2D> Page() {
  Ref<Texture2D> t = Texture2D::Create(64, 64, "demo");
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // 31.5 lies midway between pixel 0 and pixel 63, which makes the disc symmetric on the page.
      const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Pixels at radius 28 or more are never written and keep what Create gave them. Inside
      // radius 10 the lighter core replaces the brown.
      if (r < 28.f)
        t->SetPixel(x, y, r < 10.f ? Color{1.f, 0.85f, 0.5f, 1.f} : Color{0.6f, 0.35f, 0.15f, 1.f});
    }
  return t;
}

struct FramesTest : ::testing::Test {
  static HeadlessOptions Options() {
    HeadlessOptions o;
    // Half the canvas's reference size in both directions, so a badge 300 units wide is drawn 150
    // pixels wide.
    o.screen = {540, 960};
    o.frameDelta = 1.0 / 30.0;
    return o;
  }
  // Must be declared before sdl, whose initialiser takes the engine from it. Members are destroyed
  // in reverse, so sdl also goes first.
  HeadlessHost host{Options()};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  FramesTest() {
    static TypeRegistry registry;
    // A static initialiser runs once per process, so the types are registered a single time
    // however many tests construct the fixture. The registry is static as well and has to come
    // first, because the lambda fills it.
    static bool done = [] {
      RegisterUiTypes(registry);
      RegisterAnimTypes(registry);
      RegisterComponent<DemoBoard>(registry);
      RegisterComponent<TrackCaption>(registry);
      return true;
    }();
    (void)done;
  }

  std::string Write(const std::string& name) { return WriteReviewFrame(sdl, host, name); }
  static bool Fonts() { return ReviewFontsInstalled(); }
};

TEST_F(FramesTest, SixFramesOfTheTimelineFlashShakeJumpAndSkeleton) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // A fixed seed makes whatever is drawn from Random the same in each run, so the pictures can be
  // compared.
  Random::InitState(3);
  Ref<SceneObject> root = SceneObject::Create("Demo");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Ref<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  Transform& ui = root->GetTransform();
  Box("Background", ui, {0, 0}, {1080, 1920}, {0.08f, 0.12f, 0.2f, 1.f});
  Ref<TextLabel> time = Label("t = 0.0 s", ui, {0, 860}, 48.f);

  // The timeline's panel, inactive until its activation clip.
  Ref<SceneObject> panel = Box("Panel", ui, {0, 560}, {900, 360}, {0.2f, 0.45f, 0.3f, 1.f});
  Label("timeline panel (active from 0.3 s)", panel->GetTransform(), {0, 130}, 36.f);
  Ref<TextLabel> status = Label("waiting for the signal at 0.5 s", panel->GetTransform(), {0, 70}, 36.f);
  Ref<SceneObject> coin = Box("Coin", panel->GetTransform(), {-350, -120}, {80, 80}, {1.f, 0.8f, 0.1f, 1.f});
  // Switched off only after its children are built. The label and coin references stay usable, and
  // the activation track turns the panel on.
  panel->SetActive(false);

  // The flash: white to red and back, four flashes in 0.6 s, over and over.
  Ref<SceneObject> badge = Box("Badge", ui, {-270, 140}, {300, 300}, Color::white());
  Label("flash x4", ui, {-270, -50}, 40.f);
  tween::Color(*badge->GetComponent<Image>(), {0.9f, 0.1f, 0.1f, 1.f}, 0.6f)->SetFlash(4).SetLoops(-1);

  // The shake: the label's position over the whole two seconds.
  Ref<TextLabel> shaken = Label("SHAKE", ui, {270, 140}, 90.f);
  shaken->SetColor({1.f, 0.6f, 0.2f, 1.f});
  Label("shake (2 s, strength 30)", ui, {270, -50}, 36.f);
  tween::Shake(shaken->GetTransform(), tween::ShakeOf::Position, tween::ShakeSettings(2.f, 30.f));

  // The skeleton: idle looping, the jump queued after its first loop with a mix.
  std::vector<Ref<Texture2D>> pages{Page()};
  // One page with a single region covering all 64 x 64 pixels. The page named in the text is
  // matched by the one texture in pages.
  auto atlas = SkeletonAtlas::FromText("demo.png\nsize: 64,64\nbody\n  xy: 0,0\n  size: 64,64\n", pages,
                                       nullptr, "demo.atlas");
  // The keys carry times and no values: 0 to 1.0 s for idle, 0 to 0.8 s for jump.
  Ref<SkeletonAsset> asset = SkeletonAsset::FromText(
      R"({"animations": {"idle": {"bones": {"root": {"scale": [{"time": 0}, {"time": 1.0}]}}},
                         "jump": {"bones": {"root": {"translate": [{"time": 0}, {"time": 0.8}]}}}}})",
      atlas, 0.01f, "demo.json");
  Ref<SceneObject> skel = SceneObject::Create("Skeleton", ui);
  Ref<RectTransform> skelRect = skel->AddComponent<RectTransform>();
  skelRect->SetAnchoredPosition({0, -450});
  skelRect->SetSizeDelta({320, 320});
  Ref<SkeletonGraphic> graphic = skel->AddComponent<SkeletonGraphic>();
  graphic->SetSkeletonAsset(asset);
  graphic->Initialize(false);
  // Fatal on purpose: the lines below use the track entries straight away.
  ASSERT_TRUE(graphic->IsValid());
  std::shared_ptr<TrackEntry> idle = graphic->SetAnimation(0, "idle", true);
  // The mix is set on the entry that queuing returns, so it affects this one transition and not
  // other plays of the clip.
  graphic->QueueAnimation(0, "jump", false, 0.f)->mixDuration = 0.4f;
  // A new entry, distinct from the one stored in first, so the caption treats this second idle as
  // a clip that may mix in.
  graphic->QueueAnimation(0, "idle", true, 0.f);
  Ref<TrackCaption> caption = root->AddComponent<TrackCaption>();
  caption->skeleton = graphic;
  caption->first = idle;
  caption->label = Label("", ui, {0, -680}, 40.f);

  Ref<TimelineAsset> timeline = ScriptableObject::Create<TimelineAsset>();
  // Longer than the two seconds drawn, so the timeline does not run out while pictures are taken.
  timeline->duration = 2.5;
  TimelineTrack activation;
  // The track's name is the key that SetBinding uses below to attach the panel.
  activation.name = "Panel";
  activation.kind = TrackKind::Activation;
  // Starts at 0.3 s, ahead of the signal at 0.5 s, so the panel is already showing when the coin
  // sets off.
  activation.clips.push_back({0.3, 2.0, "Show", {}});
  TimelineTrack signals;
  signals.name = "Signals";
  signals.kind = TrackKind::Signal;
  signals.signals.push_back({0.5, "DemoBoard.StartJump"});
  // The tracks are copied into the asset here, so later changes to the two locals would not reach
  // it. Rebuild comes after the tracks are in place and before Play.
  timeline->tracks = {activation, signals};
  timeline->Rebuild();
  Ref<DemoBoard> board = root->AddComponent<DemoBoard>();
  // Set before Play, because the signal handler skips a coin or label it does not have.
  board->coin = coin;
  board->status = status;
  Ref<Director> director = root->AddComponent<Director>();
  director->SetWrapMode(DirectorWrapMode::Hold);
  director->SetBinding("Panel", panel);
  director->Play(timeline);

  std::vector<std::string> files;
  for (int i = 1; i <= 6; ++i) {
    host.StepFrames(9);
    char text[16];
    auto end =
        std::to_chars(text, text + sizeof text, static_cast<double>(i) / 3.0, std::chars_format::fixed, 2)
            .ptr;
    // The caption changes after the frames have run and before the picture is written, so each
    // file shows its own time: 0.33 for the first, 2.00 for the last.
    time->SetText("t = " + std::string(text, end) + " s");
    files.push_back(Write("anim-" + std::to_string(i)));
    EXPECT_FALSE(files.back().empty());
  }
  EXPECT_TRUE(panel->ActiveSelf());
  // A jump that starts at 0.5 s and takes 1 s is over by 1.5 s. The loop runs at least 54 frames
  // of 1/30 s, or 1.8 s, so the coin must be at rest on its target.
  EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{350, -120, 0})) << "landed";
  for (const auto& file : files)
    if (!file.empty()) {
      // A loose check that a picture of some substance was written; what it shows is left to the
      // person looking.
      EXPECT_GT(fs::file_size(file), 1000u) << file;
    }
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
}

}  // namespace AnimFrames
