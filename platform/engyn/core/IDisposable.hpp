#pragma once

namespace Engyn {

// Something that holds resources to release explicitly, before it goes.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Engyn
