// The small pictures of the gallery dialog.
#include "graphs/gallery/thumbnail.h"

#include "graphs/dialogs/dialog_fields.h"
#include "graphs/objects/graphic_painting.h"
#include "graphs/render/graph_picture.h"
#include "platform/gdi.h"
#include "platform/paint.h"

namespace {

// Paints the thumbnails and turns clicks into selections. Each window works out its template
// afresh from the dialog's view and its own control id, so showing another group takes only a
// repaint: with dGroup 3, the third thumbnail stands for group 4, slot 3.
TemplateId ShownTemplate(HWND hWnd, const GalleryView& view) {
    return {view.dGroup + 1, GetDlgCtrlID(hWnd) - kGalleryThumbnail0 + 1};
}

void DrawGalCtrl(HWND hWnd, HDC hDC, const GalleryView& view) {
    const RECT client = GetClientRect(hWnd);
    const TemplateId id = ShownTemplate(hWnd, view);
    GallerySlot& slot = *FindSlot(ProgramGallery(), id);
    const Owned background(CreateSolidBrush(slot.Templ ? slot.Templ->bkgndCol : GetSysColor(COLOR_WINDOW)));
    FillRect(hDC, client, background);
    // The picture is made at the first painting and kept in the slot, until SetTemplate drops it.
    if (slot.Templ && !slot.mFile) slot.mFile = FzGTmplToMFile(*slot.Templ);
    PlayStretched(hDC, client, slot.mFile);
    if (id == view.selection) InvertRect(hDC, client);
}

void OnClick(HWND hWnd, GalleryView& view, int notification) {
    const TemplateId id = ShownTemplate(hWnd, view);
    const bool pickable = id.group <= ProgramGallery().nGalGrp && FindSlot(ProgramGallery(), id)->Templ;
    if (!view.GalleryEdit && !pickable) return;
    // The dialog handles the message before SendMessage returns, so the selection has to be set
    // first.
    view.selection = id;
    SendMessage(GetParent(hWnd), WM_COMMAND, GetDlgCtrlID(hWnd), MAKELONG(0, notification));
}

}  // namespace

HWND NewGalCtrl(HWND hDlg, int slot, GalleryView& view) {
    return CreateOverFrame(hDlg, kGalleryFrame0 + slot, kGalleryThumbnail0 + slot, kThumbnailClass, &view);
}

LRESULT GalCtrlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that come before the view is attached to the window get the default handling.
    if (GalleryView* view = WindowData<GalleryView>(hWnd)) {
        switch (message) {
            case WM_PAINT: DrawGalCtrl(hWnd, PaintDC(hWnd), *view); return 0;
            case WM_LBUTTONDOWN: OnClick(hWnd, *view, kThumbnailClicked); return 0;
            case WM_LBUTTONDBLCLK: OnClick(hWnd, *view, kThumbnailDoubleClicked); return 0;
        }
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
