#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AccountMergeData;
class PlayerModel;

// Asks which account to keep when a sign-in belongs to another one: the device's account beside
// the other; only its two buttons close it.
class AccountMergePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AccountMergePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "AccountMergePopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_localAccountData", _localAccountData);
    v("_remoteAccountData", _remoteAccountData);
  }
  template <class M>
  static void Methods(M& m) {
    m("KeepLocalData", &AccountMergePopupController::KeepLocalData);
    m("KeepRemoteData", &AccountMergePopupController::KeepRemoteData);
  }

  static Engyn::Ref<AccountMergePopupController> LoadTemplate();
  void Init(std::shared_ptr<PlayerModel> localData,
            Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> remoteData,
            Lanternfold::Login::ConfirmBackLinkDelegate callback);
  // Keep: the account on the device stays.
  void KeepLocalData();
  // Change: the account the sign-in belongs to.
  void KeepRemoteData();
  // The back key never closes it.
  bool OnBeforeClose() override { return false; }

  const Engyn::Ref<AccountMergeData>& LocalAccountData() const { return _localAccountData; }
  const Engyn::Ref<AccountMergeData>& RemoteAccountData() const { return _remoteAccountData; }

 protected:
  void OnStart() override;

 private:
  void Decide(Lanternfold::Login::LinkConfirmDecision decision);

  Engyn::Ref<AccountMergeData> _localAccountData;
  Engyn::Ref<AccountMergeData> _remoteAccountData;
  std::shared_ptr<PlayerModel> _localData;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _remoteData;
  Lanternfold::Login::ConfirmBackLinkDelegate _callback;
};
