#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PlayerGameTypeReminderModel;

// One game type's reminder in the map's popup queue: not ready while any reminder's cooldown runs,
// done once its popup was closed.
class GameTypeReminderPopupInserter : public PopupInserter {
 public:
  GameTypeReminderPopupInserter(Engyn::Ref<GameTypeReminderPopupController> popup, std::function<void()> onGo,
                                std::function<void()> onDisplay, std::string titleKey,
                                std::string descriptionKey, Engyn::Ref<Engyn::Sprite> iconSprite,
                                std::string trophyIconName,
                                Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack,
                                std::shared_ptr<PlayerGameTypeReminderModel> reminders);

  const std::string& TitleKey() const { return _titleKey; }

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return *_closed; }
  bool IsNotReady() override;

 private:
  Engyn::Ref<GameTypeReminderPopupController> _popup;
  std::function<void()> _onGo;
  std::function<void()> _onDisplay;
  std::string _titleKey;
  std::string _descriptionKey;
  Engyn::Ref<Engyn::Sprite> _iconSprite;
  std::string _trophyIconName;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<PlayerGameTypeReminderModel> _reminders;
  // The popup's close action may come after the queue dropped this inserter.
  std::shared_ptr<bool> _closed = std::make_shared<bool>(false);
};
