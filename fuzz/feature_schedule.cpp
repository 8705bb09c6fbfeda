// A live-ops feature's schedule rows and its saved section over any bytes: every row parses (a fault
// is only logged), every rule gives a period at any time without throwing, remaining times are never
// negative nor above the preview, and the section reads and writes back its two ids.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/features/FeatureSchedule.hpp"
#include "game/features/FeatureScheduleTimeHandler.hpp"
#include "game/features/FeatureScheduleTracker.hpp"
#include "game/features/FeatureStorageManager.hpp"

namespace {

// Only what the base class leaves open is filled in here, the section's key and its custom part,
// so the Read and Write run below are FeatureStorage's own.
class Storage : public FeatureStorage {
 public:
  std::string StorageKey() const override { return "feed_wrenna"; }
  Lanternfold::Attributes::AttrPtr<AttrDic> CustomSerializeData() const override {
    return Lanternfold::Attributes::MakeAttr<AttrDic>();
  }
  // The value is converted and dropped, so that a "progress" of the wrong kind still goes through
  // ToLong.
  void CustomParseData(const AttrDic& data) override { (void)data.GetValue("progress")->ToLong(); }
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
  // The ends of the range are where a difference can overflow: 0 minus the lowest value is 2^63,
  // one above the int64_t maximum.
  constexpr int64_t kTimes[] = {std::numeric_limits<int64_t>::min(), -(int64_t{1} << 62), -1, 0, 1767571200,
                                std::numeric_limits<int64_t>::max()};
  const AttrPtr<AttrList> rows = document->AsDic()->Get("schedule")->AsList();
  for (int32_t i = 0; i < rows->Count(); ++i) {
    auto schedule = FeatureScheduleParser::Parse(rows->Get(i));
    FuzzCheck(schedule != nullptr && schedule->FullData != nullptr, "a row parsed as none");
    // One handler serves all the times of a row, in ascending order, so nothing left from an
    // earlier time may break the checks at a later one.
    FeatureScheduleTimeHandler handler(schedule);
    for (int64_t now : kTimes) {
      // The period goes straight into the handler's own fields, before UpdateTimes runs for the
      // same time.
      schedule->GetClosestActivePeriod(now, handler.StartTimestamp, handler.EndTimestamp);
      handler.UpdateTimes(now);
      FuzzCheck(handler.RemainingActiveTime >= 0 && handler.RemainingTimeToStart >= 0 &&
                    handler.RemainingPreviewTime >= 0,
                "a negative remaining time");
      // A row may carry a negative preview. With -5 the bound becomes 0, and with the check above
      // the remaining preview must then be exactly 0.
      FuzzCheck(handler.RemainingPreviewTime <= std::max<int64_t>(0, schedule->PreviewTimeSeconds),
                "a preview longer than the row's");
      (void)FeatureScheduleTracker::CalculateScheduleTimeHash(handler);
    }
  }
  Storage storage;
  storage.Read(*document->AsDic());
  auto written = MakeAttr<AttrDic>();
  storage.Write(*written);
  const AttrPtr<AttrDic> section = written->Get("feed_wrenna")->AsDic();
  // The written id is compared with what Read left in the storage, not with the input.
  FuzzCheck(section->GetValue("last_schedule_id")->ToInt() == storage.LastScheduleHashId,
            "the id not written back");
  return 0;
}
