/*
 * Shows one reminder through the popup queue. StartImpl reports the display, pushes a copy of the
 * popup and fills it; the close action then sets the shared flag that IsDone reads, while
 * IsNotReady holds the reminder back during a cooldown.
 */
#include "game/map/ui/GameTypeReminderPopupInserter.hpp"

#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

GameTypeReminderPopupInserter::GameTypeReminderPopupInserter(
    Engyn::Ref<GameTypeReminderPopupController> popup, std::function<void()> onGo,
    std::function<void()> onDisplay, std::string titleKey, std::string descriptionKey,
    Engyn::Ref<Engyn::Sprite> iconSprite, std::string trophyIconName,
    Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack,
    std::shared_ptr<PlayerGameTypeReminderModel> reminders)
    : _popup(std::move(popup)),
      _onGo(std::move(onGo)),
      _onDisplay(std::move(onDisplay)),
      _titleKey(std::move(titleKey)),
      _descriptionKey(std::move(descriptionKey)),
      _iconSprite(std::move(iconSprite)),
      _trophyIconName(std::move(trophyIconName)),
      _stack(std::move(stack)),
      _reminders(std::move(reminders)) {}

// Without a reminder model there is no cooldown to wait for.
bool GameTypeReminderPopupInserter::IsNotReady() {
  return _reminders && _reminders->InCooldown();
}

Engyn::Ref<PopupInserter::UIViewController> GameTypeReminderPopupInserter::StartImpl() {
  // Runs before the check below, so a reminder with no stack or no popup is reported as displayed
  // as well.
  if (_onDisplay) _onDisplay();
  if (!_stack || !_popup) {
    // Nothing to show it on: the reminder counts as seen.
    *_closed = true;
    return {};
  }
  // The close action holds the flag weakly, so it does nothing once the inserter that owns the
  // flag is gone.
  std::weak_ptr<bool> closed = _closed;
  auto pushed = UIStackControllerExtension::InstantiateAndPushView<GameTypeReminderPopupController>(
      *_stack, _popup, [this, closed](GameTypeReminderPopupController& popup) {
        popup.Init(
            _titleKey, _descriptionKey, _iconSprite, _trophyIconName,
            [closed] {
              if (auto flag = closed.lock()) *flag = true;
            },
            _onGo);
      });
  return pushed;
}
