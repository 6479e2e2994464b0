// The web addresses the game may hand to the system's opener: absolute http or https
// addresses in the form RFC 3986 gives them, kept to a plain subset. The opener gets the
// address as one argument and no shell ever sees it; this check is the second wall.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The longest address accepted, in bytes.
inline constexpr std::size_t kLongestWebAddress = 2048;

// True for "http://" or "https://" (scheme in any case), then a host (DNS labels of letters,
// digits and inner hyphens, or a bracketed IPv6 literal), an optional port 1 to 65535, and
// a path, query and fragment made of unreserved characters, "%XX" escapes and / : @ ? & = + , ! * #
// (one # at most). No user name, no spaces or control characters, nothing outside ASCII
// (it must come %-escaped), none of $ ( ) ; ' ` | \ < > { } ^ " and at most kLongestWebAddress bytes.
bool isWebAddress(std::string_view url);

}  // namespace engine
