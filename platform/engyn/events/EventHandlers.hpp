/*
 * Declares one abstract interface per UI event kind, each with a single callback, and an enum that
 * numbers the same kinds. A component derives from the interfaces it wants; the executor casts it
 * to an interface and calls the callback with the record type the signature names. Pointer, drag,
 * drop and scroll kinds take PointerEventData, move takes AxisEventData, and the selection, submit
 * and cancel kinds take the base record.
 */
#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"

namespace Engyn {

// Declared only, as the callbacks take references; an implementer that reads a record needs
// EventData.hpp.
class BaseEventData;
class PointerEventData;
class AxisEventData;

// The event kinds a component may take, one interface each. Interfaces do not derive from the
// object root; the executor finds them on components with dynamic_cast.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Virtual inheritance leaves one IEventSystemHandler in a component that takes several kinds;
// without it, converting such a component to that base would be ambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

// The numbers do not follow the order of the interfaces: Drag is 5, while BeginDrag is 13.
// EngynEnumNames repeats each number beside its name, so a new or renumbered kind must be changed
// in both.
enum class EventTriggerType : uint8_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};
// The argument carries no value; its type selects the overload for this enum.
std::span<const EnumName> EngynEnumNames(EventTriggerType*);

}  // namespace Engyn
