/*
 * Turns a list of triangles into a tiled Detour navigation mesh, with Recast doing the work per
 * tile. Build checks and copies the input, picks a tile grid whose ids fit Detour's references,
 * then takes each tile that has triangles near it through voxels, filters, regions, contours and
 * polygons before adding it to the dtNavMesh. The mesh, the adjusted settings and the counts
 * gather in the Impl of the NavMesh being built. Any failure returns null with a message, and the
 * owning objects free the partial work.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

struct NavMesh::Impl {
  // Owned here. Freeing it also frees the tile data, since tiles are added with DT_TILE_FREE_DATA.
  dtNavMesh* mesh = nullptr;
  // The settings as used, after clamping and tile growth, so they may differ from what the caller
  // passed to Build.
  NavMeshBuildSettings settings;
  int tiles = 0;
  int polys = 0;
  ~Impl() {
    if (mesh) dtFreeNavMesh(mesh);
  }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;
int NavMesh::tileCount() const {
  return impl_->tiles;
}
int NavMesh::polyCount() const {
  return impl_->polys;
}
const NavMeshBuildSettings& NavMesh::settings() const {
  return impl_->settings;
}
// The pointer stays owned by this NavMesh and is valid only as long as it lives.
void* NavMesh::detourMesh() const {
  return impl_->mesh;
}

namespace {

// Owns Recast's intermediate results of one tile.
struct TileBuild {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  // Stages that were not reached leave null pointers, which Recast's free functions accept, so
  // Build can return or continue at any step.
  ~TileBuild() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// Rounds up: the number of bits needed to number v items. Log2(1) is 0, Log2(5) is 3 and Log2(8)
// is 3.
int Log2(unsigned v) {
  int r = 0;
  while ((1u << r) < v) ++r;
  return r;
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Build(std::span<const glm::vec3> vertices,
                                        std::span<const std::uint32_t> indices,
                                        const NavMeshBuildSettings& s, std::string* error) {
  auto fail = [&](std::string message) -> std::shared_ptr<NavMesh> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  if (vertices.empty() || indices.size() < 3) return fail("navigation: no walkable triangles");
  // Recast takes vertex counts and indices as int.
  if (vertices.size() > std::size_t(0x7fffffff)) return fail("navigation: too many vertices");
  std::vector<float> verts;
  verts.reserve(vertices.size() * 3);
  // Inverted bounds, so the first vertex replaces both. They cover every vertex passed in, used by
  // a triangle or not.
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const glm::vec3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return fail("navigation: a vertex is not a finite number");
    verts.insert(verts.end(), {v.x, v.y, v.z});
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  std::vector<int> tris;
  tris.reserve(indices.size());
  // One or two left-over indices at the end are ignored: 8 indices give 2 triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
        indices[i + 2] >= vertices.size())
      return fail(fmt::format("navigation: triangle {} has a vertex index out of range", i / 3));
    tris.insert(tris.end(), {int(indices[i]), int(indices[i + 1]), int(indices[i + 2])});
  }
  const int ntris = int(tris.size() / 3);
  // Triangle bounds on the ground plane, to give each tile only what touches it.
  std::vector<glm::vec4> triBounds(ntris);
  for (int t = 0; t < ntris; ++t) {
    glm::vec3 a = vertices[tris[t * 3]], b = vertices[tris[t * 3 + 1]],
              c = vertices[tris[t * 3 + 2]];
    // Packed as x = min x, y = min z, z = max x, w = max z; the overlap test in the tile loop
    // depends on this order.
    triBounds[t] = {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                    std::max({a.z, b.z, c.z})};
  }

  NavMeshBuildSettings cfgIn = s;
  cfgIn.cellSize = std::max(cfgIn.cellSize, 0.05f);
  cfgIn.cellHeight = std::max(cfgIn.cellHeight, 0.05f);
  cfgIn.tileSize = std::clamp(cfgIn.tileSize, 16, 1024);
  // Flat ground has equal lo.y and hi.y; the padding gives the height field some volume and leaves
  // headroom for an agent on the highest point.
  lo.y -= 1.f;
  hi.y += cfgIn.agentHeight + 1.f;
  // Grow tiles until tile and polygon ids fit Detour's 32-bit references (22 bits for both
  // leaves at least 10 bits of salt).
  float tileWorld = cfgIn.tileSize * cfgIn.cellSize;
  int tw = 0, th = 0;
  // With 64 cells of 0.25 a tile is 16 units wide, so a 4000x4000 area needs 250x250 tiles, or 16
  // bits. Doubling to 128 cells gives 125x125 = 15625 tiles, which fit in 14 bits, and the loop
  // ends.
  for (;;) {
    tw = int(std::ceil((hi.x - lo.x) / tileWorld));
    th = int(std::ceil((hi.z - lo.z) / tileWorld));
    tw = std::max(tw, 1);
    th = std::max(th, 1);
    if (Log2(unsigned(tw) * unsigned(th)) <= 14 || cfgIn.tileSize >= 1024) break;
    cfgIn.tileSize *= 2;
    tileWorld = cfgIn.tileSize * cfgIn.cellSize;
  }
  int tileBits = Log2(unsigned(tw) * unsigned(th));
  if (tileBits > 14) return fail("navigation: the walkable area is too large");
  // Tiles and polygons share the 22 bits: 6 tiles take 3 bits, leaving 19 bits or 524288 polygons
  // per tile.
  int polyBits = 22 - tileBits;

  auto result = std::shared_ptr<NavMesh>(new NavMesh());
  result->impl_->settings = cfgIn;
  dtNavMesh* nav = dtAllocNavMesh();
  if (!nav) return fail("navigation: out of memory");
  // Stored before init, so that a failure from here on frees the mesh along with result.
  result->impl_->mesh = nav;
  dtNavMeshParams params{};
  params.orig[0] = lo.x;
  params.orig[1] = lo.y;
  params.orig[2] = lo.z;
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  if (dtStatusFailed(nav->init(&params))) return fail("navigation: Detour refused the mesh layout");

  rcConfig cfg{};
  cfg.cs = cfgIn.cellSize;
  cfg.ch = cfgIn.cellHeight;
  cfg.walkableSlopeAngle = cfgIn.agentMaxSlope;
  // Rounded to the cautious side: height and radius up, climb down. With cells of 0.3, a height of
  // 2 becomes 7 cells, a climb of 0.75 becomes 2 and a radius of 0.5 becomes 2.
  cfg.walkableHeight = int(std::ceil(cfgIn.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(cfgIn.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(cfgIn.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(cfgIn.edgeMaxLen / cfg.cs);
  cfg.maxSimplificationError = cfgIn.edgeMaxError;
  // The sizes are edge lengths in cells while Recast wants areas: 8 becomes 64 cells.
  cfg.minRegionArea = int(cfgIn.regionMinSize * cfgIn.regionMinSize);
  cfg.mergeRegionArea = int(cfgIn.regionMergeSize * cfgIn.regionMergeSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = cfgIn.tileSize;
  // The margin lets erosion and regions near a tile's edge see the geometry beyond it, so
  // neighbouring tiles line up. A radius of 2 gives a border of 5, and 64 cells become a field of
  // 74.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // Recast treats 0 as no height sampling inside polygons.
  cfg.detailSampleDist = cfgIn.detailSampleDist < 0.9f ? 0.f : cfg.cs * cfgIn.detailSampleDist;
  cfg.detailSampleMaxError = cfg.ch * cfgIn.detailSampleMaxError;

  rcContext ctx(false);
  std::vector<int> tileTris;
  std::vector<unsigned char> areas;
  const int maxPolysPerTile = 1 << polyBits;
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      float bmin[3] = {lo.x + tx * tileWorld, lo.y, lo.z + ty * tileWorld};
      float bmax[3] = {lo.x + (tx + 1) * tileWorld, hi.y, lo.z + (ty + 1) * tileWorld};
      float border = cfg.borderSize * cfg.cs;
      bmin[0] -= border;
      bmin[2] -= border;
      bmax[0] += border;
      bmax[2] += border;
      tileTris.clear();
      for (int t = 0; t < ntris; ++t) {
        const glm::vec4& b = triBounds[t];
        // Compares bounding boxes, border included, so a triangle can be listed for several tiles.
        if (b.z < bmin[0] || b.x > bmax[0] || b.w < bmin[2] || b.y > bmax[2]) continue;
        tileTris.insert(tileTris.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
      }
      if (tileTris.empty()) continue;
      const int nt = int(tileTris.size() / 3);
      rcConfig tc = cfg;
      rcVcopy(tc.bmin, bmin);
      rcVcopy(tc.bmax, bmax);
      TileBuild tb;
      tb.solid = rcAllocHeightfield();
      if (!tb.solid || !rcCreateHeightfield(&ctx, *tb.solid, tc.width, tc.height, tc.bmin, tc.bmax,
                                            tc.cs, tc.ch))
        return fail("navigation: could not make a height field");
      // Starts as not walkable; the marking call only sets triangles within the slope limit.
      // Steeper ones are still rasterised and act as obstacles.
      areas.assign(nt, 0);
      rcMarkWalkableTriangles(&ctx, tc.walkableSlopeAngle, verts.data(), int(vertices.size()),
                              tileTris.data(), nt, areas.data());
      if (!rcRasterizeTriangles(&ctx, verts.data(), int(vertices.size()), tileTris.data(),
                                areas.data(), nt, *tb.solid, tc.walkableClimb))
        return fail("navigation: could not rasterise the walkable triangles");
      // The order matters: low steps such as kerbs become walkable first, then ledges with too
      // deep a drop and spans with too little headroom are taken out.
      rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *tb.solid);
      rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *tb.solid);
      rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *tb.solid);
      tb.chf = rcAllocCompactHeightfield();
      if (!tb.chf ||
          !rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *tb.solid, *tb.chf))
        return fail("navigation: could not compact the height field");
      // Pulls the area in by the agent's radius, so a path for the agent's centre keeps its body
      // clear of walls.
      if (!rcErodeWalkableArea(&ctx, tc.walkableRadius, *tb.chf))
        return fail("navigation: could not erode the walkable area");
      // The regions grow from the distance field, so it has to be built first.
      if (!rcBuildDistanceField(&ctx, *tb.chf) ||
          !rcBuildRegions(&ctx, *tb.chf, tc.borderSize, tc.minRegionArea, tc.mergeRegionArea))
        return fail("navigation: could not build regions");
      tb.cset = rcAllocContourSet();
      if (!tb.cset ||
          !rcBuildContours(&ctx, *tb.chf, tc.maxSimplificationError, tc.maxEdgeLen, *tb.cset))
        return fail("navigation: could not build contours");
      // Nothing walkable remained in this tile, which is not an error; its slot in the grid stays
      // empty.
      if (tb.cset->nconts == 0) continue;
      tb.pmesh = rcAllocPolyMesh();
      if (!tb.pmesh || !rcBuildPolyMesh(&ctx, *tb.cset, tc.maxVertsPerPoly, *tb.pmesh))
        return fail("navigation: could not build polygons");
      tb.dmesh = rcAllocPolyMeshDetail();
      if (!tb.dmesh || !rcBuildPolyMeshDetail(&ctx, *tb.pmesh, *tb.chf, tc.detailSampleDist,
                                              tc.detailSampleMaxError, *tb.dmesh))
        return fail("navigation: could not build the detail mesh");
      if (tb.pmesh->npolys == 0) continue;
      // Detour stores vertex indices in 16 bits, and the polygon count must fit the bits set aside
      // for it above.
      if (tb.pmesh->nverts >= 0xffff || tb.pmesh->npolys > maxPolysPerTile)
        return fail(fmt::format("navigation: tile {},{} has too many polygons", tx, ty));
      // Detour's query filter rejects polygons whose flags are 0, so walkable ones need a bit set.
      for (int i = 0; i < tb.pmesh->npolys; ++i)
        tb.pmesh->flags[i] = tb.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
      dtNavMeshCreateParams p{};
      p.verts = tb.pmesh->verts;
      p.vertCount = tb.pmesh->nverts;
      p.polys = tb.pmesh->polys;
      p.polyAreas = tb.pmesh->areas;
      p.polyFlags = tb.pmesh->flags;
      p.polyCount = tb.pmesh->npolys;
      p.nvp = tb.pmesh->nvp;
      p.detailMeshes = tb.dmesh->meshes;
      p.detailVerts = tb.dmesh->verts;
      p.detailVertsCount = tb.dmesh->nverts;
      p.detailTris = tb.dmesh->tris;
      p.detailTriCount = tb.dmesh->ntris;
      // These are in world units, unlike the cell counts in cfg.
      p.walkableHeight = cfgIn.agentHeight;
      p.walkableRadius = cfgIn.agentRadius;
      p.walkableClimb = cfgIn.agentMaxClimb;
      p.tileX = tx;
      p.tileY = ty;
      p.tileLayer = 0;
      // Recast has already taken the border off these bounds, so they match the tile's place in
      // the grid.
      rcVcopy(p.bmin, tb.pmesh->bmin);
      rcVcopy(p.bmax, tb.pmesh->bmax);
      p.cs = tc.cs;
      p.ch = tc.ch;
      p.buildBvTree = true;
      unsigned char* data = nullptr;
      int size = 0;
      if (!dtCreateNavMeshData(&p, &data, &size))
        return fail(fmt::format("navigation: Detour refused tile {},{}", tx, ty));
      // On success the mesh takes ownership of data; on failure it is still ours and must be freed
      // here.
      if (dtStatusFailed(nav->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return fail(fmt::format("navigation: could not add tile {},{}", tx, ty));
      }
      result->impl_->tiles += 1;
      result->impl_->polys += tb.pmesh->npolys;
    }
  }
  // Triangles that are all too steep, or areas eroded away, end here and not in an empty mesh.
  if (result->impl_->tiles == 0) return fail("navigation: nothing walkable after filtering");
  if (error) error->clear();
  return result;
}

}  // namespace engine
