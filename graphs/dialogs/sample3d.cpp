// The wire-frame preview of the orientation dialog: three fixed shapes in a box.
#include "graphs/dialogs/sample3d.h"

#include <vector>

#include "graphs/render/projection.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "resources/ids/graphs.h"

namespace {

// Draws three flat outlines, thickened into solids and set one behind another in an open box, as
// seen from the angles in the window data. Painting builds a projection from those angles, fits
// the projected box into the window and then draws lines only. The window keeps no picture of its
// own, so whoever changes the angles must invalidate it.
constexpr POINT kShape1[] = {{0, 0}, {0, 40}, {5, 40}, {25, 0}};
constexpr POINT kShape2[] = {{20, 0}, {25, 40}, {40, 0}};
constexpr POINT kShape3[] = {{0, 0}, {35, 10}, {50, 40}, {50, 0}};
constexpr std::span<const POINT> kShapes[] = {kShape1, kShape2, kShape3};

constexpr int Thick = 10;
constexpr int Sep = 5;
// The depth is three slabs with a gap before, between and after them: 4 * 5 + 3 * 10 = 50.
constexpr Point3D kSceneSize{50 + 2 * Sep, 40 + Sep, 4 * Sep + 3 * Thick};
constexpr Box3D kScene{{0, 0, 0}, kSceneSize};

constexpr int kMargin = 5;

void DrawLoop(HDC hDC, const Projection& view, const std::vector<Point3D>& corners) {
    // Starting from the last corner closes the outline: four corners give five points. The list
    // must not be empty.
    std::vector<POINT> loop{Render3D(view, corners.back())};
    for (const Point3D corner : corners) loop.push_back(Render3D(view, corner));
    Polyline(hDC, loop);
}

void DrawBox(HDC hDC, const Projection& view) {
    const auto [x, y, z] = kSceneSize;
    // Only the three faces that meet at the origin are drawn, which leaves the box open towards
    // the shapes.
    DrawLoop(hDC, view, {{0, 0, 0}, {0, y, 0}, {0, y, z}, {0, 0, z}});
    DrawLoop(hDC, view, {{0, 0, 0}, {0, 0, z}, {x, 0, z}, {x, 0, 0}});
    DrawLoop(hDC, view, {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}});
}

void DrawShape(HDC hDC, const Projection& view, std::span<const POINT> shape, int z) {
    std::vector<Point3D> front, back;
    for (const auto [x, y] : shape) {
        front.push_back({x, y, z});
        back.push_back({x, y, z + Thick});
    }
    DrawLoop(hDC, view, front);
    // The side from the last corner back to the first needs no loop of its own, because its four
    // edges already belong to the front, the back and the first and last sides drawn here.
    for (size_t i = 0; i + 1 < shape.size(); ++i)
        DrawLoop(hDC, view, {back[i], front[i], front[i + 1], back[i + 1]});
    DrawLoop(hDC, view, back);
}

// The scene's grades grow upward, where a graph's grow downward; that is why it takes the tilt as it is
// shown.
void DrawSample3D(HWND hWnd, HDC hDC) {
    const ViewAngles* angles = WindowData<ViewAngles>(hWnd);
    // Without angles in the window data, nothing is drawn.
    if (!angles) return;
    Projection view = Scale3D(kScene);
    Setup3D(view, *angles);
    // The bounds are taken after the angles are set, so the whole turned box fits.
    const RECT bounds = ProjectedBounds(view, kScene);
    const RECT area = InflateRect(GetClientRect(hWnd), -kMargin, -kMargin);

    const SavedDC saved(hDC);
    SetMapMode(hDC, MM_ISOTROPIC);
    SetWindowOrg(hDC, bounds.left, bounds.bottom);
    // The negative height makes y grow upward, with the largest y at the top of the area. In this
    // mapping mode the window extent must be set before the viewport extent, as Windows adjusts
    // the latter to keep both scales equal.
    SetWindowExt(hDC, RectWidth(bounds), -RectHeight(bounds));
    SetViewportOrg(hDC, area.left, area.top);
    SetViewportExt(hDC, RectWidth(area), RectHeight(area));

    DrawBox(hDC, view);
    // The slabs start at depths 5, 20 and 35, and the last ends at 45, one gap short of the box.
    int z = Sep;
    for (const std::span<const POINT> shape : kShapes) {
        DrawShape(hDC, view, shape, z);
        z += Thick + Sep;
    }
}

LRESULT Sample3DProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hWnd, message, wParam, lParam);
    // The temporary paint context lives until the end of this statement, so it covers all of the
    // drawing.
    DrawSample3D(hWnd, PaintDC(hWnd));
    return 0;
}

}  // namespace

// This must succeed before the orientation dialog opens, since its preview is a window of this
// class.
bool Init3DCtrl() {
    return RegisterClass(
        {.name = kSample3DClass, .proc = Sample3DProc, .style = CS_DBLCLKS, .icon = kSample3DIcon});
}
