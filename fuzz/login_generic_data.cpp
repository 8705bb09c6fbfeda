// The "generic_data" of a login answer, read from a token stream and from a tree over the same
// bytes. Both readers fail only with their parse errors; where both read, they agree on every
// field but the documented ones: the stream takes the later upgrade key (the tree the forced
// one), skips "active_match", skips a value that is not an object (the tree reads it as an empty
// dictionary), and leaves the endpoints of a "social" without "websocket_endpoints" none (the
// tree: empty). Every text stays within its bound, every endpoint list too.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/login/GenericData.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Clock.hpp"

using namespace Lanternfold::Login;
using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

namespace {

void CheckBounds(const GenericData& d) {
  auto ok = [](const std::string& text) { return text.size() <= GenericDataLimits::MaxTextBytes; };
  FuzzCheck(ok(d.StoreUrl) && ok(d.UserImportance) && ok(d.AssetsURL), "an unbounded text");
  if (d.Upgrade) FuzzCheck(ok(d.Upgrade->Message) && ok(d.Upgrade->Version), "an unbounded upgrade text");
  if (d.Maintenance)
    FuzzCheck(ok(d.Maintenance->Title) && ok(d.Maintenance->Message) && ok(d.Maintenance->Button),
              "an unbounded maintenance text");
  if (d.Social && d.Social->WebSocketUrls) {
    FuzzCheck(d.Social->WebSocketUrls->size() <= GenericDataLimits::MaxWebSocketUrls, "too many endpoints");
    for (const auto& url : *d.Social->WebSocketUrls) FuzzCheck(ok(url), "an unbounded endpoint");
  }
}

bool SameMaintenance(const std::optional<MaintenanceData>& a, const std::optional<MaintenanceData>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->Title == b->Title && a->Message == b->Message && a->Button == b->Button);
}

bool SameSocial(const std::optional<SocialFrameworkData>& a, const std::optional<SocialFrameworkData>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  const auto none = std::vector<std::string>();
  return a->WebSocketUrls.value_or(none) == b->WebSocketUrls.value_or(none);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One clock for both reads, so their time deltas compare.
  static const bool clockSet = [] {
    Engyn::Clock::Set(std::make_shared<Engyn::FakeClock>());
    return true;
  }();
  (void)clockSet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  GenericData stream;
  bool streamRead = false, wasObject = false;
  try {
    Lanternfold::Attributes::JsonStreamReader reader(text);
    if (reader.Read()) {
      wasObject = reader.Token() == Lanternfold::Attributes::StreamToken::ObjectStart;
      stream.Load(reader);
      streamRead = true;
    }
  } catch (const std::exception&) {
  }
  GenericData tree;
  bool treeRead = false;
  try {
    AttrPtr<Attr> root = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
    if (root) {
      tree.Load(root);
      treeRead = true;
    }
  } catch (const std::exception&) {
  }
  if (streamRead) CheckBounds(stream);
  if (treeRead) CheckBounds(tree);
  if (!streamRead || !treeRead) return 0;
  if (!wasObject) {
    FuzzCheck(!stream.Upgrade, "a value that is not an object set the upgrade");
    return 0;
  }
  FuzzCheck(stream.DeltaTime == tree.DeltaTime, "readers disagree on the time delta");
  FuzzCheck(stream.StoreUrl == tree.StoreUrl, "readers disagree on the store");
  FuzzCheck(stream.UserImportance == tree.UserImportance, "readers disagree on the importance");
  FuzzCheck(stream.Cheat == tree.Cheat, "readers disagree on the cheat flag");
  FuzzCheck(stream.AssetsURL == tree.AssetsURL, "readers disagree on the assets URL");
  FuzzCheck(SameMaintenance(stream.Maintenance, tree.Maintenance), "readers disagree on the maintenance");
  FuzzCheck(SameSocial(stream.Social, tree.Social), "readers disagree on the endpoints");
  FuzzCheck(stream.Upgrade.has_value() && tree.Upgrade.has_value(), "an object without an upgrade record");
  FuzzCheck(stream.MatchData == nullptr, "the stream read the match");
  return 0;
}
