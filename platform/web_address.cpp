// The address check: a small scanner over the parts of an absolute http(s) address.
#include "platform/web_address.h"

#include <cctype>

namespace engine {
namespace {

// Decides whether a string is acceptable by cutting it into scheme, authority and rest, and giving
// each piece to its own yes-or-no helper. isWebAddress drives the order, and the first piece
// refused ends the check. The helpers keep no state and work on views into the caller's string.
// Characters go through unsigned char because the <cctype> functions are undefined for negative
// values.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only `s` is lowered, so `prefix` must already be in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// A DNS name: labels of 1 to 63 letters, digits and inner hyphens, at most 253 bytes.
bool isHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t label = 0;
  // Runs one step past the last character so that the final label is checked like the others.
  for (std::size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      // The zero test comes first: "a..b" stops here with label 0. Otherwise i - label is the
      // label's first character and i - 1 its last.
      if (label == 0 || label > 63 || host[i - 1] == '-' || host[i - label] == '-') return false;
      label = 0;
    } else if (isAlnum(host[i]) || host[i] == '-') {
      ++label;
    } else {
      return false;
    }
  }
  return true;
}

// "[...]" holding hex digits, colons and the dots of an embedded IPv4 address.
bool isIpLiteral(std::string_view host) {
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  bool colon = false;
  for (char c : host.substr(1, host.size() - 2)) {
    if (c == ':') colon = true;
    else if (!isHex(c) && c != '.') return false;
  }
  return colon;
}

bool isPort(std::string_view port) {
  // Five digits at most keep the value under 100000, so the sum below cannot overflow.
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (!isDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

// Path, query and fragment.
bool isRest(std::string_view rest) {
  bool fragment = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '%') {
      // A cut-off escape such as "%4" at the end is refused before its missing digit is read.
      if (i + 2 >= rest.size() || !isHex(rest[i + 1]) || !isHex(rest[i + 2])) return false;
      i += 2;
    } else if (c == '#') {
      if (fragment) return false;
      fragment = true;
    } else if (!isAlnum(c) && std::string_view("-._~/:@?&=+,!*").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  if (url.size() > kLongestWebAddress) return false;
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  std::string_view host = authority;
  // A ']' after the last colon means the colon belongs to the literal: "[::1]" has no port, while
  // "[::1]:80" gives port 80.
  if (const std::size_t colon = authority.rfind(':');
      colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    if (!isPort(authority.substr(colon + 1))) return false;
    host = authority.substr(0, colon);
  }
  if (!isHostName(host) && !isIpLiteral(host)) return false;
  return end == std::string_view::npos || isRest(rest.substr(end));
}

}  // namespace engine
