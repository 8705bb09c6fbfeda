/*
 * Turns one goal's configuration attributes into typed fields and decides which found words
 * advance it. The constructor fills the fields in one pass, using GetRewards for both reward lists
 * and IsEnable for the switch. CountsWord later relies on Type and ExtraData alone.
 */
#include "game/progression/DailyGoalDataModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/model/VersionUtils.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;

DailyGoalDataModel::DailyGoalDataModel(const AttrDic& data, std::string_view appVersion) {
  Id = data.GetValue("id")->ToInt();
  Type = Lanternfold::Utils::EnumUtils<DailyGoalType>::FromDescription(data.GetValue("type")->ToString());
  Require = data.GetValue("require")->ToInt();
  Duration = data.GetValue("duration")->ToInt();
  Rewards = GetRewards(*data.Get("rewards")->AsList());
  BonusRewards = GetRewards(*data.Get("bonus_rewards")->AsList());
  AttrPtr<Attr> extra;
  // An empty or non-dictionary "extra_data" leaves ExtraData null, so later readers need a null
  // test but no emptiness test.
  if (data.TryGet("extra_data", extra) && extra && extra->IsDic() && extra->AsDic()->Count() > 0)
    ExtraData = extra->AsDic();
  Enable = IsEnable(data, appVersion);
  RequireLevel = data.GetValue("rq_lvl")->ToInt();
}

std::vector<std::shared_ptr<IResourcesReward>> DailyGoalDataModel::GetRewards(const AttrList& rewardsList) {
  std::vector<std::shared_ptr<IResourcesReward>> rewards;
  rewards.reserve(static_cast<size_t>(rewardsList.Count()));
  ResourcePoolParser parser;
  for (const auto& element : rewardsList) {
    // The try sits inside the loop, so a ResourceException drops one element and the rest still
    // load; other exception types leave the method.
    try {
      rewards.push_back(std::make_shared<ResourcesReward>(parser.Parse(element), true));
    } catch (const ResourceException& e) {
      Lanternfold::Base::Log::e(std::string("Daily goal reward skipped: ") + e.what());
    }
  }
  return rewards;
}

bool DailyGoalDataModel::IsEnable(const AttrDic& data, std::string_view appVersion) {
  if (!data.GetValue("enabled")->ToBool()) return false;
  return VersionUtils::IsValidVersion(appVersion, data.GetValue("min_version")->ToString(),
                                      data.GetValue("max_version")->ToString());
}

bool DailyGoalDataModel::CountsWord(std::string_view word, bool bonusWord) const {
  // Types that words don't advance, such as COMPLETE_LEVEL, fall to the default and return false.
  switch (Type) {
    case DailyGoalType::COMPLETE_WORD:
      return true;
    case DailyGoalType::COMPLETE_BONUS_WORD:
      return bonusWord;
    case DailyGoalType::COMPLETE_X_LETTERS_WORD: {
      if (!ExtraData) return false;
      AttrPtr<Attr> length;
      if (!ExtraData->TryGet(kWordLength, length) || Attr::IsNullOrEmpty(length)) return false;
      // Counts UTF-16 units, not bytes: "été" takes 5 bytes in UTF-8 but matches a "wordLength" of
      // 3.
      return static_cast<int64_t>(Engyn::Utf8::Utf16Length(word)) == length->AsValue()->ToInt();
    }
    default:
      return false;
  }
}
