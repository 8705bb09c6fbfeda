#pragma once
#include <memory>

#include "framework/io/Stream.hpp"
#include "framework/io/SystemBinaryReader.hpp"

namespace Lanternfold::IO {

// Owns a stream opened for reading and hands out one binary reader over it.
class ReadHandler {
 public:
  explicit ReadHandler(std::shared_ptr<IO::Stream> stream) : _stream(std::move(stream)) {}
  ~ReadHandler() {
    try {
      Dispose();
    } catch (...) {  // a destructor must not throw
    }
  }
  ReadHandler(const ReadHandler&) = delete;
  ReadHandler& operator=(const ReadHandler&) = delete;

  const std::shared_ptr<IO::Stream>& Stream() const { return _stream; }
  // Made on first use; the same reader afterwards.
  SystemBinaryReader& Reader() {
    if (!_reader) _reader = std::make_unique<SystemBinaryReader>(_stream);
    return *_reader;
  }
  void Close() { _stream->Close(); }
  void Dispose() {
    if (_stream) _stream->Close();
  }

 private:
  std::shared_ptr<IO::Stream> _stream;
  std::unique_ptr<SystemBinaryReader> _reader;
};

}  // namespace Lanternfold::IO
