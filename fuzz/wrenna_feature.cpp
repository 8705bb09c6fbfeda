// The cat-feeding table and its saved section over any bytes: a table either reads or fails with
// an exception (never a crash), a read chain is sorted by goal and its rewards are copies, every
// schedule row fills the presentation, and the section writes back the integers it read.
#include <climits>
#include <cstdint>
#include <exception>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaFeatureModel.hpp"
#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/model/ConfigParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  QuietLog::Install();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  AttrPtr<Attr> document;
  try {
    document = JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (!document) return 0;

  WrennaFeatureModel model;
  try {
    model.InitWithConfig(*ConfigParser::ParseGlobalJson(document->AsDic()->Get("wrenna_feature")));
    int32_t previous = INT32_MIN;
    for (const WrennaMilestone& milestone : model.Milestones()) {
      FuzzCheck(milestone.Goal() >= previous, "the chain is not sorted by goal");
      previous = milestone.Goal();
      ResourcePool reward = milestone.Reward();
      const ResourcePool before = milestone.Reward();
      reward.Add("gold", 1);
      FuzzCheck(milestone.Reward() == before, "a reward copy changed the milestone");
    }
  } catch (const std::exception&) {
    // A table without a required key fails its reading; the configuration parse reports it.
  }

  WrennaFeatureActiveEventModel activeEvent;
  const AttrPtr<AttrList> rows = document->AsDic()->Get("wrenna_feature")->AsDic()->Get("schedule")->AsList();
  for (int32_t i = 0; i < rows->Count(); ++i) {
    const AttrPtr<Attr> row = rows->Get(i);
    activeEvent.SetData(row && row->IsDic() ? row->AsDic() : nullptr);
    FuzzCheck(activeEvent.SoundsAnimationIds[0] && activeEvent.SoundsAnimationIds[2],
              "a stage without sounds");
  }

  WrennaFeatureStorageManager storage;
  storage.Read(*document->AsDic());
  auto written = MakeAttr<AttrDic>();
  storage.Write(*written);
  WrennaFeatureStorageManager again;
  again.Read(*written);
  FuzzCheck(again.LastSavedMilestonePoints == storage.LastSavedMilestonePoints &&
                again.LastClaimedMilestoneGoal == storage.LastClaimedMilestoneGoal &&
                again.LastAmountOfResetsDone == storage.LastAmountOfResetsDone &&
                again.LastScheduleHashId == storage.LastScheduleHashId,
            "the section did not read back");
  return 0;
}
