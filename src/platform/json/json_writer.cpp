/*
 * Appends JSON text to one string as the calls arrive, with no tree and no check of nesting. The
 * shared state is needComma_: a finished value or closed container sets it, and separate() turns
 * it into a comma before the next item. Callers must therefore pair begin and end calls and put
 * key() before each object member's value.
 */
#include "platform/json/json_writer.h"

#include <cmath>
#include <cstdio>

namespace engine {

void JsonWriter::separate() {
  if (needComma_) out_ += ',';
  needComma_ = false;
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += '{';
  return *this;
}
JsonWriter& JsonWriter::endObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += '[';
  return *this;
}
JsonWriter& JsonWriter::endArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}
// Leaves needComma_ false, so the value follows the colon directly: key a, value 1, key b gives
// "a":1,"b":.
JsonWriter& JsonWriter::key(std::string_view name) {
  separate();
  out_ += '"' + escape(name) + "\":";
  return *this;
}
JsonWriter& JsonWriter::value(std::string_view text) {
  separate();
  out_ += '"' + escape(text) + '"';
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::value(double number) {
  separate();
  if (!std::isfinite(number)) {
    out_ += "null";  // JSON has no NaN or infinity
  } else {
    char buf[32];
    // Keeps six significant digits, so 1234567.0 comes out as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", number);
    out_ += buf;
  }
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::value(int number) {
  return value(static_cast<long long>(number));
}
JsonWriter& JsonWriter::value(long long number) {
  separate();
  out_ += std::to_string(number);
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::value(unsigned long long number) {
  separate();
  out_ += std::to_string(number);
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
  needComma_ = true;
  return *this;
}
JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  needComma_ = true;
  return *this;
}

std::string JsonWriter::escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace engine
