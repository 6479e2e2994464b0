// The controls' icons say what they do, read from their painted shapes: how many
// separate pieces and how many holes each has, and for the pedals, that a pad hangs on
// an arm or stands on a hinge (a plain ribbed plate reads as a list). The horn is one
// piece: sound waves standing apart from it read as a loudspeaker's volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/ui_icons.h"

namespace {

// The icon's shape: the pixels more than half covered.
struct Mask {
  int width = 0, height = 0;
  std::vector<char> on;
  bool at(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)] != 0; }
};

Mask maskOf(const std::string& icon) {
  engine::TextureRef t = engine::UiIcons::paint(icon);
  Mask m;
  if (!t) return m;
  m.width = t->width;
  m.height = t->height;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) m.on.push_back(t->pixel(x, y).a > 0.5f ? 1 : 0);
  return m;
}

// The regions of pixels that are `value`, each as whether it reaches the icon's border.
// The shape's pixels join across edges, the empty space's across corners too (the usual
// pairing: a gap closes into a hole only where the shape closes round it).
std::vector<bool> regions(const Mask& m, bool value) {
  std::vector<char> seen(m.on.size(), 0);
  std::vector<bool> out;
  for (int start = 0; start < m.width * m.height; ++start) {
    if (seen[static_cast<std::size_t>(start)] || (m.on[static_cast<std::size_t>(start)] != 0) != value) continue;
    bool edge = false;
    std::vector<int> todo{start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!todo.empty()) {
      int i = todo.back();
      todo.pop_back();
      int x = i % m.width, y = i / m.width;
      edge = edge || x == 0 || y == 0 || x == m.width - 1 || y == m.height - 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && value)) continue;
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) continue;
          int j = ny * m.width + nx;
          if (seen[static_cast<std::size_t>(j)] || m.at(nx, ny) != value) continue;
          seen[static_cast<std::size_t>(j)] = 1;
          todo.push_back(j);
        }
    }
    out.push_back(edge);
  }
  return out;
}
int pieces(const Mask& m) { return static_cast<int>(regions(m, true).size()); }
int holes(const Mask& m) {
  std::vector<bool> gaps = regions(m, false);
  return static_cast<int>(std::count(gaps.begin(), gaps.end(), false));
}

struct Shape {
  const char* icon;
  const char* reads;
  int pieces, holes;  // holes: -1 when they do not matter
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.icon; }

class ControlIcon : public ::testing::TestWithParam<Shape> {};

TEST_P(ControlIcon, HasThePiecesAndHolesOfWhatItShows) {
  const Shape& s = GetParam();
  Mask m = maskOf(s.icon);
  ASSERT_GT(m.width, 0) << "no icon " << s.icon;
  EXPECT_EQ(pieces(m), s.pieces) << s.icon << " should read as " << s.reads;
  if (s.holes >= 0) {
    EXPECT_EQ(holes(m), s.holes) << s.icon << " should read as " << s.reads;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlIcon,
                         ::testing::Values(Shape{"ui/horn", "a horn (no waves beside it)", 1, 0},
                                           Shape{"ui/gear_drive", "the letter D", 1, 1},
                                           Shape{"ui/gear_reverse", "the letter R", 1, 1},
                                           Shape{"ui/lock", "a padlock (the shackle's opening and the keyhole)", 1, 2},
                                           Shape{"ui/pedal", "the accelerator, one piece", 1, -1},
                                           Shape{"ui/brake", "the brake, one piece", 1, -1}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           std::string name = info.param.icon + 3;  // without "ui/"
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

// A pedal is a pad held by something narrower (its arm or the neck of its hinge): across
// the figure, away from its very top and bottom, rows differ in width by half or more.
TEST(ControlIcon, PedalsAreAPadOnAnArmOrAHinge) {
  for (const char* icon : {"ui/pedal", "ui/brake"}) {
    Mask m = maskOf(icon);
    ASSERT_GT(m.width, 0) << icon;
    std::vector<int> widths;
    for (int y = 0; y < m.height; ++y) {
      int left = m.width, right = -1;
      for (int x = 0; x < m.width; ++x)
        if (m.at(x, y)) left = std::min(left, x), right = std::max(right, x);
      if (right >= left) widths.push_back(right - left + 1);
    }
    ASSERT_GT(widths.size(), 20u) << icon;
    const std::size_t margin = widths.size() / 10;
    auto inner =
        std::minmax_element(widths.begin() + static_cast<long>(margin), widths.end() - static_cast<long>(margin));
    EXPECT_LE(*inner.first * 2, *inner.second) << icon << " is a plain plate";
  }
}

}  // namespace
