// The walking agents: a DetourCrowd over the navigation mesh, and the link between each
// crowd slot and the NavAgent whose object it moves.
//
// Every frame the crowd notices objects that someone else moved (and puts their agents
// there), copies each agent's settings, steps the crowd, stops agents that reached
// their destination, and puts each object on the real ground under its agent (Detour's
// positions float a little above it), turned towards its walk.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <vector>

#include "platform/math.h"

class dtCrowd;
class dtNavMeshQuery;
struct dtCrowdAgentParams;

namespace engine {

class NavAgent;
class NavTiledMesh;

class NavCrowd {
 public:
  static constexpr int kMaxAgents = 128;
  static constexpr float kMaxAgentRadius = 1.5f;

  NavCrowd();
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // A new mesh (nullptr: none). Every agent joins it again where its object stands.
  // False when the crowd could not be made (out of memory).
  bool useMesh(dtNavMesh* mesh);
  // Some tiles of the mesh were rebuilt: agents whose ground vanished are put back on
  // the mesh, and every walking agent plans its path again.
  void tilesChanged();

  void join(NavAgent& agent);
  void leave(NavAgent& agent);
  bool setDestination(NavAgent& agent, Vec3 target);
  bool warp(NavAgent& agent, Vec3 position, const NavTiledMesh& ground);
  void step(float dt, const NavTiledMesh& ground);

  Vec3 velocity(const NavAgent& agent) const;
  float remainingDistance(const NavAgent& agent) const;
  bool hasPath(const NavAgent& agent) const;

 private:
  enum class Trouble { None, NoMesh, OffMesh, CrowdFull, DestinationOffMesh };
  struct Member {
    NavAgent* agent = nullptr;
    int slot = -1;           // crowd slot; -1 while not on the mesh
    bool hasTarget = false;  // a destination was asked for since joining
    Vec3 target{};
    bool walking = false;             // towards the target
    bool arrived = false;             // at the target
    bool stuck = false;               // as near the target as the mesh allows, or no path found
    Vec3 placed{};                    // where the object was last put (or found)
    Trouble trouble = Trouble::None;  // reported once until it clears
  };
  struct FreeCrowd {
    void operator()(dtCrowd* c) const;
  };
  struct FreeQuery {
    void operator()(dtNavMeshQuery* q) const;
  };

  // The mesh point nearest `p` within reach, or 0.
  dtPolyRef nearestOnMesh(Vec3 p, float nearest[3]) const;
  bool pathStillValid(const Member& m) const;
  Member* find(const NavAgent& agent);
  const Member* find(const NavAgent& agent) const;
  // Puts the agent on the mesh point nearest `where`; `complain` writes the error line.
  bool place(Member& m, Vec3 where, bool complain);
  void unplace(Member& m);
  bool requestTarget(Member& m);
  void report(Member& m, Trouble t, Vec3 where);
  void stopIfArrived(Member& m);
  void putObject(Member& m, const NavTiledMesh& ground, float dt);
  static dtCrowdAgentParams paramsOf(const NavAgent& agent);

  std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
  std::vector<Member> members_;  // in joining order, which fixes the stepping order
};

}  // namespace engine
