#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "framework/gui/UIStackActionType.hpp"
#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class CanvasGroup;
class Engine;
class SceneObject;
class Transform;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class UILayersController;
class UIViewControllerFactory;

// The base of every screen, popup, list cell and tooltip: the life cycle of the UI on its
// object (appearing and disappearing with optional animations, registration with the layers
// controller while visible, destruction through the factory) and the events that report it.
// The show and hide routines run on this component, so deactivating or destroying the object
// stops them.
class UIViewController : public Engyn::Behaviour {
  ENGYN_TYPE(UIViewController, (Engyn::Behaviour))
 public:
  enum class ViewState : int32_t {
    Initial = 0,
    Shown = 1,
    Hidden = 2,
    Appearing = 3,
    Disappearing = 4,
    Destroying = 5,
    Destroyed = 6,
  };

  using LayersProvider = std::function<Engyn::Ref<UILayersController>()>;
  using FactoryProvider = std::function<std::shared_ptr<UIViewControllerFactory>()>;

  bool IsFullScreen = true;
  Engyn::Event<UIViewController&, ViewState> ViewEvent;
  Engyn::Event<UIViewController&, const Engyn::Ref<Engyn::SceneObject>&> InstantiateEvent;
  Engyn::Ref<UIViewAnimationFactory> AppearAnimationFactory;
  Engyn::Ref<UIViewAnimationFactory> DisappearAnimationFactory;
  std::shared_ptr<UIViewAnimation> AppearAnimation;
  std::shared_ptr<UIViewAnimation> DisappearAnimation;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("IsFullScreen", IsFullScreen);
    v("AppearAnimationFactory", AppearAnimationFactory);
    v("DisappearAnimationFactory", DisappearAnimationFactory);
  }

  // Class-level state of the running engine (each engine starts without handlers or providers).
  static Engyn::Event<UIViewController&>& AwakeEvent();
  static LayersProvider& LayersControllerProvider();
  static FactoryProvider& ViewControllerFactoryProvider();

 protected:
  // The nearest controller above this one's object, found by Load. Hidden in the editor.
  Engyn::WeakRef<UIViewController> _parentController;

 public:
  // When set, the next completed hide destroys the controller; every appearance clears it.
  bool DestroyOnHide = false;

  Engyn::Ref<UIViewController> ParentController() const { return _parentController.Lock(); }
  void SetParentController(const Engyn::Ref<UIViewController>& parent) { _parentController = parent; }

  ViewState State() const { return _state; }
  void SetState(ViewState state) { _state = state; }
  bool IsStable() const;

  // Loads, activates the object and starts the show routine; always true.
  bool Show();
  void ShowImmediate();
  // Starts the show routine and waits for its end.
  Engyn::Routine ShowCoroutine();
  // Activates the object and starts the hide routine (it does not load); always true.
  bool Hide();
  void HideImmediate(bool destroy);
  Engyn::Routine HideCoroutine();

  void Load();
  // Keeps the local position, rotation and scale.
  void SetParent(Engyn::Transform& parent);
  // A copy of the template (no parent), reported by InstantiateEvent.
  Engyn::Ref<Engyn::SceneObject> Instantiate(const Engyn::Ref<Engyn::SceneObject>& prefab);

  Engyn::Ref<UILayersController> LayersController();
  std::shared_ptr<UIViewControllerFactory> Factory();
  void AddLayers();
  void RemoveLayers();
  void NotifyViewEvent();
  void CheckDestroyOnHide(bool force);
  std::shared_ptr<UIViewAnimation> GetAnimation(const Engyn::Ref<UIViewAnimationFactory>& factory,
                                                std::shared_ptr<UIViewAnimation> defaultAnimation);
  void LoadAnimation(const std::shared_ptr<UIViewAnimation>& anim);

  // The canvas group's alpha; 0, and writes ignored, without one.
  float Alpha();
  void SetAlpha(float alpha);
  // Over the direct children of the canvases in the object and below it.
  Engyn::Vector2 Position() const;
  void SetPosition(Engyn::Vector2 position);
  Engyn::Vector2 Size() const;
  void SetSize(Engyn::Vector2 size);
  Engyn::Vector2 ScreenPosition() const;
  void SetScreenPosition(Engyn::Vector2 position);
  Engyn::Vector2 ScreenSizeFactor() const;
  void SetScreenSizeFactor(Engyn::Vector2 factor);

  // The handles of the show and hide routines last started (tests and stacks read them).
  const Engyn::Routine& ShowRoutineHandle() const { return _showCoroutine; }
  const Engyn::Routine& HideRoutineHandle() const { return _hideCoroutine; }
  bool Loaded() const { return _loaded; }

  // Hooks, in the order subclasses override them (most call the base).
  virtual void OnAwake();
  virtual void OnStart();
  virtual void OnDestroyed() {}
  virtual void OnLoad() {}
  virtual void OnAppearing();
  virtual Engyn::Routine Appear();
  virtual void OnAppeared();
  virtual void OnDisappearing();
  virtual Engyn::Routine Disappear();
  virtual void Reset();
  virtual void Disable();
  virtual void OnDisappeared();
  // A hook with the arguments of a stack's ActionEvent; nothing calls it by default.
  virtual void OnStackActionEvent(UIViewController& /*ctrl*/, UIStackActionType /*action*/, int /*count*/) {}
  virtual bool OnBeforeClose();
  virtual void Close() { Hide(); }

 protected:
  void Awake() override;
  void Start() override;
  // Calls OnDestroyed only after a destroy through the factory cleared the loaded flag.
  void OnDestroy() override;

 private:
  Engyn::Routine ShowRoutine();
  Engyn::Routine HideRoutine();
  // Starts a routine on this component with a handle that can tell when it has ended.
  Engyn::Routine StartTracked(Engyn::Routine routine);
  static bool HasEnded(const Engyn::Routine& routine);
  static Engyn::Routine WaitForEnd(Engyn::Routine routine);
  Engyn::Ref<Engyn::CanvasGroup> GetCanvasGroup();

  bool _loaded = false;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroup;
  Engyn::Routine _showCoroutine;
  Engyn::Routine _hideCoroutine;
  Engyn::Ref<UILayersController> _layersController;
  std::shared_ptr<UIViewControllerFactory> _uiViewControllerFactory;
  ViewState _state = ViewState::Initial;
};
std::span<const Engyn::EnumName> EngynEnumNames(UIViewController::ViewState*);

}  // namespace Lanternfold::GUIControl
