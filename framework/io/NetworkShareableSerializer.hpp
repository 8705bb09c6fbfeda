#pragma once
#include <concepts>
#include <memory>

#include "framework/io/INetworkShareable.hpp"
#include "framework/io/IWriteSerializer.hpp"

namespace Lanternfold::IO {

// The object's own Serialize.
template <class T>
requires std::derived_from<T, INetworkShareable>
class NetworkShareableSerializer final : public IWriteSerializer<std::shared_ptr<T>> {
 public:
  void Serialize(const std::shared_ptr<T>& obj, IWriter& writer) override { obj->Serialize(writer); }
};

}  // namespace Lanternfold::IO
