/*
 * Offers the merge popup to the linking code through the AccountMergePresenter interface, using
 * one popup template handed over at construction.
 */
#pragma once
#include <memory>

#include "game/social/AccountMergePresenter.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AccountMergePopupController;

// The merge popup over the game's screen stack, from the template the linking installer names.
class AccountMergePopupPresenter : public Engyn::Object, public AccountMergePresenter {
 public:
  explicit AccountMergePopupPresenter(Engyn::Ref<AccountMergePopupController> popupTemplate)
      : _template(std::move(popupTemplate)) {}

  bool TitleReady() override;
  Engyn::Ref<Engyn::Component> ShowMergePopup(
      const std::shared_ptr<PlayerModel>& localData,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& remoteData,
      Lanternfold::Login::ConfirmBackLinkDelegate callback) override;

 private:
  // Each ShowMergePopup makes its popup from this template; when it is empty, nothing is shown and
  // the returned reference is empty.
  Engyn::Ref<AccountMergePopupController> _template;
};
