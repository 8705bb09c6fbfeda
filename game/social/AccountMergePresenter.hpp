#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PlayerModel;

// The screens' half of the account linking: whether the title can take the merge popup now, and
// the popup itself. The linking manager is data and reaches the screens only through this.
class AccountMergePresenter {
 public:
  virtual ~AccountMergePresenter() = default;
  // A title on the screen stack has loaded and has its side buttons ready (popups above it are
  // no reason to wait).
  virtual bool TitleReady() = 0;
  // Pushes the merge popup over the screens, hiding them, set up before it shows; none when there
  // is no stack or no template.
  virtual Engyn::Ref<Engyn::Component> ShowMergePopup(
      const std::shared_ptr<PlayerModel>& localData,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& remoteData,
      Lanternfold::Login::ConfirmBackLinkDelegate callback) = 0;
};
