/*
 * Fills one list cell from a row, which is either a group title or a friend, and forwards its
 * button clicks. SetData can run again on the same cell, so it replaces the click listeners and
 * keeps the current friend in _friendData. A picture that downloads later is checked against that
 * friend before it is drawn.
 */
#include "game/multiplayer/ui/MultiplayerFriendCellController.hpp"

#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"

void MultiplayerFriendCellController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerFriendCellController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&MultiplayerFriendCellController::_friendlyMatchManager, OptionalDependency());
  d.Field(&MultiplayerFriendCellController::_coroutineRunner, OptionalDependency());
}

void MultiplayerFriendCellController::SetData(const MultiplayerFriendCellData& row) {
  // Services are injected on the first fill, ahead of the download below that needs the coroutine
  // runner; later fills skip this.
  if (!_injected) {
    _injected = true;
    Lanternfold::Dependency::Services::Inject(*this);
  }
  _isTitleEmpty = row.IsTitleEmpty;
  if (!row.IsTitleEmpty) {
    // With both cleared, the click handlers do nothing on a title row, and a picture still
    // downloading for the previous friend no longer matches this cell.
    _friendData = nullptr;
    _onDelete = nullptr;
    if (_title)
      _title->SetLocalizedTextKey(std::make_shared<Lanternfold::Locale::LocalizeTextKey>(row.Title));
    if (_bckgTitle) _bckgTitle->SetColor(row.IsOnline ? _onlineBackgroundColor : _offlineBackgroundColor);
    if (_title && _title->Label())
      _title->Label()->SetColor(row.IsOnline ? _onlineTextColor : _offlineTextColor);
    return;
  }
  _friendData = row.UserData;
  _onDelete = row.OnDelete;
  const SocialData* user = _friendData.get();
  if (_userPortrait && user)
    _userPortrait->Init(user->Name, row.IsFacebookFriend ? _facebookFrameColor : _normalFrameColor,
                        user->PortraitTexture, std::string(), user->AvatarId);
  // A picture of the friend's own: fetched once, within the outside pictures' bounds.
  if (user && !user->PortraitTexture && user->AvatarId.empty() && !user->PictureUrl.empty() &&
      _coroutineRunner) {
    // Held weakly so that a pending download does not keep the friend's data alive; if the data is
    // gone, the result is dropped.
    std::weak_ptr<SocialData> weakUser = _friendData;
    Engyn::WeakRef<MultiplayerFriendCellController> self(Engyn::Ref<MultiplayerFriendCellController>(this));
    using Extensions = Lanternfold::Utils::EngynCoroutineRunnerExtensions;
    Extensions::DownloadPicture(
        *_coroutineRunner, user->PictureUrl,
        Extensions::TextureCallback([weakUser, self](const Engyn::Ref<Engyn::Texture2D>& picture,
                                                     const std::optional<Lanternfold::Base::Error>& error) {
          auto friendData = weakUser.lock();
          if (!friendData || error || !picture) return;
          // Stored on the friend's data even if the cell has moved on, so the next fill for that
          // data uses the texture and starts no download.
          friendData->PortraitTexture = picture;
          // The cell may be destroyed or show another friend by now. Comparing the pointers keeps
          // A's picture off a cell since refilled with B.
          if (auto cell = self.Lock(); cell && cell->_friendData == friendData && cell->_userPortrait)
            cell->_userPortrait->DisplayPortrait(picture);
        }));
  }
  if (_winsLabel) _winsLabel->SetText(std::to_string(row.WinsAgainstHim));
  if (_losesLabel) _losesLabel->SetText(std::to_string(row.LosesAgainstHim));
  Engyn::WeakRef<MultiplayerFriendCellController> self(Engyn::Ref<MultiplayerFriendCellController>(this));
  if (_playButton) {
    // Listeners would otherwise add up with each fill: after three fills, one click would send
    // three match requests.
    _playButton->OnClick().RemoveAllListeners();
    _playButton->OnClick().AddListener([self] {
      if (auto cell = self.Lock()) cell->OnClickPlay();
    });
  }
  if (_deleteButton) {
    _deleteButton->OnClick().RemoveAllListeners();
    _deleteButton->OnClick().AddListener([self] {
      if (auto cell = self.Lock()) cell->OnClickDelete();
    });
  }
}

void MultiplayerFriendCellController::OnClickPlay() {
  if (_friendData && _friendlyMatchManager)
    _friendlyMatchManager->SendMatchRequest(*_friendData, "friends_list", "");
}

// Only forwards to the row's callback; the cell itself removes nothing.
void MultiplayerFriendCellController::OnClickDelete() {
  if (_friendData && _onDelete) _onDelete(*_friendData);
}
