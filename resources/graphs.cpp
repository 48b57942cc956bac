// The dialogs of graphs, pictures and the gallery.
#include "resources/graphs/templates.h"
#include "resources/resources.h"

namespace {

// A red slab on a grey floor.
IconResource Sample3DIcon() {
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    return {kSample3DIcon,
            {
                {{{1, 28}, {23, 28}, {31, 20}, {9, 20}}, kBlack, RGB(192, 192, 192)},
                {{{13, 7}, {17, 3}, {25, 22}, {21, 26}}, kBlack, RGB(128, 0, 0)},
                {{{5, 26}, {13, 7}, {21, 26}}, kBlack, RGB(255, 0, 0)},
            }};
}

}  // namespace

ResourceSet GraphResources() {
    ResourceSet resources{.icons = {Sample3DIcon()}};
    for (const auto& dialogs : {GraphObjectDialogs(), GraphLineDialogs(), GalleryDialogs()})
        resources.dialogs.insert(resources.dialogs.end(), dialogs.begin(), dialogs.end());
    return resources;
}
