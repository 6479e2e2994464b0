// Writing and strictly validating the preference file: anything our own writer would not have
// produced (a missing checksum, a duplicate key, a stray byte) makes the whole file invalid,
// because a file that is half right cannot be trusted to be right anywhere.
#include "platform/store/preference_file_format.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <type_traits>
#include <unordered_set>

#include "platform/number_text.h"
#include "platform/store/crc32.h"

namespace engine {
namespace {

// The trailing space is part of the prefix: checksumLine() puts the digits right after it, and
// decode() looks for it to tell a wrong checksum from a missing one.
constexpr std::string_view kFooter = "crc32 ";
constexpr char kHex[] = "0123456789abcdef";

// Inverse of readQuotedKey(): whatever is escaped here must be understood there, or a saved key
// makes the whole file invalid on the next load.
void appendQuotedKey(std::string& out, std::string_view key) {
  out += '"';
  // The loop variable must be unsigned. Where char is signed, UTF-8 bytes from 0x80 up would be
  // negative, pass the `c < 0x20` test and index kHex out of range.
  for (unsigned char c : key) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          // High half first, then low: byte 0x1F gives kHex[1] and kHex[15], written as \x1f.
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted key from the front of `line`, leaving `line` just after the closing quote.
bool readQuotedKey(std::string_view& line, std::string& key) {
  // `line` moves only when the closing quote is found. `key` is appended to, not cleared, so the
  // caller passes an empty one; after a failure it may hold part of the key.
  if (line.empty() || line.front() != '"') return false;
  std::size_t i = 1;
  while (i < line.size()) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '"') {
      line.remove_prefix(i + 1);
      return true;
    }
    // The writer escapes every control byte, so a raw one inside the quotes means the line did not
    // come from it.
    if (c < 0x20 || c == 0x7F) return false;
    if (c != '\\') {
      key += static_cast<char>(c);
      ++i;
      continue;
    }
    if (i + 1 >= line.size()) return false;
    const char e = line[i + 1];
    i += 2;
    switch (e) {
      case '\\': key += '\\'; break;
      case '"': key += '"'; break;
      case 'n': key += '\n'; break;
      case 't': key += '\t'; break;
      case 'r': key += '\r'; break;
      case 'x': {
        // `i` is already past the 'x', so the two digits sit at i and i + 1. For \x1f they give 1
        // * 16 + 15 = 31.
        if (i + 2 > line.size()) return false;
        const int hi = hexDigit(line[i]), lo = hexDigit(line[i + 1]);
        if (hi < 0 || lo < 0) return false;
        key += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

// The number must fill the whole text. from_chars() stops at the first character it cannot use, so
// for "300x" `end` falls short of the end and the parse fails; a value too large for T fails
// through `ec`.
template <typename T>
bool parseWhole(std::string_view text, T& value) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return readNumber(text, value);
  } else {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// Takes the line apart from the front. For `i "TotalCoins" 300` the tag and its space go first,
// then the key, then one space, and the remaining "300" must be a number with nothing after it.
bool parseEntry(std::string_view line, PreferenceFileFormat::Entry& entry) {
  if (line.size() < 2 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ') return false;
  const bool isInt = line[0] == 'i';
  line.remove_prefix(2);
  if (!readQuotedKey(line, entry.first)) return false;
  if (line.empty() || line.front() != ' ') return false;
  line.remove_prefix(1);
  if (isInt) {
    int v = 0;
    if (!parseWhole(line, v)) return false;
    entry.second = v;
  } else {
    float v = 0;
    if (!parseWhole(line, v)) return false;
    entry.second = v;
  }
  return true;
}

// encode() appends this line and decode() rebuilds it to compare, so both sides share one
// spelling: eight lowercase digits padded with zeros, then a newline.
std::string checksumLine(std::string_view body) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(crc32(body)));
  return std::string(kFooter) + buf + "\n";
}

}  // namespace

std::string PreferenceFileFormat::encode(const std::vector<std::pair<std::string_view, PreferenceValue>>& entries) {
  std::string out;
  // A rough size guess that saves reallocations; the string still grows if the entries need more.
  out.reserve(32 + entries.size() * 32);
  out += kMagic;
  out += ' ';
  out += std::to_string(kVersion);
  out += '\n';
  // Far more room than an int can need (11 characters with the sign), so to_chars() below cannot
  // run out of space.
  char number[64];
  for (const auto& [key, value] : entries) {
    out += std::holds_alternative<int>(value) ? "i " : "f ";
    appendQuotedKey(out, key);
    out += ' ';
    if (std::holds_alternative<int>(value))
      out.append(number, std::to_chars(number, number + sizeof number, std::get<int>(value)).ptr);
    else out += shortestText(std::get<float>(value));
    out += '\n';
  }
  // The checksum is computed over `out` before the line is appended, so it covers the header and
  // all entries but not itself.
  out += checksumLine(out);
  return out;
}

PreferenceFileFormat::Decoded PreferenceFileFormat::decode(std::string_view text) {
  Decoded result;
  // Clears the entries as well, so a file that fails on a late line hands back none of the earlier
  // ones.
  auto fail = [&](std::string why) {
    result.entries.clear();
    result.error = std::move(why);
    return result;
  };
  if (text.empty()) return fail("empty file");
  // The size test comes before the index: a text that is just the magic word has no character at
  // kMagic.size() to look at.
  if (!text.starts_with(kMagic) || text.size() == kMagic.size() || text[kMagic.size()] != ' ')
    return fail("not a preference file");
  // From here on the text holds at least the magic word, a space and a newline, so `text.size() -
  // 2` below cannot wrap around.
  if (text.back() != '\n') return fail("no checksum line at the end (truncated?)");

  // The checksum line is the last line and covers everything before it.
  const std::size_t footerStart = text.rfind('\n', text.size() - 2) + 1;
  const std::string_view body = text.substr(0, footerStart);
  // If the text has a single line, rfind() gives npos and npos + 1 wraps to 0, so footerStart is
  // 0. Otherwise the last line must equal the rebuilt one byte for byte, which also refuses
  // uppercase digits or extra spaces.
  if (footerStart == 0 || text.substr(footerStart) != checksumLine(body)) {
    return fail(text.substr(footerStart).starts_with(kFooter) ? "checksum mismatch"
                                                              : "no checksum line at the end (truncated?)");
  }

  std::string_view rest = body;
  // Call it only while `rest` is not empty. The body ends in a newline, so each call then finds
  // one and `end + 1` stays within the text.
  auto nextLine = [&rest] {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
  };
  // The checks above guarantee that the first line starts with the magic word and a space, so this
  // substr() cannot start past its end.
  const std::string_view versionText = nextLine().substr(kMagic.size() + 1);
  int version = 0;
  if (!parseWhole(versionText, version)) return fail("unreadable format version");
  if (version != kVersion) return fail("unknown format version " + std::to_string(version));

  std::unordered_set<std::string_view> seen;
  for (int lineNumber = 2; !rest.empty(); ++lineNumber) {
    Entry entry;
    if (!parseEntry(nextLine(), entry)) return fail("bad entry on line " + std::to_string(lineNumber));
    result.entries.push_back(std::move(entry));
  }
  // Views into the entries are taken only now that the vector no longer grows.
  for (const Entry& entry : result.entries) {
    if (!seen.insert(entry.first).second) return fail("duplicate key");
  }
  return result;
}

}  // namespace engine
