#pragma once
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PopupPool;

// The game types' reminder popups, a child of the map made from its template. In its least form
// it queues nothing; the reminders come with the game types they remind of.
class GameTypeReminderPopupManager : public Engyn::Behaviour {
  ENGYN_TYPE(GameTypeReminderPopupManager, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  virtual void QueueAllPopups(PopupPool& pool) { (void)pool; }

  // The map's duel button, which the duel reminder points at.
  Engyn::Ref<::MultiplayerButtonController> MultiplayerButtonController;
};
