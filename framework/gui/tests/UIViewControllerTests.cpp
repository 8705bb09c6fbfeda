/*
 * Drives one controller at a time through showing, hiding and destruction on a headless host and
 * checks its state, its events, its registration with the layers controller and what is drawn.
 * Show and Hide start routines that advance only when the host steps, whereas the immediate
 * variants finish inside the call. Most tests therefore follow one pattern: make a controller,
 * attach a ViewEvent listener, call, step frames, compare. The listener goes on after the set-up
 * wherever the set-up's own events must not count. Further tests cover parent controllers, the
 * scale animation and the geometry of items on nested canvases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/FadeAnimation.hpp"
#include "framework/gui/ScaleAnimation.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Lanternfold::GUIControl::Tests {

namespace {

// Puts one space between items and gives an empty string for an empty list, which is how the
// tables write "no events".
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "" : " ") + s;
  return out;
}

// Brings a fresh popup (0.2 s fades) into a starting state without stepping Start.
void Prepare(GuiFixture& f, TestPopup& c, ViewState start) {
  switch (start) {
    case ViewState::Initial:
      break;
    case ViewState::Shown:
      c.ShowImmediate();
      break;
    case ViewState::Hidden:
      c.ShowImmediate();
      // The false keeps the object; true would end in Destroyed and not in Hidden.
      c.HideImmediate(false);
      break;
    case ViewState::Appearing:
      c.Show();
      // One step of a 0.2 s fade leaves the appearance running, which is the state wanted.
      f.host.Step();
      break;
    case ViewState::Disappearing:
      // Hide does nothing on a controller that was never shown, so it has to be visible first.
      c.ShowImmediate();
      c.Hide();
      f.host.Step();
      break;
    // States not prepared here fall through, and the state check after the call stops the test.
    default:
      break;
  }
}

}  // namespace

TEST(UIViewControllerTest, ShowAndHideFromEveryStartingState) {
  // Failure messages print the op as its position in this list, so "op 3" is HideImmediateKeep.
  // Keep and Destroy stand for the argument given to HideImmediate.
  enum class Op { Show, ShowImmediate, Hide, HideImmediateKeep, HideImmediateDestroy };
  struct Case {
    ViewState start;
    Op op;
    bool destroyOnHide;
    const char* events;  // ViewEvent states after the set-up
    ViewState end;
    bool active;
    bool destroyed;
    bool registered;  // with the layers controller at the end
  };
  using S = ViewState;
  // The destroyOnHide column matters only where a hide really ends. Hide on an Initial or Hidden
  // controller does nothing, so the flag has no effect there. HideImmediate(false) on a Hidden
  // controller does act on it and destroys the object without a second Disappearing or Hidden
  // event.
  const Case cases[] = {
      {S::Initial, Op::Show, false, "Appearing Shown", S::Shown, true, false, true},
      {S::Initial, Op::ShowImmediate, false, "Appearing Shown", S::Shown, true, false, true},
      {S::Initial, Op::Hide, true, "", S::Initial, false, false, false},
      {S::Initial, Op::HideImmediateKeep, false, "Disappearing Hidden", S::Hidden, false, false, false},
      {S::Initial, Op::HideImmediateDestroy, false, "Disappearing Hidden Destroying Destroyed", S::Destroyed,
       false, true, false},
      {S::Shown, Op::Show, false, "", S::Shown, true, false, true},
      {S::Shown, Op::ShowImmediate, false, "", S::Shown, true, false, true},
      {S::Shown, Op::Hide, true, "Disappearing Hidden Destroying Destroyed", S::Destroyed, false, true,
       false},
      {S::Shown, Op::HideImmediateKeep, false, "Disappearing Hidden", S::Hidden, false, false, false},
      {S::Shown, Op::HideImmediateDestroy, false, "Disappearing Hidden Destroying Destroyed", S::Destroyed,
       false, true, false},
      {S::Hidden, Op::Show, false, "Appearing Shown", S::Shown, true, false, true},
      {S::Hidden, Op::ShowImmediate, false, "Appearing Shown", S::Shown, true, false, true},
      {S::Hidden, Op::Hide, true, "", S::Hidden, false, false, false},
      {S::Hidden, Op::HideImmediateKeep, true, "Destroying Destroyed", S::Destroyed, false, true, false},
      {S::Hidden, Op::HideImmediateDestroy, false, "Destroying Destroyed", S::Destroyed, false, true, false},
      // A second show waits for the running one.
      {S::Appearing, Op::Show, false, "Shown", S::Shown, true, false, true},
      // Shown at once; the running show still ends with its own OnAppeared.
      {S::Appearing, Op::ShowImmediate, false, "Shown Shown", S::Shown, true, false, true},
      // The running show ends first, then the hide.
      {S::Appearing, Op::Hide, false, "Disappearing Shown Hidden", S::Hidden, false, false, false},
      {S::Appearing, Op::HideImmediateKeep, false, "Disappearing Hidden", S::Hidden, false, false, false},
      {S::Appearing, Op::HideImmediateDestroy, false, "Disappearing Hidden Destroying Destroyed",
       S::Destroyed, false, true, false},
      // Appears at once; the running hide still deactivates the object at its end. The second
      // appearance registered once more, and the hide's end removes one registration only.
      {S::Disappearing, Op::Show, false, "Appearing Hidden", S::Hidden, false, false, true},
      {S::Disappearing, Op::ShowImmediate, false, "Appearing Shown Hidden", S::Hidden, false, false, true},
      // A second hide waits for the running one; the flag set meanwhile still destroys.
      {S::Disappearing, Op::Hide, true, "Hidden Destroying Destroyed", S::Destroyed, false, true, false},
      {S::Disappearing, Op::HideImmediateKeep, true, "Hidden Destroying Destroyed", S::Destroyed, false, true,
       false},
      {S::Disappearing, Op::HideImmediateDestroy, false, "Hidden Destroying Destroyed", S::Destroyed, false,
       true, false},
  };
  for (const Case& k : cases) {
    // A new fixture for each row, so a registration left by one row, as after Disappearing and
    // Show, cannot reach the next.
    GuiFixture f;
    auto c = MakeController<TestPopup>("Popup", false);
    // Keeps Start from showing the controller during the steps below; otherwise the rows that
    // should stay Initial would end up Shown.
    c->autoStart = false;
    Prepare(f, *c, k.start);
    ASSERT_EQ(c->State(), k.start) << StateName(k.start);
    std::vector<std::string> events;
    // Attached after the set-up, so the list holds only what the operation itself causes.
    c->ViewEvent += [&](UIViewController&, ViewState s) { events.push_back(StateName(s)); };
    // Must follow the set-up, because an appearance clears the flag.
    c->DestroyOnHide = k.destroyOnHide;
    switch (k.op) {
      case Op::Show:
        EXPECT_TRUE(c->Show());
        break;
      case Op::ShowImmediate:
        c->ShowImmediate();
        break;
      case Op::Hide:
        EXPECT_TRUE(c->Hide());
        break;
      case Op::HideImmediateKeep:
        c->HideImmediate(false);
        break;
      case Op::HideImmediateDestroy:
        c->HideImmediate(true);
        break;
    }
    // Long enough for the slowest row: a show and a hide one after the other take about 14 frames
    // each, 28 in all.
    f.host.StepFrames(40);
    const std::string where =
        std::string(StateName(k.start)) + " op " + std::to_string(static_cast<int>(k.op));
    EXPECT_EQ(Join(events), k.events) << where;
    EXPECT_EQ(c.Get()->State(), k.end) << where;  // the component outlives its object while held
    // A destroyed component compares equal to null even while the reference still holds it.
    EXPECT_EQ(c == nullptr, k.destroyed) << where;
    // The scene object is gone after a destruction, so its active flag and registration can be
    // read only for survivors.
    if (!k.destroyed) {
      EXPECT_EQ(c->GetSceneObject().ActiveSelf(), k.active) << where;
      EXPECT_EQ(f.layers->Contains(*c), k.registered) << where;
    }
  }
}

// No host step is taken anywhere in this test: with no animation to wait for, Show and Hide must
// reach their end states before they return.
TEST(UIViewControllerTest, AFullScreenControllerWithoutFactoriesShowsAndHidesInsideTheCall) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Screen", true);
  EXPECT_EQ(c->AppearAnimation, nullptr);
  EXPECT_EQ(c->DisappearAnimation, nullptr);
  c->Show();
  EXPECT_EQ(c->State(), ViewState::Shown);
  EXPECT_TRUE(f.layers->Contains(*c));
  c->Hide();
  // DestroyOnHide was not set, so the object survives, switched off and no longer registered.
  EXPECT_EQ(c->State(), ViewState::Hidden);
  EXPECT_FALSE(c->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(f.layers->Contains(*c));
}

TEST(UIViewControllerTest, APopupFadesAFifthOfASecondEachWayAndStaysRegisteredWhileVisible) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Popup", false);
  std::vector<std::string> registered;
  c->ViewEvent += [&](UIViewController& v, ViewState s) {
    // Contains is read while the event is being raised, which pins the order: registered before
    // Appearing is reported, and removed before Hidden is.
    registered.push_back(std::string(StateName(s)) + (f.layers->Contains(v) ? "+" : "-"));
  };
  c->Show();
  EXPECT_EQ(c->State(), ViewState::Appearing);
  // The alpha is already 0 when Show returns, so the popup is never drawn opaque before its fade.
  EXPECT_FLOAT_EQ(c->Alpha(), 0.f);
  int frames = 0;
  float last = 0.f;
  // The limit of 100 keeps a fade that never ends from hanging the test; the frame count below
  // then fails instead.
  while (c->State() != ViewState::Shown && frames < 100) {
    f.host.Step();
    ++frames;
    // The alpha may pause but must never fall while the popup appears. Twelve frames for 0.2 s
    // make a frame 1/60 s.
    EXPECT_GE(c->Alpha(), last);
    EXPECT_LE(c->Alpha(), 1.f);
    last = c->Alpha();
  }
  // The first step ran outside a frame (no time), then twelve frames of fade to 0.2 s and one
  // more for the loop to see its time is up.
  EXPECT_EQ(frames, 14);
  EXPECT_FLOAT_EQ(c->Alpha(), 1.f);

  c->Hide();
  // The disappearance waits for the end of the frame before it fades.
  EXPECT_EQ(c->State(), ViewState::Disappearing);
  EXPECT_FLOAT_EQ(c->Alpha(), 1.f);
  frames = 0;
  while (c->State() != ViewState::Hidden && frames < 100) {
    f.host.Step();
    ++frames;
    EXPECT_GE(c->Alpha(), 0.f);
    EXPECT_LE(c->Alpha(), 1.f);
  }
  // The same count as for the appearance, with the wait for the end of the frame included.
  EXPECT_EQ(frames, 14);
  EXPECT_FLOAT_EQ(c->Alpha(), 0.f);
  EXPECT_FALSE(c->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Join(registered), "Appearing+ Shown+ Disappearing+ Hidden-");
}

TEST(UIViewControllerTest, APushLikeSequenceShowsOnceAndDestroysThroughTheFactory) {
  GuiFixture f;
  std::vector<std::string> journal;
  int awakened = 0;
  // The event is static and the wake-up happens inside Create, so the listener has to be in place
  // before the controller exists.
  UIViewController::AwakeEvent() += [&](UIViewController&) { ++awakened; };
  auto c = f.factory->Create<TestPopup>("GUI_TestPopup");
  ASSERT_TRUE(c);
  EXPECT_EQ(awakened, 1);
  EXPECT_EQ(c->GetSceneObject().Name(), "GUI_TestPopup");
  // The popup writes into this vector through a plain pointer, so the vector has to outlive it.
  c->journal = &journal;
  // Switched off before its first step, so the controller has not started when Show is called. The
  // single Appearing counted below shows that its start and the explicit Show do not add up to two
  // appearances.
  c->GetSceneObject().SetActive(false);
  f.host.Step();
  c->GetSceneObject().SetActive(true);
  int appearing = 0;
  // The comparison adds 1 for an Appearing event and 0 for any other.
  c->ViewEvent += [&](UIViewController&, ViewState s) { appearing += s == ViewState::Appearing; };
  c->DestroyOnHide = true;  // cleared by the appearance
  c->Show();
  f.host.StepFrames(20);
  EXPECT_EQ(appearing, 1);
  EXPECT_EQ(c->loads, 1);
  EXPECT_FALSE(c->DestroyOnHide);
  EXPECT_EQ(c->State(), ViewState::Shown);

  c->HideImmediate(false);
  EXPECT_TRUE(c);  // not destroyed: the appearance cleared the flag
  // The controller is already hidden, so this goes straight to the destruction.
  c->HideImmediate(true);
  EXPECT_EQ(c->State(), ViewState::Destroyed);
  EXPECT_FALSE(c->Loaded());
  // The state is Destroyed and the controller unloaded at once, yet OnDestroyed comes only in the
  // next step, when the object really goes.
  EXPECT_TRUE(journal.empty());
  f.host.Step();
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(journal, std::vector<std::string>{"OnDestroyed"});
}

TEST(UIViewControllerTest, OnlyADestroyThroughTheFactoryCallsOnDestroyed) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Popup", true);
  c->Show();
  // Goes round the factory, as any code holding the scene object could.
  Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&c->GetSceneObject()));
  // Taken while the reference is still valid, so the call counter can be read after the object has
  // gone.
  TestPopup* raw = c.Get();
  auto keep = c;  // the component outlives its destruction while held
  f.host.Step();
  EXPECT_EQ(keep, nullptr);
  EXPECT_EQ(raw->destroyedCalls, 0);
}

TEST(UIViewControllerTest, ADestructorThatRefusesLeavesTheControllerLoaded) {
  GuiFixture f;
  int asked = 0;
  f.factory->DefineDestructor([&](const Engyn::Ref<UIViewController>&) {
    ++asked;
    return false;
  });
  auto c = MakeController<TestPopup>("Popup", true);
  std::vector<std::string> events;
  c->Show();
  // The full-screen Show has already finished here, so only the events of the hide are collected.
  c->ViewEvent += [&](UIViewController&, ViewState s) { events.push_back(StateName(s)); };
  c->HideImmediate(true);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(c->Loaded());
  // The events run to Destroyed although the destructor refused, so a listener cannot tell a
  // refusal from them; Loaded() can.
  EXPECT_EQ(Join(events), "Disappearing Hidden Destroying Destroyed");
  f.host.Step();
  EXPECT_TRUE(c);
  EXPECT_EQ(c->destroyedCalls, 0);
}

TEST(UIViewControllerTest, LoadFindsTheParentControllerAndMovesARootUnderIt) {
  GuiFixture f;
  auto parent = MakeController<TestPopup>("Parent", true);
  // Made inactive, so it is placed under the parent before it wakes up.
  auto child = MakeController<TestPopup>("Child", true, false);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  child->GetSceneObject().SetActive(true);
  // No parent controller was set on the child: Load finds it by way of the transform's parent.
  child->Load();
  EXPECT_EQ(child->ParentController(), parent);

  auto loose = MakeController<TestPopup>("Loose", true);
  // The opposite case: the parent controller is known but the transform is a root, so Load moves
  // the transform and keeps its local position.
  loose->SetParentController(parent);
  loose->GetTransform().SetLocalPosition({5, 6, 0});
  loose->Load();
  EXPECT_EQ(loose->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_FLOAT_EQ(loose->GetTransform().LocalPosition().x, 5.f);
  // A controller with a parent controller does not show itself on Start.
  f.host.Step();
  EXPECT_EQ(loose->State(), ViewState::Initial);
  // Nobody called Show on the parent; its own start showed it in the step that left the loose
  // controller alone.
  EXPECT_EQ(parent->State(), ViewState::Shown);
}

TEST(UIViewControllerTest, InstantiateReportsTheCopy) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Popup", true);
  auto prefab = Engyn::Resources::Load<Engyn::SceneObject>("GUI_OtherPopup");
  Engyn::Ref<Engyn::SceneObject> seen;
  c->InstantiateEvent += [&](UIViewController& from, const Engyn::Ref<Engyn::SceneObject>& copy) {
    EXPECT_EQ(&from, c.Get());
    seen = copy;
  };
  // The event is raised before the call returns, with the same copy that the caller gets.
  auto copy = c->Instantiate(prefab);
  EXPECT_TRUE(copy);
  EXPECT_EQ(seen, copy);
  EXPECT_EQ(copy->Name(), "OtherPopup(Clone)");
}

TEST(UIViewControllerTest, ScaleAppearLeavesTheControllerShownAfterOneFrameWhileTheTweenRuns) {
  GuiFixture f;
  // Made inactive so that the animation factory is in place before the controller wakes up.
  auto c = MakeController<TestPopup>("Popup", false, false);
  auto factory = Engyn::ScriptableObject::Create<ScaleAnimationFactory>();
  factory->Duration = 0.5f;
  c->AppearAnimationFactory = factory;
  c->GetSceneObject().SetActive(true);
  c->Show();
  EXPECT_EQ(c->State(), ViewState::Appearing);
  EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 0.f);
  f.host.Step();
  // Shown does not mean that the scaling has finished: the state changes after one step while the
  // scale is still between 0 and 1.
  EXPECT_EQ(c->State(), ViewState::Shown);
  const float mid = c->GetTransform().LocalScale().x;
  EXPECT_GT(mid, 0.f);
  EXPECT_LT(mid, 1.f);
  // At 1/60 s a frame the 0.5 s tween needs about 30 frames, so 40 take it past its end.
  f.host.StepFrames(40);
  EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 1.f);
}

TEST(UIViewControllerTest, AMissingComponentFailsTheShow) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Popup", false);
  // Removed at once and not at the end of the frame, so the fade finds no canvas group when Show
  // starts it.
  Engyn::DestroyImmediate(c->GetComponent<Engyn::CanvasGroup>());
  c->Show();  // the routine's failure is logged, not thrown
  // The failed routine never gets to its end, so the state stays at Appearing.
  EXPECT_EQ(c->State(), ViewState::Appearing);
  bool logged = false;
  for (const auto& e : f.host.Log().Entries())
    logged |= e.message.find(FadeAnimation::MissingText) != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(UIViewControllerTest, GeometryOverTheCanvasItems) {
  GuiFixture f;
  auto c = MakeController<TestPopup>("Popup", true, false);
  EXPECT_FLOAT_EQ(c->Alpha(), 0.f);  // no canvas group before the wake-up
  // Without a canvas group the value is dropped, not kept for later: after the wake-up the alpha
  // reads 1.
  c->SetAlpha(0.5f);
  c->GetSceneObject().SetActive(true);
  EXPECT_FLOAT_EQ(c->Alpha(), 1.f);
  c->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(c->Alpha(), 0.5f);

  auto makeCanvas = [&](const std::string& name, Engyn::Vector2 size) {
    auto o = Engyn::SceneObject::Create(name, c->GetTransform());
    auto rt = o->AddComponent<Engyn::RectTransform>();
    o->AddComponent<Engyn::Canvas>();
    rt->SetSizeDelta(size);
    return o;
  };
  // Puts a plain rectangle directly under a canvas; its position and size are in that canvas's own
  // units.
  auto item = [&](Engyn::SceneObject& canvas, const std::string& name, Engyn::Vector2 size,
                  Engyn::Vector3 pos) {
    auto rt = Engyn::SceneObject::Create(name, canvas.GetTransform())->AddComponent<Engyn::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetLocalPosition(pos);
    return rt;
  };
  auto first = makeCanvas("First", {540, 960});  // nested canvases keep the size delta given
  auto second = makeCanvas("Second", {1080, 1920});
  auto a = item(*first, "A", {100, 0}, {54, 96, 0});
  auto b = item(*first, "B", {50, 40}, {0, 0, 0});
  auto d = item(*second, "D", {540, 96}, {0, 0, 0});
  f.host.Step();
  // Both canvases get their sizes again after the step, since every figure below is worked out
  // from 540x960 and 1080x1920.
  first->GetComponent<Engyn::RectTransform>()->SetSizeDelta({540, 960});
  second->GetComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});

  // Position comes from A, the first item of the first canvas; B sits at 0, 0.
  EXPECT_FLOAT_EQ(c->Position().x, 54.f);
  EXPECT_FLOAT_EQ(c->Position().y, 96.f);
  // The first canvas only; a 0 component is the screen's.
  EXPECT_FLOAT_EQ(c->Size().x, 100.f);
  // Each axis takes its own largest value: x is 100 from A, y is 40 from B.
  EXPECT_FLOAT_EQ(c->Size().y, 40.f);
  // With no size left on the first canvas both axes fall back to the screen, although D on the
  // second canvas still has one.
  a->SetSizeDelta({0, 0});
  b->SetSizeDelta({0, 0});
  EXPECT_FLOAT_EQ(c->Size().x, static_cast<float>(Engyn::Screen::width()));
  EXPECT_FLOAT_EQ(c->Size().y, static_cast<float>(Engyn::Screen::height()));
  // A gets its size back for the checks below. B stays at 0, 0, so the first canvas adds nothing
  // on y.
  a->SetSizeDelta({100, 0});

  // The first canvas is half the screen: positions read twice as large on screen.
  EXPECT_FLOAT_EQ(c->ScreenPosition().x, 108.f);
  EXPECT_FLOAT_EQ(c->ScreenPosition().y, 192.f);
  // Largest size over canvas size, across both canvases: 100/540 vs 540/1080, 0 vs 96/1920.
  EXPECT_FLOAT_EQ(c->ScreenSizeFactor().x, 0.5f);
  EXPECT_FLOAT_EQ(c->ScreenSizeFactor().y, 0.05f);

  // Each item gets the position converted to its own canvas: x 100 becomes 50 for A (100 * 540 /
  // 1080), and y 200 stays 200 for D on the full-size canvas.
  c->SetScreenPosition({100, 200});
  EXPECT_FLOAT_EQ(a->LocalPosition().x, 50.f);
  EXPECT_FLOAT_EQ(d->LocalPosition().y, 200.f);
  // The factor is multiplied by the size of the item's canvas: 0.5 * 540 = 270 for B and 0.25 *
  // 1920 = 480 for D.
  c->SetScreenSizeFactor({0.5f, 0.25f});
  EXPECT_FLOAT_EQ(b->SizeDelta().x, 270.f);
  EXPECT_FLOAT_EQ(d->SizeDelta().y, 480.f);
  // SetSize writes to the items of both canvases without scaling, and a 0 stands for the screen's
  // size here too.
  c->SetSize({10, 0});
  EXPECT_FLOAT_EQ(d->SizeDelta().x, 10.f);
  EXPECT_FLOAT_EQ(d->SizeDelta().y, static_cast<float>(Engyn::Screen::height()));
  c->SetPosition({1, 2});
  EXPECT_FLOAT_EQ(b->LocalPosition().y, 2.f);
}

}  // namespace Lanternfold::GUIControl::Tests

namespace Lanternfold::GUIControl::Tests {

namespace {
// The alpha of the panel's first vertex in the last draw list; -1 when it is not drawn.
int PanelAlpha(Engyn::HeadlessHost& host) {
  // Returns the first matching command's alpha as a byte from 0 to 255. Commands without a source
  // or without vertices are passed over, so the vertex index is used only for a command that has
  // some.
  const Engyn::DrawList& list = host.GetDrawList();
  for (const Engyn::DrawCommand& c : list.commands)
    if (c.source && c.source->Name() == "Panel" && c.vertexCount > 0)
      return list.vertices[c.firstVertex].color.a;
  return -1;
}
}  // namespace

TEST(UIViewControllerTest, ATemplatePopupFadesItsPanelInAndOutOnScreen) {
  GuiFixture f;
  f.factory->Define(UIViewControllerFactory::DefaultPrefabDelegate(
      [](const Engyn::TypeInfo& t) { return "GUI_" + t.Name(); }));
  auto popup = f.factory->Create<TestPopup>();
  ASSERT_TRUE(popup);
  // Leaves the explicit Show below as the only cause of the appearance.
  popup->autoStart = false;
  popup->Show();
  std::vector<int> alphas;
  // Sixteen steps cover the 14 of the fade, so the last readings are fully opaque.
  for (int i = 0; i < 16; ++i) {
    f.host.Step();
    alphas.push_back(PanelAlpha(f.host));
  }
  EXPECT_EQ(popup->State(), ViewState::Shown);
  EXPECT_GT(alphas.front(), 0);
  // Less than a quarter of 255: the first drawn frame is already visible but still near the start
  // of the fade.
  EXPECT_LT(alphas.front(), 64);
  EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
  EXPECT_EQ(alphas.back(), 255);

  // Set only now, because the appearance would have cleared it.
  popup->DestroyOnHide = true;
  popup->Hide();
  alphas.clear();
  for (int i = 0; i < 14; ++i) {
    f.host.Step();
    // Read only while the popup is active. The -1 of an undrawn panel would otherwise satisfy the
    // check for a low last value without any fade having been seen.
    if (popup && popup->GetSceneObject().ActiveSelf()) alphas.push_back(PanelAlpha(f.host));
  }
  ASSERT_GE(alphas.size(), 10u);
  // Sorted when read backwards means that the alpha never rises over time.
  EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
  EXPECT_LT(alphas.back(), 32);
  EXPECT_EQ(popup.Get()->State(), ViewState::Destroyed);
  f.host.Step();
  EXPECT_EQ(popup, nullptr);
  EXPECT_EQ(PanelAlpha(f.host), -1);
}

}  // namespace Lanternfold::GUIControl::Tests
