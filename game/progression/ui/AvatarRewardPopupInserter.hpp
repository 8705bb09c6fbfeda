#pragma once
#include <cstdint>
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AvatarRewardController;
class AvatarRewardPopupController;

// The avatar the level just won unlocks, in the map's queue: wanted only after a first win that
// unlocks one; done once its popup is left.
class AvatarRewardPopupInserter : public PopupInserter {
 public:
  // Without a template the shipped one is used.
  AvatarRewardPopupInserter(int32_t level, bool firstTime,
                            Engyn::Ref<AvatarRewardPopupController> popupTemplate = {});
  int32_t Level() const { return _levelCompleted; }
  bool MustShow() const { return _mustShow; }

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }
  bool IsNotReady() override { return !_mustShow || _done; }

 private:
  std::shared_ptr<AvatarRewardController> _avatarRewardController;
  Engyn::Ref<AvatarRewardPopupController> _avatarRewardPopupPrefab;
  int32_t _levelCompleted;
  bool _mustShow = false;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  bool _done = false;
  Engyn::Subscription _closed;
};
