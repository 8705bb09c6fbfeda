#include "game/board-screens/ui/ReplayLevelPopup.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void ReplayLevelPopup::InitReplayBomb(std::function<void()> no, std::function<void()> yes,
                                      std::shared_ptr<HintManager> hintManager,
                                      std::shared_ptr<TimedHintManager> timedHintManager,
                                      BaseBoardController* baseBoard) {
  Init(Bomb, std::move(no), std::move(yes), std::move(hintManager), std::move(timedHintManager), baseBoard);
}

void ReplayLevelPopup::InitReplayTime(std::function<void()> no, std::function<void()> yes,
                                      std::shared_ptr<HintManager> hintManager,
                                      std::shared_ptr<TimedHintManager> timedHintManager,
                                      BaseBoardController* baseBoard) {
  Init(Time, std::move(no), std::move(yes), std::move(hintManager), std::move(timedHintManager), baseBoard);
}

void ReplayLevelPopup::Init(const ReplayKind& kind, std::function<void()> no, std::function<void()> yes,
                            std::shared_ptr<HintManager> hintManager,
                            std::shared_ptr<TimedHintManager> timedHintManager,
                            BaseBoardController* baseBoard) {
  _noPressed = std::move(no);
  _yesPressed = std::move(yes);
  _hintManager = std::move(hintManager);
  _timedHintManager = std::move(timedHintManager);
  _baseBoard = baseBoard;
  _titleKey = kind.TitleKey;
  _trackingRepeatSubcategory = kind.TrackingSubcategory;
  GetSceneObject().SetActive(true);
}
