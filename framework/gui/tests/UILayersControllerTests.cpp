/*
 * Checks how the layers controller numbers canvases, moves objects onto the UI layer and sets up
 * the UI camera. The fixture starts a headless engine, installs fake services with a camera
 * handler and then creates the controller, so a test begins with no registrations. Tests build
 * popups with View, hang children and canvases below them, call Add or Remove, and read the
 * sorting orders straight from the components. A removal or refresh numbers the whole list again,
 * so the expected values depend on the Add calls made before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "framework/gui/tests/GuiServiceFakes.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/DrawList.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using Engyn::Canvas;
using Engyn::Ref;
using Engyn::SceneObject;

// Counts the activation side effects a temporary activation fires.
class ActivationProbe : public Engyn::Behaviour {
  ENGYN_TYPE(ActivationProbe, (Engyn::Behaviour))
 public:
  int awakes = 0, enables = 0, disables = 0;

 protected:
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

Ref<Canvas> AddCanvas(const Ref<SceneObject>& object) {
  if (!object->GetComponent<Engyn::RectTransform>()) object->AddComponent<Engyn::RectTransform>();
  return object->AddComponent<Canvas>();
}

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
  Ref<SceneObject> o = SceneObject::Create(name, parent->GetTransform());
  o->AddComponent<Engyn::RectTransform>();
  return o;
}

struct LayersTest : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<Engyn::Camera> camera;
  Ref<UILayersController> layers;

  LayersTest() {
    RegisterTestTypes();
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/NoResources");
    Ref<SceneObject> cameraObject = SceneObject::Create("UICamera");
    camera = cameraObject->AddComponent<Engyn::Camera>();
    // With the object off here, finding it active later shows that the controller switched it on.
    cameraObject->SetActive(false);
    auto fakes = MakeFakesInstaller();
    fakes->CameraHandler = std::make_shared<UICameraHandler>(camera);
    // The services have to be in place before the controller is added: it takes its camera from
    // the installed handler, and the camera is already set up by the time AddComponent returns.
    InstallServices({Ref<Dependency::Installer>(fakes)});
    layers = SceneObject::Create("GUI")->AddComponent<UILayersController>();
  }

  // A controller that does not show itself, with a canvas on its own object unless told not to.
  Ref<TestPopup> View(const std::string& name, bool ownCanvas = true) {
    Ref<TestPopup> view = MakeController<TestPopup>(name, true, false);
    // Clearing autoStart has to come before SetActive(true), or the popup could show itself on
    // activation.
    view->autoStart = false;
    if (ownCanvas) view->GetSceneObject().AddComponent<Canvas>();
    view->GetSceneObject().SetActive(true);
    return view;
  }
  static Ref<Canvas> RootCanvas(const Ref<TestPopup>& view) { return view->GetComponent<Canvas>(); }
};

TEST_F(LayersTest, WakeUpSetsTheUiCameraUpToDrawOnlyTheUiLayerOverTheRest) {
  EXPECT_EQ(layers->Camera(), camera);
  EXPECT_TRUE(camera->GetSceneObject().ActiveSelf());
  EXPECT_EQ(layers->DefaultUiLayer(), Engyn::Layers::NameToLayer("UI"));
  // A single bit is set in the mask, so other layers are not drawn, and clearing just the depth
  // keeps the picture of the cameras below.
  EXPECT_EQ(camera->CullingMask(), 1 << Engyn::Layers::UI);
  EXPECT_EQ(camera->Depth(), 100.f);
  EXPECT_EQ(camera->ClearFlags(), Engyn::CameraClearFlags::Depth);
}

// Numbers start at 1 and run through each registration's canvases from the root down: A takes 1,
// its inner canvas 2, then B takes 3.
TEST_F(LayersTest, CanvasesTakeConsecutiveOrdersInRegistrationOrder) {
  Ref<TestPopup> a = View("A");
  Ref<Canvas> aInner = AddCanvas(Child(Ref<SceneObject>(&a->GetSceneObject()), "Inner"));
  Ref<TestPopup> b = View("B");
  layers->Add(*a);
  layers->Add(*b);
  EXPECT_EQ(RootCanvas(a)->SortingOrder(), 1);
  EXPECT_EQ(aInner->SortingOrder(), 2);
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 3);
  for (const Ref<Canvas>& c : {RootCanvas(a), aInner, RootCanvas(b)}) {
    EXPECT_TRUE(c->OverrideSorting());
    EXPECT_EQ(c->SortingLayerID(), 0);
  }
  EXPECT_EQ(RootCanvas(a)->WorldCamera(), camera);

  // A second registration gives a second set of orders; the later one wins.
  layers->Add(*a);
  // The list is now A, B, A. The first pass over A writes 1 and 2, B gets 3, and the second pass
  // over A overwrites its canvases with 4 and 5.
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 3);
  EXPECT_EQ(RootCanvas(a)->SortingOrder(), 4);
  EXPECT_EQ(aInner->SortingOrder(), 5);
  EXPECT_EQ(layers->RegisteredCount(), 3);
  layers->Remove(*a);  // the first registration goes
  EXPECT_TRUE(layers->Contains(*a));
  // With B and A left, counting starts over at 1, so the gap of the removed entry closes.
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 1);
  EXPECT_EQ(RootCanvas(a)->SortingOrder(), 2);

  // Removing what was never registered still refreshes.
  layers->InitialOrderInLayer = 10;
  Ref<TestPopup> stranger = View("Stranger");
  layers->Remove(*stranger);
  // Counting restarts from 10: B gets 11, A 12 and its inner canvas 13, which is also the last
  // order given out. The stranger is not in the list and gets none.
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 11);
  EXPECT_EQ(layers->CurrentOrderInLayer(), 13);
}

TEST_F(LayersTest, InactiveParentsAndDisabledCanvasesAreRestoredInOrder) {
  Ref<TestPopup> a = View("A");
  Ref<SceneObject> hidden = Child(Ref<SceneObject>(&a->GetSceneObject()), "Hidden");
  auto probe = hidden->AddComponent<ActivationProbe>();
  hidden->SetActive(false);
  Ref<SceneObject> deep = Child(hidden, "Deep");
  deep->SetActive(false);
  Ref<Canvas> deepCanvas = AddCanvas(deep);
  Ref<Canvas> disabled = AddCanvas(Child(Ref<SceneObject>(&a->GetSceneObject()), "Disabled"));
  disabled->SetEnabled(false);
  // Baselines are read after the setup has toggled the probe, so the differences below belong to
  // Add alone.
  const int enablesBefore = probe->enables;
  const int disablesBefore = probe->disables;

  layers->Add(*a);
  EXPECT_EQ(deepCanvas->SortingOrder(), 2);
  EXPECT_EQ(disabled->SortingOrder(), 3);
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_FALSE(deep->ActiveSelf());
  EXPECT_FALSE(disabled->Enabled());
  // The temporary activation's side effects happen (the probe woke up and went off again).
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->enables, enablesBefore + 1);
  EXPECT_EQ(probe->disables, disablesBefore + 1);
}

TEST_F(LayersTest, EveryObjectBelowEndsAtDepthZeroOnTheUiLayer) {
  Ref<TestPopup> a = View("A");
  Ref<SceneObject> child = Child(Ref<SceneObject>(&a->GetSceneObject()), "Child");
  child->GetTransform().SetLocalPosition({3.f, 4.f, 7.f});
  Ref<SceneObject> grandChild = Child(child, "GrandChild");
  // The inactive grandchild shows that the walk over the hierarchy also reaches objects that are
  // off.
  grandChild->SetActive(false);
  grandChild->GetTransform().SetLocalPosition({0.f, 0.f, -2.f});
  RootCanvas(a)->SetRenderMode(Engyn::RenderMode::WorldSpace);

  layers->Add(*a);
  EXPECT_EQ(RootCanvas(a)->GetRenderMode(), Engyn::RenderMode::ScreenSpaceCamera);
  for (const Ref<SceneObject>& o : {Ref<SceneObject>(&a->GetSceneObject()), child, grandChild}) {
    EXPECT_EQ(o->GetTransform().LocalPosition().z, 0.f) << o->Name();
    EXPECT_EQ(o->Layer(), Engyn::Layers::UI) << o->Name();
  }
  // Flattening touches z and leaves x as it was; resetting the whole position would move children
  // out of place.
  EXPECT_EQ(child->GetTransform().LocalPosition().x, 3.f);
}

TEST_F(LayersTest, RenderersUnderAControllersOwnCanvasDrawOneAbove) {
  Ref<TestPopup> a = View("A");
  auto own = Child(Ref<SceneObject>(&a->GetSceneObject()), "Sparkles")->AddComponent<Engyn::ParticleSystem>();
  Ref<SceneObject> nested = Child(Ref<SceneObject>(&a->GetSceneObject()), "Nested");
  Ref<Canvas> nestedCanvas = AddCanvas(nested);
  auto inNested = Child(nested, "Smoke")->AddComponent<Engyn::ParticleSystem>();
  layers->Add(*a);
  EXPECT_EQ(RootCanvas(a)->SortingOrder(), 1);
  // A renderer straight under the popup's canvas gets that canvas's order plus one, 1 + 1 = 2. It
  // takes no number from the sequence, so the nested canvas also gets 2.
  EXPECT_EQ(own->SortingOrder(), 2);
  EXPECT_EQ(nestedCanvas->SortingOrder(), 2);
  EXPECT_EQ(inNested->SortingOrder(), 2);  // a canvas without a controller: its own order
}

TEST_F(LayersTest, AControllerWithoutItsOwnCanvasTakesNoOrders) {
  Ref<TestPopup> a = View("A", false);
  Ref<Canvas> below = AddCanvas(Child(Ref<SceneObject>(&a->GetSceneObject()), "Below"));
  below->SetSortingOrder(42);
  Ref<TestPopup> b = View("B");
  layers->Add(*a);
  layers->Add(*b);
  EXPECT_EQ(below->SortingOrder(), 42);
  EXPECT_FALSE(below->OverrideSorting());
  // B gets 1 although A was registered first, so a controller without a canvas leaves no gap in
  // the numbering.
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 1);
}

TEST_F(LayersTest, DeadRegistrationsAreDroppedAndADyingControllerRefreshesNothing) {
  Ref<TestPopup> a = View("A");
  Ref<TestPopup> b = View("B");
  layers->Add(*a);
  layers->Add(*b);
  Engyn::Destroy(Ref<SceneObject>(&a->GetSceneObject()));
  // Destroy takes effect when the frame ends, so the step is needed before the refresh can find
  // the registration dead.
  host.Step();
  layers->RefreshCameras();
  EXPECT_EQ(layers->RegisteredCount(), 1);
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 1);

  // The handle still owns the object after the destruction, so this raw pointer stays valid for
  // the call below.
  UILayersController* dying = layers.Get();  // a program method still runs on a zombie
  Engyn::DestroyImmediate(Ref<SceneObject>(&layers->GetSceneObject()));
  RootCanvas(b)->SetSortingOrder(9);
  dying->RefreshCameras();
  // A refresh would have written 1 here, so the 9 shows that none took place.
  EXPECT_EQ(RootCanvas(b)->SortingOrder(), 9);
}

TEST_F(LayersTest, TheLaterControllerDrawsAboveTheEarlierOne) {
  auto withImage = [&](const std::string& name) {
    Ref<TestPopup> v = View(name);
    RootCanvas(v)->SetRenderMode(Engyn::RenderMode::ScreenSpaceCamera);
    return Child(Ref<SceneObject>(&v->GetSceneObject()), "Image")->AddComponent<Engyn::Image>();
  };
  auto first = withImage("First");
  auto second = withImage("Second");
  // Second is registered first, the reverse of the order in which the popups were made, so the
  // result cannot come from creation order.
  layers->Add(*second->GetSceneObject().GetTransform().Parent()->GetSceneObject().GetComponent<TestPopup>());
  layers->Add(*first->GetSceneObject().GetTransform().Parent()->GetSceneObject().GetComponent<TestPopup>());
  host.Step();
  const Engyn::DrawList& list = host.GetDrawList();
  int firstAt = -1, secondAt = -1;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    if (list.commands[i].source.Get() == first.Get()) firstAt = static_cast<int>(i);
    if (list.commands[i].source.Get() == second.Get()) secondAt = static_cast<int>(i);
  }
  // An index still at -1 means that nothing was drawn for that image. Stopping here also keeps -1
  // from being cast to size_t and used as an index below.
  ASSERT_GE(firstAt, 0);
  ASSERT_GE(secondAt, 0);
  EXPECT_LT(secondAt, firstAt);
  EXPECT_EQ(list.commands[static_cast<size_t>(firstAt)].camera, camera);
}

TEST_F(LayersTest, InstantiatedAndDestroyedPrefabsRefreshTheParentsRenderers) {
  Ref<TestPopup> a = View("A");
  layers->Add(*a);
  Ref<SceneObject> prefab = SceneObject::CreateTemplate("Effect");
  prefab->AddComponent<Engyn::ParticleSystem>();
  Ref<SceneObject> prefabChild = SceneObject::Create("Glow", prefab->GetTransform());
  prefabChild->AddComponent<Engyn::ParticleSystem>();

  for (bool usePool : {true, false}) {
    SCOPED_TRACE(usePool ? "pooled" : "plain");
    Ref<SceneObject> made =
        UILayersControllerHelper::InstantiateUIPrefab(prefab, &a->GetTransform(), 2.f, usePool);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(made->GetTransform().LocalScale().x, 2.f);
    EXPECT_EQ(made->Layer(), Engyn::Layers::UI);
    EXPECT_EQ(made->GetTransform().GetChild(0).GetSceneObject().Layer(), Engyn::Layers::UI);
    // The parent's canvas has order 1, so the new particle system gets 2 without another Add call.
    EXPECT_EQ(made->GetComponent<Engyn::ParticleSystem>()->SortingOrder(), 2);
    EXPECT_EQ(Pooling::EngynObjectPool::IsSpawned(made), usePool);

    // Destroying refreshes what is left under the parent.
    auto stays =
        Child(Ref<SceneObject>(&a->GetSceneObject()), "Stays")->AddComponent<Engyn::ParticleSystem>();
    // Stays was added after the last refresh, so the order 2 read below has to come from the
    // refresh this call makes.
    UILayersControllerHelper::DestroyUIPrefab(made, usePool);
    EXPECT_EQ(stays->SortingOrder(), 2);
    if (usePool) {
      EXPECT_FALSE(Pooling::EngynObjectPool::IsSpawned(made));
    }
    Engyn::DestroyImmediate(Ref<SceneObject>(&stays->GetSceneObject()));
    host.Step();
  }
  EXPECT_FALSE(UILayersControllerHelper::InstantiateUIPrefab(nullptr, &a->GetTransform()));
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
