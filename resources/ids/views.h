// The names and control ids of the dialogs in resources/views.cpp.
#pragma once

#include <span>

#include "resources/ids/shapes.h"

constexpr const char* kPointDialog = "MS_POINT";
constexpr int kPointValueEdit = 400;
constexpr int kPointBeliefEdit = 401;

constexpr const char* kFuzzifyDialog = "FUZZIFY";
constexpr int kFuzzifyBestEdit = 855;
constexpr int kFuzzifyLowEdit = 860;
constexpr int kFuzzifyHighEdit = 861;
constexpr int kAdjustButton = 862;  // in the gallery too
constexpr int kGalleryButton = 863;

constexpr const char* kShapeGalleryDialog = "GALLERY";
constexpr int kGalleryLowEdit = 105;
constexpr int kGalleryHighEdit = 106;

// A shape is offered as an icon over a radio button, whose id is the shape's code.
struct ShapeChoice {
    FuzzyShape shape;
    const char* icon;

    constexpr int Id() const { return static_cast<int>(shape); }
};

constexpr ShapeChoice kShapeChoices[] = {
    {FuzzyShape::AsymmetricTriangle, "AtriangleIcn"},
    {FuzzyShape::Triangle, "TriangleIcn"},
    {FuzzyShape::Trapezoid, "TrapezoidIcn"},
    {FuzzyShape::DoubleHump, "DHumpIcn"},
    {FuzzyShape::Tent, "TentIcn"},
    {FuzzyShape::Spire, "SpireIcn"},
};

// Those that need no best value.
constexpr std::span<const ShapeChoice> kGalleryShapes = std::span(kShapeChoices).subspan(1);
