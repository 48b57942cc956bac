// The view of a three-dimensional box: turned, tilted, and with or without perspective.
#pragma once

#include "platform/types.h"

constexpr double kDegreesPerRadian = 57.2957795;

struct Point3D {
    int x, y, z;
};

// Two opposite corners.
struct Box3D {
    Point3D first, last;
};

// In degrees; the strength of the perspective runs from 0 to 100.
struct ViewAngles {
    int alpha, beta, gamma;
    int persp;
    bool no_persp;
};

struct Projection {
    double A, B, C, D, E, F, G, H, I;  // the rotation
    double xC, yC, zC;                 // the centre of the box
    double MaxDist;                    // half its longest side
    double z0;                         // the distance of the eye; 0 for right angles
};

// A projection that is centred on the box, and still needs Setup3D.
Projection Scale3D(const Box3D& box);
void Setup3D(Projection& view, const ViewAngles& angles);

// The box's centre comes out at (0, 0).
POINT Render3D(const Projection& view, Point3D point);

// The bounds of the box's eight corners.
RECT ProjectedBounds(const Projection& view, const Box3D& box);
