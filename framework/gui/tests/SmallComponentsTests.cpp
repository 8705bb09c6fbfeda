/*
 * Drives a connectivity indicator, a pinch-zoom scroll view, overlay canvases and a camera
 * installer through a headless engine host. The fixtures build their scene objects in code; where
 * a component needs services, fakes are installed first and a frame is run after that, so the
 * component finds them when it starts up. Tests then play the outside world: they raise gesture or
 * connectivity events on the fakes, or call the component directly, and read the state that
 * results. Some effects are expected within the same call and others after further frames, and the
 * Step calls between an action and its check mark that difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/gui/HUDSyncIndicator.hpp"
#include "framework/gui/PinchableScrollRect.hpp"
#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "framework/gui/UICameraHandler.hpp"
#include "framework/gui/UICameraInstaller.hpp"
#include "framework/gui/tests/GuiServiceFakes.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::UIComponents {
namespace {

using Connectivity::ConnectivityStatus;
using Engyn::Ref;
using Engyn::SceneObject;
using Engyn::Vector2;
using GUIControl::Tests::FakeGestureDetector;
using GUIControl::Tests::InstallServices;
using GUIControl::Tests::MakeFakesInstaller;

// Matches a part of the text, and only in messages logged as errors, so a warning with the same
// words does not count.
bool LoggedError(Engyn::HeadlessHost& host, std::string_view text) {
  for (const auto& m : host.Log().Messages(Engyn::LogType::Error))
    if (m.find(text) != std::string::npos) return true;
  return false;
}

// Sync indicator.

struct SyncIndicatorTest : ::testing::Test {
  // Members are built in this order: the host has to exist before a scene object is created, and
  // the object before its component. Destruction runs the other way, so the host goes last.
  Engyn::HeadlessHost host;
  Ref<SceneObject> object = SceneObject::Create("Sync");
  Ref<HUDSyncIndicator> indicator = object->AddComponent<HUDSyncIndicator>();
  std::shared_ptr<Connectivity::FakeConnectivityWatcher> watcher;

  // Keeps a typed pointer to the same fake that the services hand out, so a test can change the
  // status and read the reconnect count later. Call it before the first Step, when the indicator
  // looks for its watcher.
  void Install(ConnectivityStatus status) {
    auto fakes = MakeFakesInstaller();
    watcher = fakes->Watcher = std::make_shared<Connectivity::FakeConnectivityWatcher>(status);
    InstallServices({Ref<Dependency::Installer>(fakes)});
  }
};

TEST_F(SyncIndicatorTest, WithoutAWatcherItHidesItself) {
  // The fakes installer is used with its Watcher left unset, so the indicator has to cope with a
  // service that cannot be resolved.
  InstallServices({Ref<Dependency::Installer>(MakeFakesInstaller())});
  host.Step();
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SyncIndicatorTest, ShowsWhileDisconnectedAndReconnectsOnPointerUp) {
  Install(ConnectivityStatus::Disconnected);
  host.Step();
  EXPECT_TRUE(object->ActiveSelf());
  // No frame runs between the status change and the check, so the indicator must react inside the
  // event itself. It also has to keep listening while its own object is inactive, or the next
  // Disconnected could not show it again.
  watcher->SetConnectivity(ConnectivityStatus::Connected);
  EXPECT_FALSE(object->ActiveSelf());
  watcher->SetConnectivity(ConnectivityStatus::Disconnected);
  EXPECT_TRUE(object->ActiveSelf());

  Engyn::PointerEventData data(nullptr);
  indicator->OnPointerUp(data);
  EXPECT_EQ(watcher->ReconnectCalls, 1);

  // The watcher outlives the indicator through the fixture's pointer. A handler left on its event
  // would be called on a destroyed component, hence the check that the event is empty.
  Engyn::DestroyImmediate(object);
  EXPECT_TRUE(watcher->ConnectivityChange().Empty());
}

// No change event is raised here; the indicator has to read the status that already holds when it
// starts.
TEST_F(SyncIndicatorTest, ConnectedAtStartHides) {
  Install(ConnectivityStatus::Connected);
  host.Step();
  EXPECT_FALSE(object->ActiveSelf());
}

// Pinch view: an overlay canvas, so screen pixels are canvas units; a 500 x 500 viewport and a
// 1000 x 1000 content centred in it.

struct PinchTest : ::testing::Test {
  Engyn::HeadlessHost host;
  std::shared_ptr<FakeGestureDetector> gestures = std::make_shared<FakeGestureDetector>();
  Ref<PinchableScrollRect> view;
  Ref<Engyn::RectTransform> content;
  Ref<SceneObject> keepSize;

  // With false the fake detector still exists but is not bound as a service, which lets a test
  // check that nobody subscribed to it.
  explicit PinchTest(bool withDetector = true) {
    GUIControl::Tests::RegisterTestTypes();
    auto fakes = MakeFakesInstaller();
    if (withDetector) fakes->Gestures = gestures;
    InstallServices({Ref<Dependency::Installer>(fakes)});
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
    Ref<SceneObject> scroll = SceneObject::Create("Scroll", canvas->GetTransform());
    scroll->AddComponent<Engyn::RectTransform>()->SetSizeDelta({500.f, 500.f});
    Ref<SceneObject> inner = SceneObject::Create("Content", scroll->GetTransform());
    content = inner->AddComponent<Engyn::RectTransform>();
    content->SetSizeDelta({1000.f, 1000.f});
    keepSize = SceneObject::Create("Marker", inner->GetTransform());
    keepSize->AddComponent<Engyn::RectTransform>();
    // The tag marks a child that is to keep its size on screen while the content around it is
    // zoomed.
    keepSize->SetTag(PinchableScrollRect::NotScalableTag);
    view = scroll->AddComponent<PinchableScrollRect>();
    view->SetContent(content);
    view->SetMovement(Engyn::ScrollView::MovementType::Unrestricted);
    // Runs the view's start-up, so its gesture handlers are in place before a test raises a pinch.
    host.Step();
  }
  // The safe area belongs to Screen and not to the fixture, so it is reset here; otherwise one
  // test's area would still apply in the next.
  ~PinchTest() override { Engyn::Screen::ClearSafeArea(); }

  Vector2 Centre() const { return {540.f, 960.f}; }
  // Puts the fingers level with each other, halfGap to either side of the centre. Start(50) means
  // (490, 960) and (590, 960), a gap of 100 pixels.
  void Start(float halfGap) {
    gestures->OnPinchStart().Raise({Centre().x - halfGap, Centre().y}, {Centre().x + halfGap, Centre().y});
  }
  void Pinch(float halfGap) {
    gestures->OnPinch().Raise({Centre().x - halfGap, Centre().y}, {Centre().x + halfGap, Centre().y});
  }
  std::array<Engyn::Vector3, 4> Corners() const { return content->GetWorldCorners(); }
};

// The zoom is the gap now divided by the gap at the start, then held within the limits. From a gap
// of 100: a gap of 150 gives 1.5, 1000 gives 10 and is cut to 2, and 20 gives 0.2 and is raised to
// 0.8. With the limits widened to 0.5 and 3, a gap of 300 gives exactly 3.
TEST_F(PinchTest, ZoomFollowsTheFingersWithinItsLimits) {
  Start(50.f);
  EXPECT_TRUE(view->IsPinching());
  Pinch(75.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 1.5f);
  Pinch(500.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 2.f);
  Pinch(10.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 0.8f);
  view->SetZoomLimits(0.5f, 3.f);
  Pinch(150.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 3.f);
  gestures->OnPinchEnd().Raise();
  EXPECT_FALSE(view->IsPinching());
  Pinch(50.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 3.f);  // no pinch under way
}

TEST_F(PinchTest, ThePivotMovesUnderTheFirstFingerOrBetweenBoth) {
  // A rectangle's local origin lies at its pivot, so a screen point that converts to (0, 0) is
  // where the pivot now sits. The camera is null because the canvas is an overlay.
  auto local = [&](Vector2 p) {
    Vector2 l;
    Engyn::RectUtil::ScreenPointToLocalPointInRectangle(*content, p, nullptr, l);
    return l;
  };
  view->SetPinchPivot(PinchableScrollRect::PinchPivotMode::ORIGIN);
  gestures->OnPinchStart().Raise({400.f, 1000.f}, {700.f, 900.f});
  EXPECT_NEAR(local({400.f, 1000.f}).x, 0.f, 1e-2f);
  EXPECT_NEAR(local({400.f, 1000.f}).y, 0.f, 1e-2f);
  gestures->OnPinchEnd().Raise();
  // CENTER takes the midpoint of both fingers: x = (400 + 700) / 2 = 550 and y = (1000 + 900) / 2
  // = 950. The first pinch was ended above so that this one counts as a new start.
  view->SetPinchPivot(PinchableScrollRect::PinchPivotMode::CENTER);
  gestures->OnPinchStart().Raise({400.f, 1000.f}, {700.f, 900.f});
  EXPECT_NEAR(local({550.f, 950.f}).x, 0.f, 1e-2f);
  EXPECT_NEAR(local({550.f, 950.f}).y, 0.f, 1e-2f);
}

TEST_F(PinchTest, AFirstFingerOutsideTheSafeAreaStartsNothing) {
  // The area's lower edge is at y = 200, so a finger at y = 100 is outside. Only the first finger
  // decides: the same two points in the other order do start a pinch.
  Engyn::Screen::SetSafeArea({0.f, 200.f, 1080.f, 1500.f});
  gestures->OnPinchStart().Raise({540.f, 100.f}, {540.f, 900.f});
  EXPECT_FALSE(view->IsPinching());
  gestures->OnPinchStart().Raise({540.f, 900.f}, {540.f, 100.f});
  EXPECT_TRUE(view->IsPinching());
}

// A start gap of 0 would make the zoom 200 / 0. The pinch still counts as under way but the zoom
// stays at 1, and the frames after it show that no infinity or NaN gets into the eased scale.
TEST_F(PinchTest, FingersOnOnePointGiveNoZoom) {
  Start(0.f);
  EXPECT_TRUE(view->IsPinching());
  Pinch(100.f);
  EXPECT_FLOAT_EQ(view->CurrentZoom(), 1.f);
  host.StepFrames(3);
  EXPECT_TRUE(std::isfinite(content->LocalScale().x));
}

TEST_F(PinchTest, MovingThePivotKeepsTheContentStillOnScreen) {
  // At scale 1.5 the content covers 1500 x 1500 pixels, from (-210, 210) to (1290, 1710), so a
  // pivot shift has to be scaled before it is made up for in the position. The point (300, 1200)
  // corresponds to a pivot of (510 / 1500, 990 / 1500) = (0.34, 0.66).
  content->SetLocalScale({1.5f, 1.5f, 1.5f});
  for (Vector2 p : {Vector2{540.f, 960.f}, Vector2{300.f, 1200.f}, Vector2{900.f, 700.f}}) {
    SCOPED_TRACE(p.x);
    const auto before = Corners();
    view->SetPivot(p);
    const auto after = Corners();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(after[i].x, before[i].x, 1e-2f);
      EXPECT_NEAR(after[i].y, before[i].y, 1e-2f);
    }
  }
  // The corners would also stay still if SetPivot did nothing, so the pivot must have left its
  // starting value.
  EXPECT_NE(content->Pivot(), Vector2(0.5f, 0.5f));

  // A content without area has no pivot to move to.
  content->SetSizeDelta({0.f, 1000.f});
  const Vector2 pivot = content->Pivot();
  // With a width of 0 the pivot's x would be a division by zero, so the call has to leave pivot
  // and position as they are.
  view->SetPivot({100.f, 100.f});
  EXPECT_EQ(content->Pivot(), pivot);
  EXPECT_TRUE(std::isfinite(content->LocalPosition().x));
}

TEST_F(PinchTest, TheScaleEasesTowardTheZoomAndTaggedChildrenShrink) {
  // This sets the target only; the scale follows over the next frames. Each of the first three
  // must come closer to 2 without reaching it, which rules out both a jump and an overshoot.
  view->SetCurrentZoom(2.f);
  float last = content->LocalScale().x;
  for (int frame = 0; frame < 3; ++frame) {
    host.Step();
    EXPECT_GT(content->LocalScale().x, last);
    EXPECT_LT(content->LocalScale().x, 2.f);
    last = content->LocalScale().x;
  }
  EXPECT_LT(keepSize->GetTransform().LocalScale().x, 1.f);
  host.StepFrames(60);
  EXPECT_NEAR(content->LocalScale().x, 2.f, 1e-3f);
  // The tagged child takes the inverse scale, 1 / 2 = 0.5, so its size on screen is 2 * 0.5 = 1 as
  // before.
  EXPECT_NEAR(keepSize->GetTransform().LocalScale().x, 0.5f, 1e-3f);
}

TEST_F(PinchTest, TheScrollViewDoesNotMoveTheContentWhilePinching) {
  Start(50.f);
  const Vector2 before = content->AnchoredPosition();
  // The same call is made during and after the pinch. It must have no effect in the first case and
  // move the content in the second, which shows that the pinch is what blocks it.
  view->SetNormalizedPosition({1.f, 1.f});
  EXPECT_EQ(content->AnchoredPosition(), before);
  gestures->OnPinchEnd().Raise();
  view->SetNormalizedPosition({1.f, 1.f});
  EXPECT_NE(content->AnchoredPosition(), before);

  Start(50.f);
  // No pinch end is raised here: disabling the view has to end the pinch by itself, or it would
  // still count as pinching when enabled again.
  view->OnDisabled();
  EXPECT_FALSE(view->IsPinching());
}

// TEST_F builds its fixture without arguments, so leaving the detector out takes a fixture of its
// own. The error is logged during the Step in the base constructor, before the test body runs.
struct PinchWithoutDetectorTest : PinchTest {
  PinchWithoutDetectorTest() : PinchTest(false) {}
};

TEST_F(PinchWithoutDetectorTest, LogsThatTheServiceIsMissing) {
  EXPECT_TRUE(LoggedError(host, "GestureDetector service not installed"));
  EXPECT_TRUE(gestures->OnPinchStart().Empty());
}

// Overlays.

class Overlay : public ScreenSpaceOverlayViewController {
  ENGYN_TYPE(Overlay, (ScreenSpaceOverlayViewController))
};

struct OverlayTest : ::testing::Test {
  Engyn::HeadlessHost host;
  // The canvas starts in camera mode and the object inactive, both the opposite of what Show has
  // to bring about, so the checks cannot pass on the starting state.
  Ref<Overlay> Make(const std::string& name) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->AddComponent<Engyn::RectTransform>();
    o->AddComponent<Engyn::Canvas>()->SetRenderMode(Engyn::RenderMode::ScreenSpaceCamera);
    o->SetActive(false);
    return o->AddComponent<Overlay>();
  }
  static int Order(const Ref<Overlay>& o) { return o->GetComponent<Engyn::Canvas>()->SortingOrder(); }
};

TEST_F(OverlayTest, ALaterOverlayDrawsAboveAndHidingGivesTheOrderBack) {
  Ref<Overlay> first = Make("First");
  Ref<Overlay> second = Make("Second");
  first->Show();
  second->Show();
  EXPECT_EQ(Order(first), 100);
  EXPECT_EQ(Order(second), 101);
  EXPECT_EQ(first->GetComponent<Engyn::Canvas>()->GetRenderMode(), Engyn::RenderMode::ScreenSpaceOverlay);
  EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
  // One overlay leaves by Hide and the other by Remove, and both must return their order. The
  // counter goes 100, 101, 102 and back to 100, which the third overlay then receives.
  second->Hide();
  first->Remove();
  EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
  Ref<Overlay> third = Make("Third");
  third->Show();
  EXPECT_EQ(Order(third), 100);
}

TEST_F(OverlayTest, OnlyAShownOverlayGivesItsOrderBack) {
  Ref<Overlay> a = Make("A");
  Ref<Overlay> never = Make("Never");
  a->Show();
  a->Hide();
  // If each of the three extra calls below lowered the counter by one, it would drop from 100 to
  // 97, and later overlays would be drawn lower than intended.
  a->Hide();      // a second hide
  never->Hide();  // never shown
  never->Remove();
  EXPECT_EQ(ScreenSpaceOverlayViewController::SortingOrder(), 100);
  Ref<Overlay> b = Make("B");
  Ref<Overlay> c = Make("C");
  b->Show();
  c->Show();
  EXPECT_EQ(Order(b), 100);
  EXPECT_EQ(Order(c), 101);
}

// The UI camera installer.

struct CameraInstallerTest : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<UICameraInstaller> installer = Engyn::ScriptableObject::Create<UICameraInstaller>();

  // A template is not a live scene object, so its own camera is not among those counted at the end
  // of the scene load test.
  static Ref<SceneObject> CameraTemplate() {
    Ref<SceneObject> t = SceneObject::CreateTemplate("UICamera");
    auto camera = t->AddComponent<Engyn::Camera>();
    camera->SetOrthographic(true);
    camera->SetDepth(100.f);
    return t;
  }
};

TEST_F(CameraInstallerTest, MakesOneCameraAtStartUpThatSurvivesASceneLoad) {
  installer->Settings.UICameraPrefab = CameraTemplate();
  // The scene has to be in the build list before it can be loaded by name. It is empty, so any
  // camera found afterwards comes from the installer.
  Engyn::SceneManager::AddToBuildList("Other", [] { return std::vector<Ref<SceneObject>>{}; });
  InstallServices({Ref<Dependency::Installer>(installer)});
  Ref<SceneObject> made = installer->CameraGameObject();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "UICamera(Clone)");
  EXPECT_TRUE(made->GetScene()->IsPersistent());
  auto handler = Dependency::Services::Resolve<GUIControl::UICameraHandler>();
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->CameraComponent, made->GetComponent<Engyn::Camera>());

  Engyn::SceneManager::LoadScene("Other");
  // Gives the load time to finish. The camera object must still be alive, and asking the installer
  // again must return it and not make a second one.
  host.StepFrames(2);
  EXPECT_TRUE(made);
  EXPECT_EQ(installer->CameraGameObject(), made);
  EXPECT_EQ(Engyn::SceneObject::FindComponents<Engyn::Camera>(true).size(), 1u);
}

TEST_F(CameraInstallerTest, WithoutATemplateItFailsWithItsText) {
  try {
    installer->CameraGameObject();
    // Reached only if nothing was thrown. FAIL returns from the test and throws no exception of
    // its own, so the handler below cannot hide it.
    FAIL();
  } catch (const Engyn::MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "Could not load prefab.");
  }
}

}  // namespace
}  // namespace Lanternfold::UIComponents
