/*
 * Fans each write out to a list of writers, so that one pass of serializing code can feed several
 * outputs. The overrides hand their call to Each, which repeats it on the writers in list order. A
 * writer that throws ends that loop: the writers before it have the value, the ones after it do
 * not.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Writes one stream of values to several writers at once, in order; null entries are skipped.
class WriterGroup final : public IWriter {
 public:
  explicit WriterGroup(std::vector<std::shared_ptr<IWriter>> writers) : _writers(std::move(writers)) {}

  using IWriter::Write;
  // The lambda passes the value on with its declared type, so overload resolution picks the same
  // overload on the inner writer.
  void Write(bool value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(std::span<const uint8_t> buffer, int offset, int count) override {
    Each([&](IWriter& w) { w.Write(buffer, offset, count); });
  }
  void Write(uint16_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(int16_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(int8_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(uint8_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(char16_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(int32_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(std::span<const uint8_t> buffer, int count) override {
    Each([&](IWriter& w) { w.Write(buffer, count); });
  }
  void Write(std::string_view value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(double value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(float value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(uint64_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(int64_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  void Write(uint32_t value) override {
    Each([&](IWriter& w) { w.Write(value); });
  }
  // Passed on as a short float and not encoded here, so the encoding stays with each writer.
  void WriteShortFloat(float value) override {
    Each([&](IWriter& w) { w.WriteShortFloat(value); });
  }

 private:
  template <class F>
  void Each(F&& f) {
    // A group with no writers, or with null ones alone, accepts writes and does nothing.
    for (auto& w : _writers)
      if (w) f(*w);
  }

  std::vector<std::shared_ptr<IWriter>> _writers;
};

}  // namespace Lanternfold::IO
