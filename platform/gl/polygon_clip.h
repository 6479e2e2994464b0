// Cutting a polygon to a convex outline (Sutherland-Hodgman): what the minimap keeps on
// its round face and what a radial fill keeps inside its rectangle.
#pragma once

#include <vector>

#include "platform/math.h"

namespace engine {

// The part of `subject` (convex, either winding) inside `outline` (convex, counter-
// clockwise); empty when they do not meet.
std::vector<Vec2> clipToConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& outline);

// A regular polygon of `sides` corners round `center` (counter-clockwise), standing for a circle.
std::vector<Vec2> circleOutline(Vec2 center, float radius, int sides);

}  // namespace engine
