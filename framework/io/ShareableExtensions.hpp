#pragma once
#include <concepts>
#include <memory>

#include "framework/io/INetworkShareable.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"

namespace Lanternfold::IO::ShareableExtensions {

template <class T>
requires std::derived_from<T, INetworkShareable>
void Write(IWriter& writer, const T& obj) {
  obj.Serialize(writer);
}

// A new T, then its Deserialize.
template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T> std::shared_ptr<T> Read(
    IReader& reader) {
  auto obj = std::make_shared<T>();
  obj->Deserialize(reader);
  return obj;
}

// A T from the pool (a new one without a pool), then its Deserialize.
template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T> std::shared_ptr<T> Read(
    IReader& reader, Pooling::IObjectPool* pool) {
  auto obj = Pooling::ObjectPoolUtils::Spawn<T>(pool);
  obj->Deserialize(reader);
  return obj;
}

}  // namespace Lanternfold::IO::ShareableExtensions
