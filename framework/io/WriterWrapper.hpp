/*
 * A base for writers that change some calls and pass the rest on. The overrides forward to one
 * inner writer, whose ownership is shared, and a derived class can replace single overrides and
 * reach the inner writer through the protected field.
 */
#pragma once
#include <memory>

#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Forwards every write to an inner writer, the same arguments in the same order.
class WriterWrapper : public IWriter {
 public:
  // The writer must not be null, because the forwards dereference it without a test.
  explicit WriterWrapper(std::shared_ptr<IWriter> writer) : _writer(std::move(writer)) {}

  using IWriter::Write;
  // The using-declaration above keeps the base's other Write overloads visible, which the
  // overrides here would otherwise hide.
  void Write(bool value) override { _writer->Write(value); }
  void Write(std::span<const uint8_t> buffer, int offset, int count) override {
    _writer->Write(buffer, offset, count);
  }
  void Write(uint16_t value) override { _writer->Write(value); }
  void Write(int16_t value) override { _writer->Write(value); }
  void Write(int8_t value) override { _writer->Write(value); }
  void Write(uint8_t value) override { _writer->Write(value); }
  void Write(char16_t value) override { _writer->Write(value); }
  void Write(int32_t value) override { _writer->Write(value); }
  void Write(std::span<const uint8_t> buffer, int count) override { _writer->Write(buffer, count); }
  void Write(std::string_view value) override { _writer->Write(value); }
  void Write(double value) override { _writer->Write(value); }
  void Write(float value) override { _writer->Write(value); }
  void Write(uint64_t value) override { _writer->Write(value); }
  void Write(int64_t value) override { _writer->Write(value); }
  void Write(uint32_t value) override { _writer->Write(value); }
  void WriteShortFloat(float value) override { _writer->WriteShortFloat(value); }

 protected:
  std::shared_ptr<IWriter> _writer;
};

}  // namespace Lanternfold::IO
