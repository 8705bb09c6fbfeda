/*
 * Specialises the gift-box popup for individual invite claims, supplying its prefab name, info
 * texts, tracking category and reward rules.
 */
#pragma once
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/social/ui/InviteRewardPopupController.hpp"

// The reward for the friends who joined through the player's invites: one invite reward per
// waiting invite. It leaves only through collecting.
class InviteRewardPopupControllerSingle : public InviteRewardPopupController {
  ENGYN_TYPE(InviteRewardPopupControllerSingle, (InviteRewardPopupController))
 public:
  static constexpr const char* TemplateName = "InviteRewardPopupSingle";
  // InitDerived chooses between these two keys and passes the count as a parameter.
  static constexpr const char* _kPendingInvitesSingularKey = "invites_reward_single_info_singular";
  static constexpr const char* _kPendingInvitesPluralKey = "invites_reward_single_info_plural";
  static constexpr const char* kTrackCategory = "invite_single_reward";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inforText", _inforText);
  }

  static Engyn::Ref<InviteRewardPopupControllerSingle> LoadPrefab();
  // Deliberately empty, so a Close call leaves the popup open; the base class goes through Hide
  // after collecting instead.
  void Close() override {}

 protected:
  std::string TrackCategory() const override { return kTrackCategory; }
  void InitDerived() override;
  ResourcePool CalculateReward() override;
  void DoClaim() override;

 private:
  // Optional: without it InitDerived returns early and the popup works with no info line.
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _inforText;
};
