#pragma once

namespace Lanternfold::IO {

// Makes this object a copy of another; false when other is not of a kind it can copy.
class ICopyable {
 public:
  virtual ~ICopyable() = default;
  virtual bool Copy(const ICopyable& other) = 0;
};

}  // namespace Lanternfold::IO
