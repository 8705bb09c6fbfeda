/*
 * Routes the UI events of one object to actions held as data. Each handler override passes its own
 * EventTriggerType and the record to the private Execute, which invokes the matching entries. As
 * the component implements all seventeen interfaces, the executor counts it, while active and
 * enabled, as a receiver of each kind even when entries is empty, so an event travelling up a
 * hierarchy stops at its object.
 */
#pragma once
#include <vector>

#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

// Takes every pointer, drag, scroll, selection, move, submit and cancel event that reaches its
// object and calls the actions of each entry of that event's type, in list order.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  ENGYN_TYPE(EventTrigger, (Behaviour))
 public:
  struct Entry {
    EventTriggerType type = EventTriggerType::PointerClick;
    PersistentEvent<BaseEventData&> action;

    // Needed by name, since the copy constructor below suppresses the implicit default one.
    Entry() = default;
    // A copy (a clone of the object) takes the stored calls, not the runtime listeners.
    Entry(const Entry& o) : type(o.type) { action.SetPersistentCalls(o.action.PersistentCalls()); }
    // Follows the copy constructor's rule: the source's runtime listeners are not taken over.
    Entry& operator=(const Entry& o) {
      type = o.type;
      action.SetPersistentCalls(o.action.PersistentCalls());
      return *this;
    }
    // The copy members suppress the implicit moves. Without these two, moving an entry would fall
    // back to copying and leave its runtime listeners behind.
    Entry(Entry&&) = default;
    Entry& operator=(Entry&&) = default;
    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("action", action);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("entries", entries);
  }

  // A type may occur more than once: with a click entry, a drop entry and another click entry, a
  // click runs the first and the third.
  std::vector<Entry> entries;

  // The record reaches the actions as BaseEventData&, so an action that needs pointer or axis
  // details has to cast it down.
  void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Execute(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }
  void OnUpdateSelected(BaseEventData& e) override { Execute(EventTriggerType::UpdateSelected, e); }
  void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
  void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }
  void OnMove(AxisEventData& e) override;
  void OnSubmit(BaseEventData& e) override { Execute(EventTriggerType::Submit, e); }
  void OnCancel(BaseEventData& e) override { Execute(EventTriggerType::Cancel, e); }

 private:
  // Reached through the overrides above, each of which pairs its type with the record of that
  // kind; entries of other types are passed over.
  void Execute(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace Engyn
