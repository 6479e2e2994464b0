// The crowd of walking agents (see nav_crowd.h).
#include "platform/recast/nav_crowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/recast/nav_tiled_mesh.h"

namespace engine {
namespace {

// How far from the mesh (sideways, up and down) an agent or a destination may be and
// still be put on its nearest point: a seat inside a parked taxi is about 1.5 m away.
constexpr float kReach[3] = {2.5f, 3.0f, 2.5f};
constexpr float kSameTarget = 0.05f;     // metres: a repeated destination changes nothing
constexpr float kArrivalSlack = 0.05f;   // metres: arrival even with no stopping distance
constexpr float kMovedByOthers = 0.01f;  // metres the object may drift before we follow it
constexpr float kMaxSubstep = 0.05f;     // seconds per crowd update after a slow frame
constexpr int kMaxSubsteps = 4;
constexpr float kTurnSpeed = 0.05f;   // slower than this the agent keeps its heading
constexpr float kGroundAbove = 0.3f;  // how far the ground may lie over Detour's height
constexpr float kGroundBelow = 1.0f;  // and under it
constexpr int kQueryNodes = 2048;
constexpr int kMaxStraightPath = 64;

// A NaN or infinite setting becomes the low end, so it cannot spread into Detour's sums: a speed
// of NaN makes the agent stand still, and an infinite stopping distance counts as 0.
float sane(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }
Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

std::string text(Vec3 p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}

}  // namespace

// Detour's own allocator made these objects, so its matching free functions must release them.
void NavCrowd::FreeCrowd::operator()(dtCrowd* c) const { dtFreeCrowd(c); }
void NavCrowd::FreeQuery::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavCrowd::NavCrowd() = default;
NavCrowd::~NavCrowd() = default;

// The radius stops at kMaxAgentRadius because useMesh() initialises the crowd for agents no larger
// than that.
dtCrowdAgentParams NavCrowd::paramsOf(const NavAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = sane(a.radius, 0.05f, kMaxAgentRadius);
  p.height = sane(a.height, 0.1f, 10.0f);
  p.maxAcceleration = sane(a.acceleration, 0.0f, 1000.0f);
  p.maxSpeed = sane(a.speed, 0.0f, 100.0f);
  // Both ranges grow with the body: a radius of 0.4 m gives 4.8 m for noticing neighbours and
  // walls, and 12 m for shortening the path.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

// The pointer aims into members_, so a later join() or leave() may leave it dangling.
NavCrowd::Member* NavCrowd::find(const NavAgent& agent) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.agent == &agent; });
  return it == members_.end() ? nullptr : &*it;
}

const NavCrowd::Member* NavCrowd::find(const NavAgent& agent) const {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.agent == &agent; });
  return it == members_.end() ? nullptr : &*it;
}

// The sideways reach is a circle inside Detour's search box: a point 2 m off in x and 2 m off in z
// is 2.83 m away and is refused. Use `nearest` only when the result is not 0.
dtPolyRef NavCrowd::nearestOnMesh(Vec3 p, float nearest[3]) const {
  const float at[3] = {p.x, p.y, p.z};
  dtPolyRef ref = 0;
  dtQueryFilter filter;
  query_->findNearestPoly(at, kReach, &filter, &ref, nearest);
  // Detour offers any polygon whose bounds touch the search box: check the point too.
  if (!ref || std::hypot(nearest[0] - p.x, nearest[2] - p.z) > kReach[0] || std::fabs(nearest[1] - p.y) > kReach[1])
    return 0;
  return ref;
}

// A replaced tile gives its polygons new references, so the old ones in the corridor fail the
// check. An empty corridor counts as invalid too, which makes the caller plan again. The member
// must hold a slot.
bool NavCrowd::pathStillValid(const Member& m) const {
  const dtCrowdAgent* ag = crowd_->getAgent(m.slot);
  const dtPolyRef* path = ag->corridor.getPath();
  dtQueryFilter filter;
  for (int i = 0; i < ag->corridor.getPathCount(); ++i)
    if (!query_->isValidPolyRef(path[i], &filter)) return false;
  return ag->corridor.getPathCount() > 0;
}

bool NavCrowd::useMesh(dtNavMesh* mesh) {
  // Slot numbers mean nothing in the next crowd. Targets and walking flags stay, so that the walk
  // can be taken up again below.
  for (Member& m : members_) m.slot = -1;
  crowd_.reset();
  query_.reset();
  if (!mesh) return true;
  crowd_.reset(dtAllocCrowd());
  query_.reset(dtAllocNavMeshQuery());
  // A failure must empty both pointers, since place(), step() and tilesChanged() test crowd_ alone
  // before they go on to use the query.
  if (!crowd_ || !query_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh) ||
      dtStatusFailed(query_->init(mesh, kQueryNodes))) {
    crowd_.reset();
    query_.reset();
    return false;
  }
  // A stuck agent asks again because the new mesh may reach its target; one that has arrived is
  // only placed.
  for (Member& m : members_)
    if (place(m, m.agent->object().position(), false) && (m.walking || m.stuck)) requestTarget(m);
  return true;
}

void NavCrowd::tilesChanged() {
  if (!crowd_) return;
  dtQueryFilter filter;
  for (Member& m : members_) {
    if (m.slot < 0) {
      if (place(m, m.agent->object().position(), false) && (m.walking || m.stuck)) requestTarget(m);
      continue;
    }
    const dtCrowdAgent* ag = crowd_->getAgent(m.slot);
    bool replaced = false;
    // The corridor's first polygon is the one under the agent. If no ground is found near it, the
    // agent stays without a slot but keeps its walking flag, and a later placement resumes the
    // walk.
    if (!query_->isValidPolyRef(ag->corridor.getFirstPoly(), &filter)) {
      Vec3 at = vec(ag->npos);  // its ground was rebuilt under it
      unplace(m);
      if (!place(m, at, false)) continue;
      replaced = true;
    }
    // Paths through rebuilt tiles hold stale polygons; paths elsewhere stay as they are.
    if (m.stuck || (m.walking && (replaced || !pathStillValid(m)))) requestTarget(m);
  }
}

// Placing is silent here: missing ground is reported once setDestination() or warp() needs it.
void NavCrowd::join(NavAgent& agent) {
  if (find(agent)) return;
  members_.push_back(Member{&agent});
  place(members_.back(), agent.object().position(), false);
}

void NavCrowd::leave(NavAgent& agent) {
  Member* m = find(agent);
  if (!m) return;
  unplace(*m);
  // Erasing shifts the later members down instead of swapping in the last one, which keeps the
  // joining order.
  members_.erase(members_.begin() + (m - members_.data()));
}

bool NavCrowd::place(Member& m, Vec3 where, bool complain) {
  // Noted even when placing fails, so step() tries again only after the object has moved, not
  // every frame.
  m.placed = m.agent->object().position();
  if (!crowd_) {
    if (complain) report(m, Trouble::NoMesh, where);
    return false;
  }
  float nearest[3];
  if (!nearestOnMesh(where, nearest)) {
    if (complain) report(m, Trouble::OffMesh, where);
    return false;
  }
  CURBSIDE_ASSERT(m.slot < 0, "an agent holds one crowd slot at a time");
  dtCrowdAgentParams params = paramsOf(*m.agent);
  int slot = crowd_->addAgent(nearest, &params);
  if (slot < 0) {
    if (complain) report(m, Trouble::CrowdFull, where);
    return false;
  }
  m.slot = slot;
  // Standing on the mesh says nothing about the destination, so that trouble stays noted until
  // requestTarget() finds the target; otherwise each new placement could log it again.
  if (m.trouble != Trouble::DestinationOffMesh) m.trouble = Trouble::None;
  return true;
}

void NavCrowd::unplace(Member& m) {
  CURBSIDE_ASSERT(m.slot < 0 || !crowd_ || crowd_->getAgent(m.slot)->active, "an agent's crowd slot is in use");
  if (m.slot >= 0 && crowd_) crowd_->removeAgent(m.slot);
  m.slot = -1;
}

// The member must hold a slot. True means the target is on the mesh and was handed to the crowd;
// Detour looks for the path in later updates, and stopIfArrived() sees how that went.
bool NavCrowd::requestTarget(Member& m) {
  float nearest[3];
  dtPolyRef ref = nearestOnMesh(m.target, nearest);
  m.arrived = m.stuck = false;
  if (!ref) {
    // Without this the agent would keep walking to its previous destination.
    crowd_->resetMoveTarget(m.slot);
    m.walking = false;
    report(m, Trouble::DestinationOffMesh, m.target);
    return false;
  }
  crowd_->requestMoveTarget(m.slot, ref, nearest);
  m.walking = true;
  if (m.trouble == Trouble::DestinationOffMesh) m.trouble = Trouble::None;
  return true;
}

// Two destinations off the mesh in a row log only the first, because the trouble has not cleared
// in between.
void NavCrowd::report(Member& m, Trouble t, Vec3 where) {
  if (m.trouble == t) return;
  m.trouble = t;
  const std::string name = "Navigation: agent '" + m.agent->object().name() + "' ";
  Log& log = m.agent->object().engine().log();
  switch (t) {
    case Trouble::None: break;
    case Trouble::NoMesh: log.error(name + "has no navigation mesh to walk on"); break;
    case Trouble::OffMesh: log.error(name + "at " + text(where) + " is not on the navigation mesh"); break;
    case Trouble::CrowdFull:
      log.error(name + "cannot walk: the crowd already has " + std::to_string(kMaxAgents) + " agents");
      break;
    case Trouble::DestinationOffMesh:
      log.error(name + "cannot walk to " + text(where) + ": it is not on the navigation mesh");
      break;
  }
}

bool NavCrowd::setDestination(NavAgent& agent, Vec3 target) {
  Member* m = find(agent);
  if (!m) {
    join(agent);
    m = &members_.back();
  }
  // Asking again for the same place would restart the planning, and a caller may do so every
  // frame. A target refused as off the mesh leaves all three flags false, so it is tried again.
  if (m->hasTarget && m->slot >= 0 && distance(target, m->target) < kSameTarget &&
      (m->walking || m->arrived || m->stuck))
    return true;
  m->hasTarget = true;
  m->target = target;
  if (m->slot < 0 && !place(*m, agent.object().position(), true)) return false;
  return requestTarget(*m);
}

bool NavCrowd::warp(NavAgent& agent, Vec3 position, const NavTiledMesh& ground) {
  Member* m = find(agent);
  if (!m) {
    join(agent);
    m = &members_.back();
  }
  // The object moves before place() notes its position; otherwise step() would take the warp for
  // someone else's move and place the agent a second time.
  agent.object().setPosition(position);
  unplace(*m);
  if (!place(*m, position, true)) return false;
  putObject(*m, ground, 0);
  if (m->walking || m->stuck) requestTarget(*m);
  return true;
}

void NavCrowd::step(float dt, const NavTiledMesh& ground) {
  if (!crowd_) return;
  for (Member& m : members_) {
    Vec3 now = m.agent->object().position();
    if (distance(now, m.placed) > kMovedByOthers) {
      unplace(m);
      if (place(m, now, false) && (m.walking || m.stuck)) requestTarget(m);
    }
    if (m.slot < 0) continue;
    dtCrowdAgentParams params = paramsOf(*m.agent);
    crowd_->updateAgentParameters(m.slot, &params);
  }
  if (dt > 0) {
    // A frame of 0.12 s becomes three updates of 0.04 s. One of 0.5 s would need ten, is held to
    // four, and so takes 0.125 s each.
    int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxSubstep)), 1, kMaxSubsteps);
    for (int i = 0; i < steps; ++i) crowd_->update(dt / static_cast<float>(steps), nullptr);
  }
  for (Member& m : members_) {
    if (m.slot < 0) continue;
    stopIfArrived(m);
    putObject(m, ground, dt);
  }
}

void NavCrowd::stopIfArrived(Member& m) {
  if (!m.walking) return;
  const dtCrowdAgent* ag = crowd_->getAgent(m.slot);
  // A failed search leaves the agent stuck rather than idle, so tilesChanged() will ask for the
  // path again.
  if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
    m.walking = false;
    m.stuck = true;
    return;
  }
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  // The crowd lists only the next few corners. Unless the last one is the end of the path, their
  // summed length says nothing about arrival.
  if (ag->ncorners > 0 && !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return;
  float left = 0;
  Vec3 from = vec(ag->npos);
  for (int i = 0; i < ag->ncorners; ++i) {
    Vec3 corner = vec(&ag->cornerVerts[3 * i]);
    left += distance(from, corner);
    from = corner;
  }
  if (left > std::max(sane(m.agent->stoppingDistance, 0.0f, 1e6f), kArrivalSlack)) return;
  // At the end of a partial path the agent waits: a rebuild may open the way.
  (ag->partial ? m.stuck : m.arrived) = true;
  m.walking = false;
  crowd_->resetMoveTarget(m.slot);
}

void NavCrowd::putObject(Member& m, const NavTiledMesh& ground, float dt) {
  const dtCrowdAgent* ag = crowd_->getAgent(m.slot);
  SceneObject& o = m.agent->object();
  Vec3 p = vec(ag->npos);
  // Without ground in that range the object keeps Detour's height.
  if (std::optional<float> y = ground.groundHeight(p, kGroundAbove, kGroundBelow)) p.y = *y;
  o.setPosition(p);
  // Read back from the object, so that step() later compares like with like.
  m.placed = o.position();
  Vec3 flat{ag->vel[0], 0, ag->vel[2]};
  if (dt <= 0 || length(flat) < kTurnSpeed) return;
  float want = std::atan2(flat.x, flat.z) * kRadToDeg, have = o.yaw();
  // Brings the turn into the half circle either way, so the agent takes the short side: from 170
  // to -170 degrees, 200 - 180 gives 20, not -340.
  float turn = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
  float most = sane(m.agent->angularSpeed, 0.0f, 1e6f) * dt;
  o.setRotation(Quat::angleAxis(have + std::clamp(turn, -most, most), Vec3::up()));
}

Vec3 NavCrowd::velocity(const NavAgent& agent) const {
  const Member* m = find(agent);
  if (!m || m->slot < 0) return {};
  return vec(crowd_->getAgent(m->slot)->vel);
}

bool NavCrowd::hasPath(const NavAgent& agent) const {
  const Member* m = find(agent);
  return m && m->slot >= 0 && m->walking && crowd_->getAgent(m->slot)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavCrowd::remainingDistance(const NavAgent& agent) const {
  const Member* m = find(agent);
  if (!m || m->slot < 0 || !m->walking) return 0;
  const dtCrowdAgent* ag = crowd_->getAgent(m->slot);
  // While the path is still being planned, the straight line stands in for its length.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return distance(vec(ag->npos), vec(ag->targetPos));
  const dtPathCorridor& c = ag->corridor;
  float points[kMaxStraightPath * 3];
  int n = 0;
  query_->findStraightPath(ag->npos, c.getTarget(), c.getPath(), c.getPathCount(), points, nullptr, nullptr, &n,
                           kMaxStraightPath);
  float left = 0;
  Vec3 from = vec(ag->npos);
  for (int i = 0; i < n; ++i) {
    Vec3 p = vec(&points[3 * i]);
    left += distance(from, p);
    from = p;
  }
  // When the path has more corners than fit, the rest is counted as a straight line; otherwise the
  // last point is the target and this adds nothing.
  return left + distance(from, vec(c.getTarget()));
}

}  // namespace engine
