// The stored offline-session history over any bytes (JSON): every record that reads is kept, in
// order, at most the bound; anything else is dropped without a throw; a saved history reads back
// the same.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/login/ConnectivityTracker.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attributes::AttrPtr<Attributes::Attr> stored;
  try {
    stored =
        Attributes::JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  auto storage = std::make_shared<Attributes::FakeAttrStorage>();
  storage->Save(Login::ConnectivityTracker::OfflineHistoryKey, stored);
  Login::ConnectivityTracker tracker(nullptr, nullptr, storage);
  tracker.LoadHistory();
  FuzzCheck(tracker.History().size() <= Login::ConnectivityTracker::MaxHistory,
            "the history is past its bound");
  const auto first = tracker.History();
  tracker.SaveHistory();
  Login::ConnectivityTracker again(nullptr, nullptr, storage);
  again.LoadHistory();
  FuzzCheck(again.History().size() == first.size(), "a saved history reads back another length");
  for (size_t i = 0; i < first.size(); ++i) {
    const auto& a = first[i];
    const auto& b = again.History()[i];
    FuzzCheck(a.BeginTime == b.BeginTime && a.EndTime == b.EndTime && a.Reason == b.Reason &&
                  a.Level == b.Level && a.RestartSuggested == b.RestartSuggested &&
                  a.HadConnectivity == b.HadConnectivity,
              "a saved record reads back changed");
  }
  return 0;
}
