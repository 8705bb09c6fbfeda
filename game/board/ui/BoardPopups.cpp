/*
 * Opens and closes what appears over the board: popups made from the prefabs in the board's
 * settings, messages, the dictionary and the label's animation. Each request goes through the
 * board controller for its settings, stack or player, and is dropped quietly when one it needs is
 * absent. The daily-goal popups run as a routine that shows one popup, waits until its object is
 * gone, then goes on to the next. The end-level popup comes from the mode's handlers, so these
 * must be set before a level can end with one.
 */
#include "game/board/ui/BoardPopups.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Yields once per step for as long as the object exists. The reference is taken by value because
// the routine's frame outlives the call that made it; an empty reference ends the wait at the
// first step.
Engyn::Routine WaitUntilGone(Engyn::Ref<Engyn::SceneObject> object) {
  while (object) co_yield nullptr;
}

}  // namespace

// Does nothing until SetModeScreenHandlers has supplied the mode's bundle, or once that bundle is
// gone.
void BoardPopups::ShowEndLevelPopup(BoardResult result) {
  if (const auto& handlers = _modeScreenHandlers)
    handlers->EndLevelPopupView().ShowPopup(_board, _board.Config(), result);
}
// Both callbacks are moved into the popup. If the settings or the popup are absent neither one is
// called, so a caller must not count on an answer.
void BoardPopups::ShowReplayTimePopup(std::function<void()> noPressed, std::function<void()> yesPressed) {
  if (_board.Config() && _board.Config()->ReplayLevelPopup)
    _board.Config()->ReplayLevelPopup->InitReplayTime(std::move(noPressed), std::move(yesPressed),
                                                      _board.Hints.Manager(), _board.Hints.TimedHints(),
                                                      &_board);
}
void BoardPopups::ShowReplayBombPopup(std::function<void()> noPressed, std::function<void()> yesPressed) {
  if (_board.Config() && _board.Config()->ReplayLevelPopup)
    _board.Config()->ReplayLevelPopup->InitReplayBomb(std::move(noPressed), std::move(yesPressed),
                                                      _board.Hints.Manager(), _board.Hints.TimedHints(),
                                                      &_board);
}
// The key goes through Tid before it reaches the message system, so callers pass a text key and
// not the text to show; the parameters travel beside it.
void BoardPopups::ShowMessage(const std::string& messageKey, const std::vector<std::string>& parameters,
                              const Engyn::Color& backgroundColor, float appearTime) {
  if (_board.Config() && _board.Config()->MessageSystemController)
    _board.Config()->MessageSystemController->Animate(Tid(messageKey), parameters, backgroundColor,
                                                      appearTime);
}
void BoardPopups::ShowMessage(const std::string& messageKey, const Engyn::Color& backgroundColor,
                              float appearTime) {
  ShowMessage(messageKey, {}, backgroundColor, appearTime);
}
// The prefab's copy must carry a DictionaryViewController to go on the stack. The popup is pushed
// first and given its words afterwards.
void BoardPopups::OpenDictionary(std::vector<std::string> words, DictionaryRequestSource source) {
  if (!_board.StackController() || !_board.Config() || !_board.Config()->DictionaryViewControllerPrefab)
    return;
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(_board.Config()->DictionaryViewControllerPrefab);
  auto popup = copy ? copy->GetComponent<DictionaryViewController>() : Engyn::Ref<DictionaryViewController>();
  if (!popup) return;
  _board.StackController()->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup));
  popup->Init(std::move(words), source);
}
// Works on a copy, so the model's list of found words stays as it is. Duplicates are kept: 3 words
// found and 2 bonus words give 5 entries, the bonus words last.
void BoardPopups::OnDictionaryUISelected() {
  std::vector<std::string> words = _board.Model().WordsFound();
  words.insert(words.end(), _board.Model().BonusWordsList().begin(), _board.Model().BonusWordsList().end());
  OpenDictionary(std::move(words), DictionaryRequestSource::UI_LEVEL);
}
// With the board at the bottom and popups A and B over it, B is popped, then A, and the loop stops
// at the board. A stack that doesn't hold the board is left untouched, since popping in search of
// it would empty the stack.
void BoardPopups::ClosePopups() {
  if (!_board.StackController()) return;
  const Engyn::SceneObject* boardScreen = BoardScreenObject();
  auto holdsBoard = [&] {
    for (const auto& node : _board.StackController()->Stack())
      if (node && node->Object().Get() == boardScreen) return true;
    return false;
  };
  // Without the board on the stack there is nothing to close down to.
  if (!boardScreen || !holdsBoard()) return;
  while (_board.StackController()->Count() > 0 &&
         _board.StackController()->Top()->Object().Get() != boardScreen) {
    // A pop that doesn't lower the count would make this loop spin forever. If the count is 3
    // before and still 3 after, the loop gives up and leaves the rest on the stack.
    const int before = _board.StackController()->Count();
    _board.StackController()->PopImmediate();
    if (_board.StackController()->Count() >= before) break;
  }
}
// The level label's clip, forward from its start or backward from its end.
static void PlayLabel(const Engyn::Ref<Engyn::LegacyAnimation>& animation, bool forward) {
  // Play comes first, then the state's time and speed are set. Without a clip there is no name to
  // look the state up by, so nothing is played.
  if (!animation || !animation->Clip() || !animation->Play()) return;
  if (Engyn::AnimationState* state = animation->GetState(animation->Clip()->Name())) {
    // Backward play has to begin at the end: a clip of 0.5 seconds starts at 0.5 with speed -1 and
    // runs down to 0. Forward play sets both values again, which undoes an earlier backward run.
    state->time = forward ? 0.f : state->length();
    state->speed = forward ? 1.f : -1.f;
  }
}
void BoardPopups::LabelAppear() {
  PlayLabel(_board.Layout.BottomLabelAnimation(), true);
}
void BoardPopups::LabelDisappear() {
  PlayLabel(_board.Layout.BottomLabelAnimation(), false);
}
// Gives a plain pointer meant for comparing with stack entries at once. It should not be kept, as
// it holds neither the screen nor its object.
const Engyn::SceneObject* BoardPopups::BoardScreenObject() const {
  const Engyn::Ref<::BoardSceneController> screen = _board.BoardScreen().Lock();
  return screen ? &screen->GetSceneObject() : nullptr;
}
// The inner routine keeps a raw board pointer across its waits, so it is only to be started here,
// tied to the board's life guard.
Engyn::Routine BoardPopups::IncreaseDailyGoalProgress() {
  return WhileAlive(_board.Life().Guard(), ShowDailyGoalPopups(&_board));
}

// The stack and the progress are taken once and kept in the routine's frame, so the steps after a
// wait work on the same ones.
Engyn::Routine BoardPopups::ShowDailyGoalPopups(BaseBoardController* self) {
  if (!self->StackController() || !self->Player()) co_return;
  auto stack = self->StackController();
  const auto progress = PlayerDailyGoalSection::Of(*self->Player()).DailyGoalProgress();
  const auto top = stack->Top();
  // A progress popup already on top is filled again instead of a second one being stacked over it.
  // A new one is pushed only when the board's own screen is on top; under some other popup this
  // stage is skipped and the reward check follows directly.
  if (stack->IsTop<DailyGoalProgressPopupController>()) {
    auto popup = Engyn::RefCast<DailyGoalProgressPopupController>(top->Controller);
    popup->Init(nullptr, progress, false);
    co_yield WaitUntilGone(top->Object());
  } else if (top && top->Object().Get() == self->Popups.BoardScreenObject() && self->Config()) {
    auto popup = DailyGoalProgressPopupController::Push(*stack, self->Config()->DailyGoalProgressPopupPrefab,
                                                        nullptr, progress, false);
    if (popup) co_yield WaitUntilGone(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  }
  // Reached only once the progress popup is gone, so the two never compete for the top of the
  // stack.
  if (progress && progress->LastSaveDailyGoalHasRewards() && self->Config()) {
    auto popup = DailyGoalPopupController::Push(*stack, self->Config()->DailyGoalPopupPrefab, progress,
                                                nullptr, ProgressState::COMPLETE, true);
    // Done before the wait, so it has already happened if the routine is stopped while the reward
    // popup is open.
    progress->ResetLastRewardResource();
    if (popup) co_yield WaitUntilGone(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  }
}

// The manager decides whether the unlock popup is due. Once it has been pushed, the player's flag
// is cleared and the goal is marked as viewed, so both records change only when the popup was
// asked for.
void BoardPopups::ShowDailyGoalUnlock() {
  const auto& player = _board.Player();
  const auto& stack = _board.StackController();
  const auto progress = player ? PlayerDailyGoalSection::Of(*player).DailyGoalProgress() : nullptr;
  const auto& manager = _board.Given().DailyGoals;
  if (player && manager && manager->ShouldShowUnlockPopup(*player) && stack && _board.Config()) {
    DailyGoalPopupController::Push(*stack, _board.Config()->DailyGoalPopupPrefab, progress, nullptr,
                                   ProgressState::UNLOCK, true);
    PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup = false;
    progress->OnViewedDailyGoal();
  }
}

// Kept as a guard and not owned; each level start replaces the one before.
void BoardPopups::SetModeScreenHandlers(::GameModeScreen& handlers) {
  _modeScreenHandlers = &handlers;
}
