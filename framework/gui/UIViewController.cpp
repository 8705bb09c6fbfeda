/*
 * Runs a view through its states and raises ViewEvent as they change. Show and Hide activate the
 * object and start a tracked routine that calls the hooks around an optional animation; the
 * immediate variants call the hooks directly. The hooks write the shared state, register the view
 * with the layers controller on the way in and remove it on the way out. A finished hide may end
 * in destruction through the factory. The geometry methods work apart from this, on the direct
 * children of the view's canvases.
 */
#include "framework/gui/UIViewController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/gui/FadeAnimation.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Lanternfold::GUIControl {

using ViewState = UIViewController::ViewState;

std::span<const Engyn::EnumName> EngynEnumNames(UIViewController::ViewState*) {
  static const Engyn::EnumName names[] = {{"Initial", 0},   {"Shown", 1},        {"Hidden", 2},
                                          {"Appearing", 3}, {"Disappearing", 4}, {"Destroying", 5},
                                          {"Destroyed", 6}};
  return names;
}

namespace {

// The class-level state, one per engine.
struct ClassState {
  explicit ClassState(Engyn::Engine&) {}
  Engyn::Event<UIViewController&> awakeEvent;
  UIViewController::LayersProvider layersProvider;
  UIViewController::FactoryProvider factoryProvider;
};

ClassState& ClassStateOfEngine() {
  return Engyn::Engine::Current().Module<ClassState>();
}

// A routine that remembers whether it has ended, so another routine can wait for it without
// stepping it.
class TrackedRoutine final : public Engyn::IEnumerator {
 public:
  explicit TrackedRoutine(Engyn::Routine inner) : _inner(std::move(inner)) {}
  bool MoveNext() override {
    if (_ended) return false;
    try {
      if (_inner.MoveNext()) return true;
    } catch (...) {
      // A routine that throws counts as ended too; otherwise a WaitForEnd on it would never
      // finish.
      _ended = true;
      throw;
    }
    _ended = true;
    return false;
  }
  const Engyn::YieldValue& Current() const override { return _inner.Current(); }
  bool Ended() const { return _ended; }

 private:
  Engyn::Routine _inner;
  bool _ended = false;
};

// The items of a canvas: its direct children's rectangles.
template <class F>
void ForEachItem(const Engyn::Canvas& canvas, F&& fn) {
  for (const auto& child : canvas.GetTransform().Children()) {
    if (child->IsDestroyed()) continue;
    if (Engyn::Ref<Engyn::RectTransform> rt = child->GetComponent<Engyn::RectTransform>()) fn(*rt);
  }
}

Engyn::Vector2 ScreenSize() {
  return {static_cast<float>(Engyn::Screen::width()), static_cast<float>(Engyn::Screen::height())};
}

// Each axis is replaced on its own: {0, 400} on a 1920 by 1080 screen becomes {1920, 400}.
Engyn::Vector2 ZeroToScreen(Engyn::Vector2 v) {
  const Engyn::Vector2 screen = ScreenSize();
  if (v.x == 0.f) v.x = screen.x;
  if (v.y == 0.f) v.y = screen.y;
  return v;
}

}  // namespace

Engyn::Event<UIViewController&>& UIViewController::AwakeEvent() {
  return ClassStateOfEngine().awakeEvent;
}
UIViewController::LayersProvider& UIViewController::LayersControllerProvider() {
  return ClassStateOfEngine().layersProvider;
}
UIViewController::FactoryProvider& UIViewController::ViewControllerFactoryProvider() {
  return ClassStateOfEngine().factoryProvider;
}

bool UIViewController::IsStable() const {
  return _state == ViewState::Initial || _state == ViewState::Shown || _state == ViewState::Hidden ||
         _state == ViewState::Destroyed;
}

// Lifecycle.

void UIViewController::Awake() {
  _canvasGroup = Base::GameObjectExtension::GetOrAddComponent<Engyn::CanvasGroup>(GetSceneObject());
  // Handlers run before OnAwake, so what they set in IsFullScreen or the animation factories still
  // decides which animations it picks.
  Engyn::Event<UIViewController&>& awake = AwakeEvent();
  if (!awake.Empty()) awake.Raise(*this);
  OnAwake();
}

void UIViewController::Start() {
  OnStart();
}

void UIViewController::OnDestroy() {
  // The flag also starts false, so a controller that Load never reached gets OnDestroyed as well.
  if (!_loaded) OnDestroyed();
}

void UIViewController::OnAwake() {
  auto appear = std::make_shared<FadeAnimation>(0.2f, 0.f, 1.f);
  auto disappear = std::make_shared<FadeAnimation>(0.2f, 1.f, 0.f);
  AppearAnimation = GetAnimation(AppearAnimationFactory, appear);
  DisappearAnimation = GetAnimation(DisappearAnimationFactory, disappear);
}

void UIViewController::OnStart() {
  // Only a view without a parent shows itself, and only if no show has been started. The parent
  // link is set by Load or SetParentController, so until one of them has run the view counts as
  // having none.
  if (!ParentController() && GetSceneObject().ActiveInHierarchy() && !_showCoroutine) Show();
}

void UIViewController::OnAppearing() {
  _state = ViewState::Appearing;
  AddLayers();
  NotifyViewEvent();
}

Engyn::Routine UIViewController::Appear() {
  if (!AppearAnimation) co_return;
  // The local copy keeps the animation alive while the routine is suspended, even if
  // AppearAnimation is replaced meanwhile.
  std::shared_ptr<UIViewAnimation> anim = AppearAnimation;
  LoadAnimation(anim);
  co_yield anim->Animate();
}

void UIViewController::OnAppeared() {
  // A destroy request made before or during the appearance is dropped here; set DestroyOnHide once
  // the view is shown.
  DestroyOnHide = false;
  _state = ViewState::Shown;
  NotifyViewEvent();
}

void UIViewController::OnDisappearing() {
  _state = ViewState::Disappearing;
  NotifyViewEvent();
}

Engyn::Routine UIViewController::Disappear() {
  if (!DisappearAnimation) co_return;
  std::shared_ptr<UIViewAnimation> anim = DisappearAnimation;
  co_yield Engyn::EndOfFrame{};
  LoadAnimation(anim);
  co_yield anim->Animate();
}

// Stops both routines first, since one left running would later move the state on from Initial.
// Layers, activation and ViewEvent are left alone.
void UIViewController::Reset() {
  if (_showCoroutine) StopCoroutine(_showCoroutine);
  if (_hideCoroutine) StopCoroutine(_hideCoroutine);
  _showCoroutine = nullptr;
  _hideCoroutine = nullptr;
  _state = ViewState::Initial;
}

void UIViewController::Disable() {
  if (IsDestroyed()) return;
  Engyn::SceneObject& object = GetSceneObject();
  if (!object.IsDestroyed()) object.SetActive(false);
}

void UIViewController::OnDisappeared() {
  _state = ViewState::Hidden;
  RemoveLayers();
  NotifyViewEvent();
}

bool UIViewController::OnBeforeClose() {
  return _state != ViewState::Appearing && _state != ViewState::Disappearing &&
         _state != ViewState::Destroying;
}

// Showing and hiding. The routines re-read the state after every hook: handlers of ViewEvent
// may change this controller while they run.

Engyn::Routine UIViewController::StartTracked(Engyn::Routine routine) {
  return StartCoroutine(Engyn::Routine(std::make_shared<TrackedRoutine>(std::move(routine))));
}

// A null handle, or one not made by StartTracked, counts as ended, so a wait on it finishes at
// once.
bool UIViewController::HasEnded(const Engyn::Routine& routine) {
  auto* tracked = dynamic_cast<const TrackedRoutine*>(routine.Enumerator().get());
  return !tracked || tracked->Ended();
}

// Takes the handle by value, because the fields it is copied from are cleared or replaced while
// the wait goes on. It only polls and never steps the awaited routine itself.
Engyn::Routine UIViewController::WaitForEnd(Engyn::Routine routine) {
  while (!HasEnded(routine)) co_yield nullptr;
}

bool UIViewController::Show() {
  Load();
  GetSceneObject().SetActive(true);
  Engyn::Routine started = StartTracked(ShowRoutine());
  _showCoroutine = started;
  return true;
}

Engyn::Routine UIViewController::ShowRoutine() {
  if (_state == ViewState::Shown) co_return;
  // A second show during an appearance only waits for the first, so the hooks and the animation
  // run once.
  if (_state == ViewState::Appearing && _showCoroutine) {
    co_yield WaitForEnd(_showCoroutine);
    co_return;
  }
  OnAppearing();
  co_yield Appear();
  OnAppeared();
  _showCoroutine = nullptr;
}

void UIViewController::ShowImmediate() {
  Load();
  // From Appearing only OnAppeared is left to do, and from Shown neither hook runs. The state is
  // read again below because OnAppearing raises ViewEvent, whose handlers may have changed it.
  if (_state != ViewState::Shown && _state != ViewState::Appearing) OnAppearing();
  GetSceneObject().SetActive(true);
  if (_state != ViewState::Shown) OnAppeared();
}

Engyn::Routine UIViewController::ShowCoroutine() {
  Load();
  GetSceneObject().SetActive(true);
  Engyn::Routine started = StartTracked(ShowRoutine());
  _showCoroutine = started;
  // Waits on the local handle, as ShowRoutine clears the field when it ends.
  co_yield WaitForEnd(started);
}

bool UIViewController::Hide() {
  // Even a hidden object is activated, so that the routine can run; HideRoutine then deactivates
  // it again without calling the hooks.
  GetSceneObject().SetActive(true);
  Engyn::Routine started = StartTracked(HideRoutine());
  _hideCoroutine = started;
  return true;
}

Engyn::Routine UIViewController::HideRoutine() {
  if (_state == ViewState::Initial || _state == ViewState::Hidden) {
    Disable();
    co_return;
  }
  if (_state == ViewState::Disappearing && _hideCoroutine) {
    co_yield WaitForEnd(_hideCoroutine);
    co_return;
  }
  // Read before the hooks, so a request present at the start counts even if the flag is cleared
  // during the animation; one set later is still seen by CheckDestroyOnHide.
  const bool destroy = DestroyOnHide;
  OnDisappearing();
  co_yield Disappear();
  // Deactivating the object stops this routine, so everything after it must run in the same step:
  // a co_yield below this line would not be resumed.
  Disable();
  OnDisappeared();
  _hideCoroutine = nullptr;
  CheckDestroyOnHide(destroy);
}

void UIViewController::HideImmediate(bool destroy) {
  // From Disappearing the first hook has already run and only the second is called; from Hidden
  // neither runs, but a destroy can still follow.
  if (_state != ViewState::Hidden && _state != ViewState::Disappearing && _state != ViewState::Destroyed)
    OnDisappearing();
  Disable();
  if (_state != ViewState::Hidden && _state != ViewState::Destroyed) OnDisappeared();
  CheckDestroyOnHide(destroy);
}

Engyn::Routine UIViewController::HideCoroutine() {
  GetSceneObject().SetActive(true);
  Engyn::Routine started = StartTracked(HideRoutine());
  _hideCoroutine = started;
  co_yield WaitForEnd(started);
}

void UIViewController::CheckDestroyOnHide(bool force) {
  if (!DestroyOnHide && !force) return;
  _state = ViewState::Destroying;
  NotifyViewEvent();
  std::shared_ptr<UIViewControllerFactory> factory = Factory();
  // Stays true when there is no factory or its Destroy returns false, and OnDestroy then skips
  // OnDestroyed; the state becomes Destroyed either way.
  _loaded = !(factory && factory->Destroy(Engyn::Ref<UIViewController>(this)));
  _state = ViewState::Destroyed;
  NotifyViewEvent();
}

// Loading and hierarchy.

void UIViewController::Load() {
  if (!_loaded) {
    // Set before the hook, so a Load called from OnLoad doesn't run it again.
    _loaded = true;
    OnLoad();
  }
  Engyn::Transform& transform = GetTransform();
  // Searched again on later calls while no parent is known, so a view placed under a controller
  // afterwards still finds it.
  if (!ParentController()) {
    for (Engyn::Transform* t = transform.Parent(); t; t = t->Parent()) {
      if (Engyn::Ref<UIViewController> found = t->GetSceneObject().GetComponent<UIViewController>()) {
        _parentController = found;
        break;
      }
    }
  }
  if (!transform.Parent()) {
    if (Engyn::Ref<UIViewController> parent = ParentController()) SetParent(parent->GetTransform());
  }
}

void UIViewController::SetParent(Engyn::Transform& parent) {
  GetTransform().SetParent(&parent, false);
}

Engyn::Ref<Engyn::SceneObject> UIViewController::Instantiate(const Engyn::Ref<Engyn::SceneObject>& prefab) {
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(prefab);
  if (!InstantiateEvent.Empty()) InstantiateEvent.Raise(*this, copy);
  return copy;
}

// Services.

Engyn::Ref<UILayersController> UIViewController::LayersController() {
  // A resolved controller is kept, while a provider is asked each time and its answer is not
  // stored.
  if (_layersController) return _layersController;
  if (const LayersProvider& provider = LayersControllerProvider()) return provider();
  if (auto resolved = Dependency::Services::Resolve<UILayersController>())
    _layersController = Engyn::Ref<UILayersController>(resolved);
  return _layersController;
}

std::shared_ptr<UIViewControllerFactory> UIViewController::Factory() {
  if (_uiViewControllerFactory) return _uiViewControllerFactory;
  if (const FactoryProvider& provider = ViewControllerFactoryProvider()) return provider();
  _uiViewControllerFactory = Dependency::Services::Resolve<UIViewControllerFactory>();
  return _uiViewControllerFactory;
}

void UIViewController::AddLayers() {
  if (Engyn::Ref<UILayersController> layers = LayersController()) layers->Add(*this);
}

void UIViewController::RemoveLayers() {
  // Only the controller the view was added to, never one resolved now: on the way out it may be
  // gone with the GUI root and the services root after it, and a view never added has nothing
  // to take back.
  Engyn::Ref<UILayersController> layers = _layersController;
  if (!layers && LayersControllerProvider()) layers = LayersControllerProvider()();
  if (layers) layers->Remove(*this);
}

void UIViewController::NotifyViewEvent() {
  if (!ViewEvent.Empty()) ViewEvent.Raise(*this, _state);
}

// A factory comes first, even for a full-screen view. Without one a full-screen view gets null,
// which Appear and Disappear treat as no animation; only the others use the default.
std::shared_ptr<UIViewAnimation> UIViewController::GetAnimation(
    const Engyn::Ref<UIViewAnimationFactory>& factory, std::shared_ptr<UIViewAnimation> defaultAnimation) {
  if (factory) return factory->Create();
  if (IsFullScreen) return nullptr;
  return defaultAnimation;
}

void UIViewController::LoadAnimation(const std::shared_ptr<UIViewAnimation>& anim) {
  if (anim) anim->Load(GetSceneObject());
}

// Geometry and alpha.

Engyn::Ref<Engyn::CanvasGroup> UIViewController::GetCanvasGroup() {
  if (!_canvasGroup) _canvasGroup = GetComponent<Engyn::CanvasGroup>();
  return _canvasGroup;
}

float UIViewController::Alpha() {
  Engyn::Ref<Engyn::CanvasGroup> group = GetCanvasGroup();
  return group ? group->Alpha() : 0.f;
}

void UIViewController::SetAlpha(float alpha) {
  if (Engyn::Ref<Engyn::CanvasGroup> group = GetCanvasGroup()) group->SetAlpha(alpha);
}

// Speaks for the first item of the first canvas that has one; empty canvases are passed over.
Engyn::Vector2 UIViewController::Position() const {
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject())) {
    const Engyn::RectTransform* first = nullptr;
    ForEachItem(*canvas, [&](const Engyn::RectTransform& rt) {
      if (!first) first = &rt;
    });
    if (first) return {first->LocalPosition().x, first->LocalPosition().y};
  }
  return {0.f, 0.f};
}

// Puts every item on the same point with z at 0, so offsets between items are lost.
void UIViewController::SetPosition(Engyn::Vector2 position) {
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject()))
    ForEachItem(*canvas, [&](Engyn::RectTransform& rt) {
      rt.SetLocalPosition({position.x, position.y, 0.f});
    });
}

// Measures the front canvas only, taking each axis from its largest item: 300 by 0 and 200 by 50
// give 300 by 50. An axis still at 0, as with no canvas, reports the screen's size.
Engyn::Vector2 UIViewController::Size() const {
  Engyn::Vector2 size{0.f, 0.f};
  const auto canvases = UILayersController::GetCanvasFromElement(GetSceneObject());
  if (!canvases.empty()) {
    ForEachItem(*canvases.front(), [&](const Engyn::RectTransform& rt) {
      size.x = std::max(size.x, rt.SizeDelta().x);
      size.y = std::max(size.y, rt.SizeDelta().y);
    });
  }
  return ZeroToScreen(size);
}

void UIViewController::SetSize(Engyn::Vector2 size) {
  const Engyn::Vector2 value = ZeroToScreen(size);
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject()))
    ForEachItem(*canvas, [&](Engyn::RectTransform& rt) { rt.SetSizeDelta(value); });
}

// Inverse of SetScreenPosition: at a canvas scale of 2, a local x of 200 reads as 100.
Engyn::Vector2 UIViewController::ScreenPosition() const {
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject())) {
    const Engyn::RectTransform* first = nullptr;
    ForEachItem(*canvas, [&](const Engyn::RectTransform& rt) {
      if (!first) first = &rt;
    });
    if (first) {
      const Engyn::Vector2 scale = UILayersController::GetCanvasScale(*canvas);
      return {first->LocalPosition().x / scale.x, first->LocalPosition().y / scale.y};
    }
  }
  return {0.f, 0.f};
}

// The scale is taken per canvas, so an x of 100 becomes 200 at scale 2 but 150 at scale 1.5.
void UIViewController::SetScreenPosition(Engyn::Vector2 position) {
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject())) {
    const Engyn::Vector2 scale = UILayersController::GetCanvasScale(*canvas);
    ForEachItem(*canvas, [&](Engyn::RectTransform& rt) {
      rt.SetLocalPosition({position.x * scale.x, position.y * scale.y, 0.f});
    });
  }
}

// Unlike Size, this takes the largest ratio over all canvases: an item 960 wide on a canvas of
// 1920 gives 0.5. Without items it is 0, with no fallback to the screen.
Engyn::Vector2 UIViewController::ScreenSizeFactor() const {
  Engyn::Vector2 factor{0.f, 0.f};
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject())) {
    const Engyn::Vector2 size = UILayersController::GetCanvasSize(*canvas);
    ForEachItem(*canvas, [&](const Engyn::RectTransform& rt) {
      factor.x = std::max(factor.x, rt.SizeDelta().x / size.x);
      factor.y = std::max(factor.y, rt.SizeDelta().y / size.y);
    });
  }
  return factor;
}

// A factor of 0.5 on a canvas 1920 wide gives 960. Unlike in SetSize, 0 isn't replaced and sets a
// size of 0.
void UIViewController::SetScreenSizeFactor(Engyn::Vector2 factor) {
  for (const auto& canvas : UILayersController::GetCanvasFromElement(GetSceneObject())) {
    const Engyn::Vector2 size = UILayersController::GetCanvasSize(*canvas);
    ForEachItem(*canvas, [&](Engyn::RectTransform& rt) {
      rt.SetSizeDelta({factor.x * size.x, factor.y * size.y});
    });
  }
}

}  // namespace Lanternfold::GUIControl
