#pragma once
#include <cstdint>
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/scene/Ref.hpp"

class EventRewardTrophyPopupController;
class LevelEventModel;
class PlayerEventLevelsModel;

// The trophy popup in a level event's map queue: ready once every level of the event is won, done
// once the record is rewarded (so a record written off by a newer event never shows it).
class EventRewardTrophyPopupInserter : public PopupInserter {
 public:
  // `levelCount` is the number of the event's levels, known to whoever built its map; an event
  // without levels is never ready. Without a template the shipped one is used.
  EventRewardTrophyPopupInserter(Engyn::Ref<EventRewardTrophyPopupController> popupTemplate,
                                 std::shared_ptr<LevelEventModel> levelEvent,
                                 std::shared_ptr<PlayerEventLevelsModel> record, int32_t levelCount);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override;
  bool IsNotReady() override;

 private:
  Engyn::Ref<EventRewardTrophyPopupController> _popupTemplate;
  std::shared_ptr<LevelEventModel> _levelEvent;
  std::shared_ptr<PlayerEventLevelsModel> _record;
  int32_t _levelCount = 0;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  // Set when nothing could be shown, so the queue goes on.
  bool _gaveUp = false;
};
