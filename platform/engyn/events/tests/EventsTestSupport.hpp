/*
 * Gives the event tests a shared type registration and a receiver whose calls can be compared as
 * one string. Recorder appends each event it gets to a static journal, and Joined turns that
 * journal into text such as "One.select One.deselect". Since the journal outlives a test, it has
 * to be cleared before each sequence that is checked.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace EventsTests {

using namespace Engyn;

inline void RegisterTypes() {
  // Both statics are initialised once per process, the registry first because the second
  // initialiser fills it. Later calls do nothing, so each fixture may call this.
  static TypeRegistry registry;
  static bool done = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)done;
}

// Writes what it receives into a shared journal as "<object>.<event>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
  ENGYN_TYPE(Recorder, (Behaviour))
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
  }
  std::string tag;  // written instead of the object's name when set
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnSelect(BaseEventData&) override { Note("select"); }
  void OnDeselect(BaseEventData&) override { Note("deselect"); }

 private:
  void Note(const char* what) { Journal().push_back((tag.empty() ? Name() : tag) + "." + what); }
};

inline std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

}  // namespace EventsTests
