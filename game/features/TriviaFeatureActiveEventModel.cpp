/*
 * Copies one schedule row into the fields of the trivia event's model. SetConfig overwrites each
 * field on every row, so nothing of the previous occurrence remains, and optional parts fall back
 * to empty values. The tutorial lists go through ListCopy, which gives the model lists of its own.
 */
#include "game/features/TriviaFeatureActiveEventModel.hpp"

#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrList> ListCopy(const AttrDic& row, const char* key) {
  AttrPtr<Attr> node;
  // A missing key, a null node and a node of another kind all end in a new empty list, so the
  // caller never has to test for null.
  if (!row.TryGet(key, node) || !node || !node->IsList()) return MakeAttr<AttrList>();
  return node->Clone()->AsList();
}

}  // namespace

void TriviaFeatureActiveEventModel::SetConfig(const AttrDic& row) {
  // Cleared outside the test below, so a row without the language dictionary also removes the
  // languages of the row before.
  LevelsInfo.clear();
  AttrPtr<Attr> levelsInfo;
  if (row.TryGet(KLevelsInfo, levelsInfo) && levelsInfo && levelsInfo->IsDic()) {
    const AttrPtr<AttrDic> languages = levelsInfo->AsDic();
    for (const auto& [language, node] : *languages) {
      const AttrPtr<AttrDic> info = node->AsDic();
      LevelsInfo.insert_or_assign(
          std::string(language),
          TriviaLevelsLanguageInfo(std::string(language), info->GetValue(KBucket)->ToString(),
                                   info->GetValue(KLevels)->ToString()));
    }
  }
  AttrPtr<Attr> cost;
  // A row without a cost resets the price to a default pool instead of keeping the last one.
  CostContinue = row.TryGet(KCostContinue, cost) && cost ? ResourcePoolParser().Parse(cost) : ResourcePool();
  RetryVideosPerQuestionAllowed = row.GetValue(kRetryVideosPerQuestionAllowed)->ToInt();
  PlayInterstitialBetweenQuestions = row.GetValue(kInterstitialVideosBetweenQuestions)->ToBool();
  SpinningWheelId = row.GetValue(KSpinningWheelId)->ToInt();
  TutorialMainTitleTid = row.GetValue(KTutorialTitle)->ToString();
  TidTutorialTitles = ListCopy(row, KTutorialTitles);
  TidTutorialDescriptions = ListCopy(row, KTutorialDescriptions);
  TutorialImages = ListCopy(row, KTutorialImages);
  Milestones.clear();
  const AttrPtr<AttrList> milestones = row.Get(KMilestones)->AsList();
  for (const auto& id : *milestones) Milestones.push_back(id->AsValue()->ToInt());
}
