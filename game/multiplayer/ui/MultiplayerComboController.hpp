#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/board/WordRules.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;

// The duel's own word counter on the board screen: every new board word the player traces adds
// one and shows the combo message of the new count. The other side's words and invalid words
// neither count nor break it; only the level's end resets it. Off outside duels.
class MultiplayerComboController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerComboController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_comboMessagesController", _comboMessagesController);
  }

  // Weakly: the screen owns the board, and the board's configuration holds this counter.
  void SetBaseBoardController(std::weak_ptr<::BaseBoardController> board) { _board = std::move(board); }
  std::shared_ptr<::BaseBoardController> BaseBoardController() const { return _board.lock(); }
  bool Enabled() const { return _enabled; }
  // On: shown, and following the board once started. Off: no longer following it.
  void SetEnabled(bool enabled);

  void ValidWords(int32_t wordsCount);
  void OnWordValidated(WordValidationResult result, bool userWritten, const std::string& word);
  void ResetCombo() { _comboCount = 0; }
  int32_t ComboCount() const { return _comboCount; }
  const Engyn::Ref<ComboMessagesController>& MessageTemplate() const { return _comboMessagesController; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();

  int32_t _comboCount = 0;
  Engyn::Ref<ComboMessagesController> _comboMessagesController;
  std::weak_ptr<::BaseBoardController> _board;
  bool _enabled = false;
  bool _started = false;
  Engyn::Subscription _wordValidated;
  Engyn::Subscription _levelSuccess;
  Engyn::Subscription _levelFailed;
};
