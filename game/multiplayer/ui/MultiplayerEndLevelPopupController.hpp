#pragma once
#include <memory>
#include <optional>

#include "framework/gui/UIViewController.hpp"
#include "game/multiplayer/MatchInfo.hpp"

// The duel's result popup, a template the board configuration carries for the duel's end-level
// handler.
class MultiplayerEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The duel whose result it shows.
  void Init(std::shared_ptr<MatchInfo> matchInfo) { _matchInfo = std::move(matchInfo); }
  const std::shared_ptr<MatchInfo>& Match() const { return _matchInfo; }

  // Takes a friend's rematch request and closes. Until duels are played the board keeps the
  // request only; nothing starts it.
  void AcceptRematch(const MatchInfo& matchInfo) {
    _acceptedRematch = matchInfo;
    Close();
  }
  const std::optional<MatchInfo>& AcceptedRematch() const { return _acceptedRematch; }

 private:
  std::optional<MatchInfo> _acceptedRematch;
  std::shared_ptr<MatchInfo> _matchInfo;
};
