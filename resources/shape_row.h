// The choice of a shape, which the gallery and the fuzzification preferences both offer.
#pragma once

#include "platform/resource.h"
#include "resources/ids/views.h"

// The dialog with a "Shape" group at its top, first in the tab order, whose shapes are spread over its width.
// The group ends at y 52.
DialogTemplate WithShapeRow(DialogTemplate dialog, std::span<const ShapeChoice> shapes);
