#pragma once
#include <string>
#include <utility>

namespace Lanternfold::GameData {

// A stored reference to an engine asset by its path among the resources ("Icons/Gold"), loaded
// only when asked for.
class EngynObjectReferenceParent {
 public:
  virtual ~EngynObjectReferenceParent() = default;

  template <class V>
  void Fields(V& v) {
    v("Path", Path);
  }

  bool IsEmpty() const { return Path.empty(); }

  // Under the resources folder, "/" separated, without extension.
  std::string Path;

 protected:
  EngynObjectReferenceParent() = default;
  explicit EngynObjectReferenceParent(std::string path) : Path(std::move(path)) {}
  EngynObjectReferenceParent(const EngynObjectReferenceParent&) = default;
  EngynObjectReferenceParent& operator=(const EngynObjectReferenceParent&) = default;
};

}  // namespace Lanternfold::GameData
