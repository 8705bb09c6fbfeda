#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "framework/attributes/IStreamReader.hpp"
#include "framework/login/GenericData.hpp"

namespace Lanternfold::Login {

// Handlers of the game data of a login answer, each given the stream positioned on it. Handlers
// are removed by the owner they were added with.
class NewGameDataStreamEvent {
 public:
  using Handler = std::function<GameDataParseResult(Attributes::IStreamReader& reader)>;

  void Add(const void* owner, Handler handler) { _handlers.emplace_back(owner, std::move(handler)); }
  void Remove(const void* owner) {
    std::erase_if(_handlers, [owner](const auto& h) { return h.first == owner; });
  }
  bool Empty() const { return _handlers.empty(); }
  // Every handler in the order added, over a snapshot; their results in that order.
  std::vector<GameDataParseResult> Raise(Attributes::IStreamReader& reader) const {
    auto snapshot = _handlers;
    std::vector<GameDataParseResult> results;
    for (auto& [owner, handler] : snapshot)
      if (handler) results.push_back(handler(reader));
    return results;
  }
  void Clear() { _handlers.clear(); }
  size_t Count() const { return _handlers.size(); }
  // The handlers in the order added, for a caller that gives each its own reader.
  std::vector<Handler> Snapshot() const {
    std::vector<Handler> out;
    for (const auto& [owner, handler] : _handlers)
      if (handler) out.push_back(handler);
    return out;
  }

 private:
  std::vector<std::pair<const void*, Handler>> _handlers;
};

}  // namespace Lanternfold::Login
