/*
 * Cuts JSON into tokens with a state machine: _expect says what may come next and _stack holds the
 * brackets still open. Next skips white space, picks a case by _expect and scans one token inside
 * the window held in _s. When a chunk ends inside a token, Refill moves the token's bytes to the
 * front, appends more, and Next scans it again from its first byte. _expect moves on only once a
 * token or comma is complete, so the repeat takes the same case.
 */
#include "framework/attributes/JsonTokenizer.hpp"

namespace Lanternfold::Attributes::Detail {

JsonTokenizer::JsonTokenizer(std::string_view whole) {
  _s.begin = _s.p = whole.data();
  _s.end = whole.data() + whole.size();
  _s.final = true;
}

JsonTokenizer::JsonTokenizer(ByteSource source, size_t chunk) : _source(std::move(source)), _buffer(chunk) {
  _s.begin = _s.p = _s.end = _buffer.data();
  // An empty function counts as a source already at its end, so Refill never calls it.
  _s.final = !_source;
}

bool JsonTokenizer::Refill(const char* keep) {
  if (_s.final) return false;
  size_t kept = static_cast<size_t>(_s.end - keep);
  // Must come before begin is reset: base counts the bytes dropped ahead of the window.
  _s.base += static_cast<uint64_t>(keep - _s.begin);
  // A token longer than half the buffer: grow, so every refill makes real progress.
  if (kept > _buffer.size() / 2) {
    std::vector<char> bigger(_buffer.size() * 2);
    std::memcpy(bigger.data(), keep, kept);
    _buffer.swap(bigger);
  } else {
    // The kept bytes can overlap their new place, hence memmove.
    std::memmove(_buffer.data(), keep, kept);
  }
  size_t n = _source(reinterpret_cast<uint8_t*>(_buffer.data() + kept), _buffer.size() - kept);
  // Still returns true, so the caller looks once more at the kept bytes, now with final set; the
  // next call returns false.
  if (n == 0) _s.final = true;
  _s.begin = _s.p = _buffer.data();
  _s.end = _buffer.data() + kept + n;
  return true;
}

StreamToken JsonTokenizer::Close(char open) {
  // For "[1}" the stack's top is '[' while '{' is asked for, so it fails here.
  if (_stack.empty() || _stack.back() != open) _s.FailUnexpected(_s.p);
  _stack.pop_back();
  ++_s.p;
  AfterValue();
  return open == '{' ? StreamToken::ObjectEnd : StreamToken::ArrayEnd;
}

StreamToken JsonTokenizer::Next() {
  if (!_started) {
    while (!_s.SkipBom()) Refill(_s.p);
    _started = true;
  }
  for (;;) {
    while (!_s.SkipWhite()) {
      if (!Refill(_s.end)) {
        // Input may end only between top-level values.
        if (!_stack.empty() || _expect != Expect::TopValue) _s.Fail("Unexpected end of data", _s.end);
        return StreamToken::None;
      }
    }
    const char* start = _s.p;
    const char c = *_s.p;
    bool complete = true;
    StreamToken token = StreamToken::None;
    switch (_expect) {
      case Expect::AfterValue:
        if (c == ',') {
          ++_s.p;
          // After a comma a closing bracket no longer fits: "[1,]" and "{"a":1,}" both fail at the
          // bracket.
          _expect = _stack.back() == '{' ? Expect::Name : Expect::Value;
          continue;
        }
        if (c == '}') return Close('{');
        if (c == ']') return Close('[');
        _s.FailUnexpected(_s.p);
      case Expect::ObjectFirst:
        if (c == '}') return Close('{');
        [[fallthrough]];
      case Expect::Name: {
        if (c != '"') _s.FailUnexpected(_s.p);
        _text.clear();
        complete = _s.ScanString(_text);
        if (complete) {
          // The colon belongs to the name: the value is read as the next token.
          while (complete && !_s.SkipWhite()) {
            if (_s.final) _s.Fail("Unexpected end of data", _s.end);
            // The name is complete but its colon may be in the next chunk, so the whole name is
            // scanned again.
            complete = false;
          }
          if (complete) {
            if (*_s.p != ':') _s.FailUnexpected(_s.p);
            ++_s.p;
            _expect = Expect::Value;
            token = StreamToken::PropertyName;
          }
        }
        break;
      }
      case Expect::ArrayFirst:
        if (c == ']') return Close('[');
        [[fallthrough]];
      case Expect::TopValue:
      case Expect::Value:
        switch (c) {
          case '{':
          case '[':
            // Checked before the push, so _stack never grows past kMaxJsonDepth.
            if (_stack.size() >= static_cast<size_t>(kMaxJsonDepth))
              _s.Fail("Nesting deeper than 512 levels", _s.p);
            _stack.push_back(c);
            ++_s.p;
            _expect = c == '{' ? Expect::ObjectFirst : Expect::ArrayFirst;
            return c == '{' ? StreamToken::ObjectStart : StreamToken::ArrayStart;
          case '"':
            _text.clear();
            complete = _s.ScanString(_text);
            token = StreamToken::String;
            break;
          case 't':
          case 'f':
          case 'n':
          case 'T':
          case 'F': {
            int kind = 0;
            complete = _s.ScanLiteral(kind);
            _boolean = kind == 2;
            token = kind == 0 ? StreamToken::Null : StreamToken::Boolean;
            break;
          }
          default:
            if (c != '-' && !IsJsonDigit(c)) _s.FailUnexpected(_s.p);
            complete = _s.ScanNumber(_number);
            // For a number cut off by the window this choice is provisional; the token is dropped
            // below and chosen again after the rescan.
            if (!_number.isInteger)
              token = StreamToken::Double;
            else if (_number.integer >= INT32_MIN && _number.integer <= INT32_MAX)
              token = StreamToken::Int;
            else
              token = StreamToken::Long;
            break;
        }
        if (complete) AfterValue();
        break;
    }
    if (complete) return token;
    // The window ended inside the token: read more and scan it again from its start.
    _s.p = start;
    Refill(start);
  }
}

}  // namespace Lanternfold::Attributes::Detail
