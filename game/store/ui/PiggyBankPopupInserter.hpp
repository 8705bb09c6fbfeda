#pragma once
#include <cstdint>
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PiggyBankPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// The map's automatic piggy-bank popup: decided once, when the map makes it, at most once per
// cooldown and only after enough game loads of the day, with the feature on, a bank that may be
// emptied and a window running.
class PiggyBankPopupInserter : public PopupInserter {
 public:
  enum class DisplayState : int32_t { Disabled = 0, MustShow = 1, Showing = 2, Done = 3 };

  explicit PiggyBankPopupInserter(Engyn::Ref<PiggyBankPopupController> piggyBankPopupPrefab);

  DisplayState GetDisplayState() const { return _displayState; }
  void OnPopupClose();

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsProcessing() override { return _displayState == DisplayState::Showing; }
  bool IsDone() override { return _displayState == DisplayState::Done; }
  bool IsNotReady() override { return _displayState != DisplayState::MustShow; }

 private:
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  Engyn::Ref<PiggyBankPopupController> _piggyBankPopupPrefab;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  DisplayState _displayState = DisplayState::Disabled;
};
