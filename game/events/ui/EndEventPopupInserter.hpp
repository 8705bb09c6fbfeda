#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/PopupInserter.hpp"

class EventModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The end of a level event on its map: once the event has finished, a popup saying so, whose
// close takes the player off the event's map.
class EndEventPopupInserter : public Engyn::Object, public PopupInserter {
 public:
  static constexpr const char* kTitle = "event_finished_title";
  static constexpr const char* kDescription = "event_finished_description";
  static constexpr const char* kOkButton = "tid_ok_button";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EndEventPopupInserter>& d);

  EndEventPopupInserter(Engyn::Ref<ConfirmationPopupController> popupTemplate,
                        std::shared_ptr<EventModel> event);

  // Removes the screens from the top down, but `keep`, until it has removed a map screen; nothing
  // when no map screen is stacked, so the stack is never emptied.
  static void PopEventMap(Lanternfold::GUIControl::UIStackController& stack, const UIViewController* keep);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }
  bool IsNotReady() override;

 private:
  Engyn::Ref<ConfirmationPopupController> _popupTemplate;
  std::shared_ptr<EventModel> _event;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  bool _done = false;
};
