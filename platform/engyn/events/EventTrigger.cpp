/*
 * Finds the entries of an event's type and invokes their actions with the record, and supplies the
 * names of the enum's values.
 */
#include "platform/engyn/events/EventTrigger.hpp"

namespace Engyn {

std::span<const EnumName> EngynEnumNames(EventTriggerType*) {
  // Static, because the returned span only points at the table. Each number must equal the
  // EventTriggerType value of that name.
  static const EnumName names[] = {
      {"PointerEnter", 0},
      {"PointerExit", 1},
      {"PointerDown", 2},
      {"PointerUp", 3},
      {"PointerClick", 4},
      {"Drag", 5},
      {"Drop", 6},
      {"Scroll", 7},
      {"UpdateSelected", 8},
      {"Select", 9},
      {"Deselect", 10},
      {"Move", 11},
      {"InitializePotentialDrag", 12},
      {"BeginDrag", 13},
      {"EndDrag", 14},
      {"Submit", 15},
      {"Cancel", 16},
  };
  return names;
}

void EventTrigger::OnMove(AxisEventData& e) {
  Execute(EventTriggerType::Move, e);
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
  // Over a snapshot of the indices: an action may change the list.
  const size_t count = entries.size();
  for (size_t i = 0; i < count && i < entries.size(); ++i)
    if (entries[i].type == type) entries[i].action.Invoke(eventData);
}

}  // namespace Engyn
