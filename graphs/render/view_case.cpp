// What depends on the side from which a three-dimensional graph is seen, and the places of its slabs.
#include "graphs/render/view_case.h"

#include <cstdlib>

namespace {

// The gaps and thicknesses of the slots before `count`, so a count of 0 gives 0.
int DepthOfLines(const FZGRAPH& graph, int count) {
    int depth = 0;
    for (int slot = 0; slot < count; ++slot) depth += graph.sep[slot] + graph.thick[slot];
    return depth;
}

}  // namespace

ViewCase GetViewCase(const FZGRAPH& graph) {
    const int gamma = graph.gamma;
    if (std::abs(gamma) > 180) return {.gradesRight = true};
    // The two right angles fall on different sides: 90 is reversed and -90 is not. A gamma of 120
    // reverses the order but not the segments, which puts the grades on the right.
    const bool revOrder = gamma < -90 || gamma >= 90;
    const bool revSegs = gamma < 0;
    const bool edgeOn = std::abs(gamma) > 85 && std::abs(gamma) < 95;
    return {.revOrder = revOrder,
            .revSegs = revSegs,
            .frontSegs = edgeOn && (gamma < 0 || graph.persp > 0),
            .gradesRight = revOrder != revSegs};
}

// The sign of `persp` holds the switch and its size the strength: -40 is a strength of 40,
// switched off.
ViewAngles GraphAngles(const FZGRAPH& graph) {
    return {graph.alpha, graph.beta, graph.gamma, std::abs(graph.persp), graph.persp < 0};
}

void SetGraphAngles(FZGRAPH& graph, const ViewAngles& angles) {
    graph.alpha = angles.alpha;
    graph.beta = angles.beta;
    graph.gamma = angles.gamma;
    graph.persp = angles.no_persp ? -angles.persp : angles.persp;
}

// With gaps of 10 and thicknesses of 20, slot 1 begins at 30 + 10 = 40.
int SlabDepth(const FZGRAPH& graph, int slot) {
    return DepthOfLines(graph, slot) + graph.sep[slot];
}

// The first gap is added once more behind the last slab: two lines with gaps of 10 and thicknesses
// of 20 need 70.
int BoxDepth(const FZGRAPH& graph) {
    return graph.sep[0] + DepthOfLines(graph, graph.nLines);
}
