// The attribution service's conversion text: any text is taken without throwing; a text that
// is no JSON object keeps the earlier data; only a non-organic install fills more than the
// status or raises the data event; a referrer and channel only for an invite.
#include <cstdint>
#include <exception>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/marketing/LanternfoldAppsFlyer.hpp"
#include "framework/marketing/RecordingAttributionClient.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"

using Lanternfold::Marketing::ConversionData;
using Lanternfold::Marketing::LanternfoldAppsFlyer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  auto client = std::make_shared<Lanternfold::Marketing::RecordingAttributionClient>();
  LanternfoldAppsFlyer tracker(nullptr, client);
  tracker.Init();
  int events = 0;
  tracker.DataReceived() += [&](const Lanternfold::Marketing::TrackerAttributionData&) { ++events; };
  client->ConversionCallback(R"({"af_status": "Organic"})");
  const ConversionData before = tracker.ConversionData();
  const std::string text(reinterpret_cast<const char*>(data), size);
  client->ConversionCallback(text);
  const ConversionData& after = tracker.ConversionData();
  const bool nonOrganic = after.Status == LanternfoldAppsFlyer::NonOrganicInstall;
  bool isObject = false;
  try {
    auto tree = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
    isObject = tree && tree->IsDic();
  } catch (const std::exception&) {
  }
  if (!isObject) FuzzCheck(after == before && events == 0, "a text that is no JSON object changed the data");
  FuzzCheck(events <= 1, "more than one data event for one text");
  FuzzCheck(events == 0 || nonOrganic, "a data event for an organic install");
  if (!nonOrganic) {
    FuzzCheck(!after.AdId && !after.MediaSource && !after.Campaign && !after.Referrer && !after.Channel,
              "an organic install with more than its status");
  }
  if (after.MediaSource != LanternfoldAppsFlyer::InvitedInstall)
    FuzzCheck(!after.Referrer && !after.Channel, "a referrer without an invite");
  return 0;
}
