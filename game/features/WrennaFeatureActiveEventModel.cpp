/*
 * Fills the cat event's look, sound and tutorial fields from one schedule row. Each value is read
 * by its key, with ListOf and SkeletonOf turning missing or unsuitable nodes into empty values.
 * Once the single fields are set, SetConfig gathers the stage skeletons and sounds into arrays, so
 * that they can be picked by stage number.
 */
#include "game/features/WrennaFeatureActiveEventModel.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrList> ListOf(const AttrDic& row, std::string_view key) {
  const AttrPtr<Attr> node = row.Get(key);
  // The clone keeps the model's list separate from the row, so changing one does not alter the
  // other. Otherwise a new empty list is returned, never null.
  return node && node->IsList() ? node->AsList()->Clone()->AsList() : MakeAttr<AttrList>();
}

SpineAssetData SkeletonOf(const AttrDic& row, std::string_view key) {
  const AttrPtr<Attr> node = row.Get(key);
  // Anything but a dictionary gives a default skeleton, so one absent animation does not stop the
  // rest of the row from being read.
  return node && node->IsDic() ? SpineAssetData(*node->AsDic()) : SpineAssetData();
}

}  // namespace

void WrennaFeatureActiveEventModel::SetConfig(const AttrDic& row) {
  MilestonesIds = ListOf(row, "milestones");
  Icons64 = ListOf(row, "icon_64");
  Icons128 = ListOf(row, "icon_128");
  CurrencyIcon64 = row.GetValue("currency_icon_64")->ToString();
  CurrencyIcon128 = row.GetValue("currency_icon_128")->ToString();
  FoodContainersAsset = ListOf(row, "food_containers");
  ProgressDecorationsAsset = ListOf(row, "progress_decos");
  ProgressBarOvalsAsset = ListOf(row, "progress_bar_ovals");
  CheckmarkAsset = row.GetValue("checkmark")->ToString();
  MilestoneProgressBarFillAsset = row.GetValue("milestone_progress_fill")->ToString();
  ProgressBarBackgroundAsset = row.GetValue("progress_bar_bg")->ToString();
  RugDecoAsset = row.GetValue("rug_deco")->ToString();
  BackgroundAsset = row.GetValue("background")->ToString();
  AnimationKidAsset = SkeletonOf(row, "animation_kid");
  AnimationTeenAsset = SkeletonOf(row, "animation_teen");
  AnimationAdultAsset = SkeletonOf(row, "animation_adult");
  AnimationDefaultAsset = SkeletonOf(row, "animation_default");
  AnimationBoxFrontAsset = SkeletonOf(row, "box_front_animation");
  TidTutorialTitles = ListOf(row, "tutorial_titles_tid");
  TidTutorialDescriptions = ListOf(row, "tutorial_desc_tid");
  TutorialMainTitleTid = row.GetValue("tutorial_title_tid")->ToString();
  TutorialImages = ListOf(row, "tutorial_images");
  SoundsKidIds = ListOf(row, "sounds_kid");
  SoundsTeenIds = ListOf(row, "sounds_teen");
  SoundsAdultIds = ListOf(row, "sounds_adult");
  AnimationsScale = ListOf(row, "animation_scale");
  // Has to follow the reads above, because the array takes copies of the skeletons as they are
  // now; built earlier, it would hold those of the previous row. The position is the stage: 0 kid,
  // 1 teen, 2 adult.
  AnimationsAssets = {AnimationKidAsset, AnimationTeenAsset, AnimationAdultAsset};
  // Same stage order as the skeletons, so one index serves both arrays. The entries are handles to
  // the lists already read, not new lists.
  SoundsAnimationIds = {SoundsKidIds, SoundsTeenIds, SoundsAdultIds};
}
