// A feature's milestone table, its saved progress, its button row and its tutorial entry over any
// bytes: the table parses or fails with the repeated-id error only, every rule answers without
// throwing or indexing an empty list, a claim gives at most one milestone and only a reached one,
// the progress writes back what it read, and the row and entry read empty where keys are missing.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/features/FeatureIconModel.hpp"
#include "game/features/FeatureMilestoneDataCollection.hpp"
#include "game/features/FeatureMilestoneStorageData.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/FeatureTutorialModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

class AnyFeature;
class IconModel : public FeatureIconModel<AnyFeature> {
 protected:
  void SetCustomData(const AttrDic& row) override { (void)row.GetValue("custom")->ToString(); }
};

}  // namespace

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
  const AttrPtr<AttrDic> table = document->AsDic();

  std::shared_ptr<FeatureMilestoneDataCollection> milestones;
  try {
    milestones = FeatureMilestoneDataCollectionParser().Parse(table->Get("milestones"));
  } catch (const Engyn::ArgumentError& e) {
    FuzzCheck(std::string(e.what()) == FeatureMilestoneDataCollectionParser::kDuplicateIdText,
              "another error");
    milestones = std::make_shared<FeatureMilestoneDataCollection>();
  }
  std::vector<int32_t> ids;
  const AttrPtr<Attr> listed = table->Get("ids");
  if (listed && listed->IsList())
    for (const auto& id : *listed->AsList()) ids.push_back(id ? id->AsValue()->ToInt() : 0);
  auto progress = std::make_shared<FeatureMilestoneStorageData>();
  progress->Parse(*table->Get("progress")->AsDic());
  const int32_t points = progress->MilestonePoints;
  FuzzCheck(
      progress->Serialize()->GetValue(FeatureMilestoneStorageData::kMilestonePointsKey)->ToInt() == points,
      "the points not written back");

  FeatureMilestonesManager manager("fuzz", milestones->GetMilestones(ids), progress, nullptr);
  (void)manager.IsCompleted();
  (void)manager.GetCurrentMilestone();
  (void)manager.GetPointsToNextMilestone();
  manager.IncreaseMilestoneCount();
  const int32_t claimedBefore = progress->MilestoneGoalClaimed;
  int claims = 0;
  const bool claimed = manager.TryClaimNextMilestone([&](const FeatureMilestoneData& m) {
    ++claims;
    FuzzCheck(m.Goal <= progress->MilestonePoints && m.Goal > claimedBefore, "a milestone not reached");
  });
  FuzzCheck(claims == (claimed ? 1 : 0), "a claim without its milestone");

  IconModel icon;
  icon.SetData(*table->Get("row")->AsDic());
  if (!table->ContainsKey("row")) FuzzCheck(icon.IconAssetId().empty(), "a picture without a row");

  FeatureTutorialModel tutorial;
  tutorial.SetConfig(table->Get("tutorial"));
  if (!table->ContainsKey("tutorial"))
    FuzzCheck(tutorial.TutorialImages().empty(), "pictures without an entry");
  return 0;
}
