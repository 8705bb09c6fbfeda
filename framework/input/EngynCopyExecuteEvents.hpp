#pragma once
#include <vector>

#include "framework/input/IEndScrollHandler.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventExecutor.hpp"

namespace Lanternfold::EventSystems {

// The framework's executor: the engine's delivery, with the end-of-scroll kind and the
// restriction check, so an object whose first IRestrictEventHandler refuses a kind counts as
// having no receivers of it.
class EngynCopyExecuteEvents {
 public:
  template <class T>
  using EventFunction = Engyn::EventFunction<T>;
  using Ex = Engyn::EventExecutor;

  // The engine executor with the restriction hook set; the input modules deliver through it.
  static const Engyn::EventExecutor& Executor();

  // The event functions, one per handler kind.
  static EventFunction<Engyn::IPointerEnterHandler> pointerEnterHandler() { return &Ex::pointerEnterHandler; }
  static EventFunction<Engyn::IPointerExitHandler> pointerExitHandler() { return &Ex::pointerExitHandler; }
  static EventFunction<Engyn::IPointerDownHandler> pointerDownHandler() { return &Ex::pointerDownHandler; }
  static EventFunction<Engyn::IPointerUpHandler> pointerUpHandler() { return &Ex::pointerUpHandler; }
  static EventFunction<Engyn::IPointerClickHandler> pointerClickHandler() { return &Ex::pointerClickHandler; }
  static EventFunction<Engyn::IInitializePotentialDragHandler> initializePotentialDrag() {
    return &Ex::initializePotentialDrag;
  }
  static EventFunction<Engyn::IBeginDragHandler> beginDragHandler() { return &Ex::beginDragHandler; }
  static EventFunction<Engyn::IDragHandler> dragHandler() { return &Ex::dragHandler; }
  static EventFunction<Engyn::IEndDragHandler> endDragHandler() { return &Ex::endDragHandler; }
  static EventFunction<Engyn::IDropHandler> dropHandler() { return &Ex::dropHandler; }
  static EventFunction<Engyn::IScrollHandler> scrollHandler() { return &Ex::scrollHandler; }
  static EventFunction<IEndScrollHandler> endScrollHandler() { return &EndScroll; }
  static EventFunction<Engyn::IUpdateSelectedHandler> updateSelectedHandler() {
    return &Ex::updateSelectedHandler;
  }
  static EventFunction<Engyn::ISelectHandler> selectHandler() { return &Ex::selectHandler; }
  static EventFunction<Engyn::IDeselectHandler> deselectHandler() { return &Ex::deselectHandler; }
  static EventFunction<Engyn::IMoveHandler> moveHandler() { return &Ex::moveHandler; }
  static EventFunction<Engyn::ISubmitHandler> submitHandler() { return &Ex::submitHandler; }
  static EventFunction<Engyn::ICancelHandler> cancelHandler() { return &Ex::cancelHandler; }

  template <class T>
  static bool Execute(Engyn::SceneObject* target, Engyn::BaseEventData& eventData, EventFunction<T> functor) {
    return Executor().Execute<T>(target, eventData, functor);
  }
  template <class T>
  static bool Execute(const Engyn::Ref<Engyn::SceneObject>& target, Engyn::BaseEventData& eventData,
                      EventFunction<T> functor) {
    return Executor().Execute<T>(target, eventData, functor);
  }
  template <class T>
  static Engyn::Ref<Engyn::SceneObject> ExecuteHierarchy(const Engyn::Ref<Engyn::SceneObject>& root,
                                                         Engyn::BaseEventData& eventData,
                                                         EventFunction<T> callbackFunction) {
    return Executor().ExecuteHierarchy<T>(root, eventData, callbackFunction);
  }
  template <class T>
  static Engyn::Ref<Engyn::SceneObject> GetEventHandler(const Engyn::Ref<Engyn::SceneObject>& root) {
    return Executor().GetEventHandler<T>(root);
  }
  template <class T>
  static bool CanHandleEvent(const Engyn::SceneObject* go) {
    return Executor().CanHandleEvent<T>(go);
  }
  template <class T>
  static void GetEventList(const Engyn::SceneObject* go, std::vector<Engyn::Ref<T>>* results) {
    if (!results) throw Engyn::ArgumentNullError("Results array is null (parameter: results)");
    Executor().GetEventList<T>(go, *results);
  }
  template <class T>
  static bool IsEventRestricted(const Engyn::SceneObject& go) {
    return Restricts(go, Engyn::TypeOf<T>());
  }
  template <class T>
  static bool ShouldSendToComponent(const Engyn::Component& component) {
    if (!dynamic_cast<const T*>(&component)) return false;
    auto* b = dynamic_cast<const Engyn::Behaviour*>(&component);
    return !b || b->IsActiveAndEnabled();
  }
  static void GetEventChain(Engyn::SceneObject* root,
                            std::vector<Engyn::Ref<Engyn::SceneObject>>& eventChain) {
    Ex::GetEventChain(root, eventChain);
  }
  template <class D>
  static D& ValidateEventData(Engyn::BaseEventData& data) {
    return Engyn::detail::ValidateEventData<D>(data);
  }

 private:
  static bool Restricts(const Engyn::SceneObject& object, const Engyn::TypeInfo& handlerKind);
  static void EndScroll(IEndScrollHandler& handler, Engyn::BaseEventData& eventData);
};

}  // namespace Lanternfold::EventSystems
