/*
 * Describes how one occurrence of the cat-feeding event looks and sounds. SetConfig fills the
 * public fields from a row and then repeats the three stages' skeletons and sounds in arrays
 * indexed by stage. The single fields and the arrays must agree, so they are best changed only
 * there, together.
 */
#pragma once
#include <array>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "game/features/FeatureActiveEvent.hpp"
#include "game/shell/SpineAssetData.hpp"

class WrennaFeature;

// The pictures, skeletons, sounds and tutorial texts of the occurrence the framework focuses. A
// missing key reads empty; each row replaces every property.
class WrennaFeatureActiveEventModel : public FeatureActiveEventModel<WrennaFeature> {
 public:
  using AttrListPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>;

  // The cat's stages, indexing AnimationsAssets and SoundsAnimationIds.
  static constexpr int kStageCount = 3;

  // Given no list at the start, like the other list handles here; they can be walked only after a
  // first row has been read.
  AttrListPtr MilestonesIds;
  AttrListPtr Icons64;
  AttrListPtr Icons128;
  std::string CurrencyIcon64;
  std::string CurrencyIcon128;
  AttrListPtr FoodContainersAsset;
  AttrListPtr ProgressDecorationsAsset;
  AttrListPtr ProgressBarOvalsAsset;
  std::string CheckmarkAsset;
  std::string MilestoneProgressBarFillAsset;
  std::string ProgressBarBackgroundAsset;
  std::string RugDecoAsset;
  std::string BackgroundAsset;
  SpineAssetData AnimationKidAsset;
  SpineAssetData AnimationTeenAsset;
  SpineAssetData AnimationAdultAsset;
  // Not one of the stages, so it is missing from AnimationsAssets and has to be read from this
  // field.
  SpineAssetData AnimationDefaultAsset;
  SpineAssetData AnimationBoxFrontAsset;
  AttrListPtr TidTutorialTitles;
  AttrListPtr TidTutorialDescriptions;
  std::string TutorialMainTitleTid;
  AttrListPtr TutorialImages;
  AttrListPtr SoundsKidIds;
  AttrListPtr SoundsTeenIds;
  AttrListPtr SoundsAdultIds;
  AttrListPtr AnimationsScale;

  // Holds copies: a later change to AnimationKidAsset alone would not show in entry 0.
  std::array<SpineAssetData, kStageCount> AnimationsAssets;
  std::array<AttrListPtr, kStageCount> SoundsAnimationIds;

 protected:
  void SetConfig(const AttrDic& featureConfig) override;
};
