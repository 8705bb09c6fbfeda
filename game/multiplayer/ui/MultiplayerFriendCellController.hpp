/*
 * Declares a cell that serves both kinds of row, with the state its click handlers and late
 * picture downloads depend on. SetData must run first: until then there is no friend, no delete
 * callback and no injected service, and clicks do nothing.
 */
#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/multiplayer/ui/MultiplayerFriendCellData.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class FriendlyMatchManager;
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// One row of the duel friends list: a friend with the duels won and lost against them, the
// challenge and delete buttons; or a group's title in the group's colours.
class MultiplayerFriendCellController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerFriendCellController, (Engyn::Behaviour))
 public:
  // Hands each field to the visitor under its name, after the base class's own fields.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_userPortrait", _userPortrait);
    v("_winsLabel", _winsLabel);
    v("_losesLabel", _losesLabel);
    v("_playButton", _playButton);
    v("_deleteButton", _deleteButton);
    v("_title", _title);
    v("_bckgTitle", _bckgTitle);
    v("_facebookFrameColor", _facebookFrameColor);
    v("_normalFrameColor", _normalFrameColor);
    v("_offlineBackgroundColor", _offlineBackgroundColor);
    v("_offlineTextColor", _offlineTextColor);
    v("_onlineBackgroundColor", _onlineBackgroundColor);
    v("_onlineTextColor", _onlineTextColor);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerFriendCellController>& d);

  // May be called repeatedly. It sets only the widgets of the row's own kind and does not hide
  // those of the other kind.
  void SetData(const MultiplayerFriendCellData& row);
  void OnClickPlay();
  void OnClickDelete();

  // True means a friend row, false a title row; it is also true before the first SetData.
  bool IsTitleEmpty() const { return _isTitleEmpty; }
  const Engyn::Ref<Engyn::TextLabel>& WinsLabel() const { return _winsLabel; }
  const Engyn::Ref<Engyn::TextLabel>& LosesLabel() const { return _losesLabel; }

 private:
  Engyn::Ref<MultiplayerPortraitController> _userPortrait;
  Engyn::Ref<Engyn::TextLabel> _winsLabel;
  Engyn::Ref<Engyn::TextLabel> _losesLabel;
  Engyn::Ref<Engyn::Button> _playButton;
  Engyn::Ref<Engyn::Button> _deleteButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _title;
  Engyn::Ref<Engyn::Image> _bckgTitle;
  // The two frame colours apply to friend rows, chosen by whether the friend comes from Facebook.
  // The four below apply to title rows, chosen by the group's online flag.
  Engyn::Color _facebookFrameColor{0.31f, 0.62f, 1.f, 1.f};
  Engyn::Color _normalFrameColor{0.96f, 0.84f, 0.75f, 1.f};
  Engyn::Color _offlineBackgroundColor{1.f, 0.69f, 0.63f, 1.f};
  Engyn::Color _offlineTextColor{0.78f, 0.23f, 0.13f, 1.f};
  Engyn::Color _onlineBackgroundColor{0.67f, 0.87f, 0.93f, 1.f};
  Engyn::Color _onlineTextColor{0.21f, 0.56f, 0.68f, 1.f};
  // Shared with the row data and null on a title row. Its identity, not its content, tells a
  // finished download whether the cell still shows the same friend.
  std::shared_ptr<SocialData> _friendData;
  std::function<void(const SocialData&)> _onDelete;
  bool _isTitleEmpty = true;
  // Optional: without it the play button does nothing.
  std::shared_ptr<FriendlyMatchManager> _friendlyMatchManager;
  // Optional: without it no picture is downloaded.
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  bool _injected = false;
};
