#pragma once
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

template <class T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

namespace detail {
// Emptied lists kept for reuse: deliveries nest (a handler may send events itself), so each
// walk takes its own list and gives it back.
template <class E>
class ListPool {
 public:
  explicit ListPool(Engine&) {}
  std::vector<E> Take() {
    if (_free.empty()) return {};
    std::vector<E> v = std::move(_free.back());
    _free.pop_back();
    return v;
  }
  void Give(std::vector<E>&& v) {
    v.clear();
    _free.push_back(std::move(v));
  }

 private:
  std::vector<std::vector<E>> _free;
};

template <class E>
class PooledList {
 public:
  PooledList() : _pool(Engine::Current().Module<ListPool<E>>()), _list(_pool.Take()) {}
  ~PooledList() { _pool.Give(std::move(_list)); }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
  std::vector<E>& operator*() { return _list; }
  std::vector<E>* operator->() { return &_list; }

 private:
  ListPool<E>& _pool;
  std::vector<E> _list;
};

// The record as the kind of event expects it.
template <class D>
D& ValidateEventData(BaseEventData& data) {
  if (auto* d = dynamic_cast<D*>(&data)) return *d;
  throw ArgumentError("Invalid type: " + TypeOf(typeid(data)).FullName() + " passed to event expecting " +
                      TypeOf<D>().FullName());
}
}  // namespace detail

// Delivers one UI event to the receivers on one object, or to the nearest object up a
// hierarchy that has receivers. Receivers of kind T on an object that is active in the
// hierarchy are its components that implement T and, for Behaviours, are active and enabled,
// in component order. A handler's exception is logged and delivery goes on.
//
// Whether an object may take input now is decided here, once, before any handler runs: its
// receivers are those of an object active in the hierarchy that does not withhold the kind, and
// for the kinds that act, a receiver that is an IInputGate refusing input is left out (it still
// counts as a receiver, so the event does not travel on to a parent).
//
// The plain executor delivers every kind everywhere; an executor made with a restriction lets
// an object withhold kinds from itself (its receivers then count as none). The kinds are the
// template argument, so any handler interface works, with its own event function.
class EventExecutor {
 public:
  using Restriction = bool (*)(const SceneObject& object, const TypeInfo& handlerKind);

  constexpr explicit EventExecutor(Restriction restriction = nullptr) : _restriction(restriction) {}
  static const EventExecutor& Plain();

  // The event functions of the seventeen kinds.
  static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) {
    h.OnPointerEnter(detail::ValidateEventData<PointerEventData>(d));
  }
  static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d) {
    h.OnPointerExit(detail::ValidateEventData<PointerEventData>(d));
  }
  static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d) {
    h.OnPointerDown(detail::ValidateEventData<PointerEventData>(d));
  }
  static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d) {
    h.OnPointerUp(detail::ValidateEventData<PointerEventData>(d));
  }
  static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d) {
    h.OnPointerClick(detail::ValidateEventData<PointerEventData>(d));
  }
  static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
    h.OnInitializePotentialDrag(detail::ValidateEventData<PointerEventData>(d));
  }
  static void beginDragHandler(IBeginDragHandler& h, BaseEventData& d) {
    h.OnBeginDrag(detail::ValidateEventData<PointerEventData>(d));
  }
  static void dragHandler(IDragHandler& h, BaseEventData& d) {
    h.OnDrag(detail::ValidateEventData<PointerEventData>(d));
  }
  static void endDragHandler(IEndDragHandler& h, BaseEventData& d) {
    h.OnEndDrag(detail::ValidateEventData<PointerEventData>(d));
  }
  static void dropHandler(IDropHandler& h, BaseEventData& d) {
    h.OnDrop(detail::ValidateEventData<PointerEventData>(d));
  }
  static void scrollHandler(IScrollHandler& h, BaseEventData& d) {
    h.OnScroll(detail::ValidateEventData<PointerEventData>(d));
  }
  static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
  static void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
  static void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
  static void moveHandler(IMoveHandler& h, BaseEventData& d) {
    h.OnMove(detail::ValidateEventData<AxisEventData>(d));
  }
  static void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
  static void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

  // The kinds an IInputGate may refuse: the ones that make a control do something.
  template <class T>
  static constexpr bool IsActingKind() {
    return std::is_same_v<T, IPointerDownHandler> || std::is_same_v<T, IPointerClickHandler> ||
           std::is_same_v<T, IInitializePotentialDragHandler> || std::is_same_v<T, IBeginDragHandler> ||
           std::is_same_v<T, IDragHandler> || std::is_same_v<T, IScrollHandler> ||
           std::is_same_v<T, ISubmitHandler>;
  }

  template <class T>
  bool IsEventRestricted(const SceneObject& object) const {
    return _restriction && _restriction(object, TypeOf<T>());
  }

  // Appends the receivers of `object`; none for a missing, destroyed or inactive object.
  template <class T>
  void GetEventList(const SceneObject* object, std::vector<Ref<T>>& results) const {
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy() || IsEventRestricted<T>(*object))
      return;
    for (const auto& c : object->Components()) {
      T* t = dynamic_cast<T*>(c.get());
      if (!t) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
      results.push_back(Ref<T>::Aliasing(c, t));
    }
  }

  template <class T>
  bool CanHandleEvent(const SceneObject* object) const {
    detail::PooledList<Ref<T>> list;
    GetEventList<T>(object, *list);
    return !list->empty();
  }

  // Calls `function` on each receiver of `target`; true when it had at least one. The
  // receivers are taken first: one destroyed by an earlier handler is skipped.
  template <class T>
  bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<T> function) const {
    detail::PooledList<Ref<T>> list;
    GetEventList<T>(target, *list);
    const bool any = !list->empty();
    if constexpr (IsActingKind<T>()) {
      std::erase_if(*list, [](const Ref<T>& receiver) {
        auto* gate = dynamic_cast<const IInputGate*>(receiver.Get());
        return gate && !gate->AcceptsInput();
      });
    }
    for (size_t i = 0; i < list->size(); ++i) {
      Ref<T> receiver = (*list)[i];
      if (!receiver) continue;
      try {
        function(*receiver.Get(), eventData);
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
    return any;
  }
  template <class T>
  bool Execute(const Ref<SceneObject>& target, BaseEventData& eventData, EventFunction<T> function) const {
    return target ? Execute<T>(target.Get(), eventData, function) : false;
  }

  // Delivers to the first object, from `root` upwards, that has receivers, and returns it.
  template <class T>
  Ref<SceneObject> ExecuteHierarchy(SceneObject* root, BaseEventData& eventData,
                                    EventFunction<T> function) const {
    detail::PooledList<Ref<SceneObject>> chain;
    GetEventChain(root, *chain);
    for (const Ref<SceneObject>& link : *chain)
      if (link && Execute<T>(link.Get(), eventData, function)) return link;
    return {};
  }
  template <class T>
  Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& root, BaseEventData& eventData,
                                    EventFunction<T> function) const {
    return root ? ExecuteHierarchy<T>(root.Get(), eventData, function) : Ref<SceneObject>();
  }

  // The first object, from `root` upwards, that would take the kind.
  template <class T>
  Ref<SceneObject> GetEventHandler(SceneObject* root) const {
    if (!root || root->IsDestroyed()) return {};
    for (Transform* t = &root->GetTransform(); t; t = t->Parent())
      if (CanHandleEvent<T>(&t->GetSceneObject())) return Ref<SceneObject>(&t->GetSceneObject());
    return {};
  }
  template <class T>
  Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& root) const {
    return root ? GetEventHandler<T>(root.Get()) : Ref<SceneObject>();
  }

  // `root` and each of its parents up to the top; empty for none.
  static void GetEventChain(SceneObject* root, std::vector<Ref<SceneObject>>& chain);

 private:
  Restriction _restriction;
};

}  // namespace Engyn
