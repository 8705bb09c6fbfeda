// The pushed analytics command's reader: any arguments are handled without throwing; every
// logged event has a name and each of its parameter keys once; a refused command logs nothing.
#include <cstdint>
#include <set>
#include <string>

#include "framework/marketing/ExternalAnalytics.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"

namespace {
class CheckingAnalytics : public Engyn::Object, public Lanternfold::FirebaseAnalytics::IFirebaseAnalytics {
 public:
  int logged = 0;
  void LogEvent(const std::string& name,
                const Lanternfold::FirebaseAnalytics::AnalyticsParameters& parameters) override {
    ++logged;
    FuzzCheck(!name.empty(), "an unnamed event was logged");
    std::set<std::string> keys;
    for (const auto& [key, value] : parameters) FuzzCheck(keys.insert(key).second, "a parameter key twice");
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tree = ParseFuzzJson(data, size);
  if (!tree || !tree->IsDic()) return 0;
  auto analytics = std::make_shared<CheckingAnalytics>();
  Lanternfold::FirebaseAnalytics::ExternalAnalytics external(analytics, nullptr);
  const bool handled = external.Handle(tree->AsDic());
  FuzzCheck(handled || analytics->logged == 0, "a refused command logged events");
  return 0;
}
