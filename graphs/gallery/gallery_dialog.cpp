// The dialog that shows the gallery, one group at a time.
#include "graphs/gallery/gallery_dialog.h"

#include "engine/sheet_window.h"
#include "graphs/dialogs/dialog_fields.h"
#include "graphs/gallery/gallery.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/gallery/thumbnail.h"
#include "graphs/host.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/text.h"

namespace {

// Runs the gallery dialog in two modes, picking a template or editing the gallery, and GalleryEdit
// decides between them. Buttons and thumbnails send their commands to OnCommand, which changes the
// view or the program's gallery and then lets Refresh bring the controls into line. The thumbnails
// share the same GalleryView, so a click has already changed the selection when its command
// arrives. The view counts its shown group from 0, but the selection and the graphs count groups
// from 1, hence the many `+ 1`.
constexpr int kFlatGroup = 0;
constexpr int kThreeDGroup = 2;
// Stays below the 31 characters that ReadGroupHead keeps of a name, so a name typed here survives
// saving and loading.
constexpr size_t kMaxGroupName = 30;

struct GalleryVisit {
    GalleryView view;
    const FZGRAPH& cFzGrf;
    const SHEET* cSheet;
};

// The group need not be in use, since the array holds a record for all kGalleryGroups; dGroup only
// has to stay within 0 to 7.
GALLERY_GROUP& ShownGroup(const GalleryView& view) {
    return ProgramGallery().GalGrp[view.dGroup];
}

// The user's groups follow the core ones, so dGroup 3 is user group 3 - 3 + 1 = 1.
int UserGroupNumber(const GalleryView& view) {
    return view.dGroup - GalleryCoreGroup + 1;
}

std::string GroupTitle(const GalleryView& view) {
    const std::string& name = ShownGroup(view).name;
    return name.empty() ? Sprintf("- user group %d -", UserGroupNumber(view)) : name;
}

bool CanChangeGroup(const GalleryView& view) {
    return view.GalleryEdit && view.dGroup >= GalleryCoreGroup;
}

// A graph can remember a group that has been deleted since, and the dialog then opens on that one.
bool CanDeleteGroup(const GalleryView& view) {
    return CanChangeGroup(view) && view.dGroup < ProgramGallery().nGalGrp;
}

// The selected slot, if it is on show and the user may change it.
GallerySlot* ChangeableSlot(const GalleryView& view) {
    // The selection stays when the user pages to another group. Without this comparison the Delete
    // button could empty a slot that is not on show.
    const bool changeable = CanChangeGroup(view) && view.selection.group == view.dGroup + 1;
    return changeable ? FindSlot(ProgramGallery(), view.selection) : nullptr;
}

void Refresh(HWND hDlg, const GalleryView& view) {
    SetDlgItemText(hDlg, kGalleryTitle, GroupTitle(view));
    // The thumbnails fill their whole area when they paint, so a repaint is all that a new group
    // or selection needs.
    for (int slot = 0; slot < kGallerySlots; ++slot)
        InvalidateWindow(GetDlgItem(hDlg, kGalleryThumbnail0 + slot), false);
    EnableDlgItems(hDlg, {kGalleryInsertTemplate, kGalleryDeleteTemplate}, ChangeableSlot(view) != nullptr);
    EnableDlgItem(hDlg, kGalleryRenameGroup, CanChangeGroup(view));
    EnableDlgItem(hDlg, kGalleryDeleteGroup, CanDeleteGroup(view));
    EnableDlgItem(hDlg, kGalleryNewGroup, ProgramGallery().nGalGrp < kGalleryGroups);
}

void OnInit(HWND hDlg, GalleryView& view) {
    // Edits go straight into the program's gallery, so there is nothing to cancel and a single
    // closing button is left.
    if (view.GalleryEdit) SetDlgItemText(hDlg, IDOK, "Done");
    ShowDlgItem(hDlg, IDCANCEL, !view.GalleryEdit);
    for (const int id : {kGalleryInsertTemplate, kGalleryDeleteTemplate, kGalleryNewGroup,
                         kGalleryDeleteGroup, kGalleryRenameGroup})
        ShowDlgItem(hDlg, id, view.GalleryEdit);
    // The thumbnails must exist before Refresh, which looks them up by their ids.
    for (int slot = 0; slot < kGallerySlots; ++slot) NewGalCtrl(hDlg, slot, view);
    Refresh(hDlg, view);
}

// Editing ends with IDCANCEL, so RunGallery then gives null. When picking, the dialog stays open
// until the selection names a slot.
void OnOk(HWND hDlg, const GalleryView& view) {
    if (view.GalleryEdit)
        EndDialog(hDlg, IDCANCEL);
    else if (FindSlot(ProgramGallery(), view.selection))
        EndDialog(hDlg, IDOK);
    else
        MessageBox(hDlg, "No template has been selected.", "Warning", MB_OK | MB_ICONEXCLAMATION);
}

void ShowNextGroup(GalleryView& view) {
    // The last group in use wraps to the first, and so does one that is not in use: with four
    // groups, 2 goes to 3, while 3 and 6 go to 0.
    view.dGroup = view.dGroup + 1 < ProgramGallery().nGalGrp ? view.dGroup + 1 : 0;
}

void ShowPreviousGroup(GalleryView& view) {
    const int count = ProgramGallery().nGalGrp;
    // With four groups, 2 goes to 1 and 0 wraps to 3; a group beyond those in use, such as 6, is
    // first brought down to 4 and so also gives 3. A loaded gallery counts at least
    // GalleryCoreGroup groups and DeleteGroup removes only later ones, so the result is not
    // negative.
    view.dGroup = (view.dGroup > 0 ? std::min(view.dGroup, count) : count) - 1;
}

void InsertTemplate(const GalleryVisit& visit) {
    GallerySlot* slot = ChangeableSlot(visit.view);
    FZGRAPH* theTempl = slot ? ExtractFzGTempl(&visit.cFzGrf, visit.cSheet) : nullptr;
    if (!theTempl) return;
    // The template carries its own place. ApplyFzGTempl copies both numbers into a graph, and
    // FirstGroupFor later opens the gallery there.
    theTempl->galGroup = visit.view.selection.group;
    theTempl->galIndex = visit.view.selection.index;
    SetTemplate(*slot, theTempl);
    // Storing into a group that was not in use brings it into use, with those before it. galGroup
    // counts from 1, so it is also the count needed: group 6 with four in use makes six.
    ProgramGallery().nGalGrp = std::max(ProgramGallery().nGalGrp, theTempl->galGroup);
    GalleryChanged = true;
}

void DeleteTemplate(const GalleryView& view) {
    GallerySlot* slot = ChangeableSlot(view);
    if (!slot) return;
    SetTemplate(*slot, nullptr);
    GalleryChanged = true;
}

void NewGroup(GalleryView& view) {
    if (!view.GalleryEdit || ProgramGallery().nGalGrp == kGalleryGroups) return;
    // The first unused group is shown and counted in one step: a count of 4 shows group 4 and
    // becomes 5.
    view.dGroup = ProgramGallery().nGalGrp++;
    // The record may hold an old name, since the file carries one for groups that are not in use
    // too.
    ShownGroup(view).name.clear();
    GalleryChanged = true;
}

void DeleteGroup(HWND hDlg, GalleryView& view) {
    if (!CanDeleteGroup(view)) return;
    const std::string question = "Are you sure you want to delete gallery group '" + GroupTitle(view) + "' ?";
    if (MessageBox(hDlg, question, "Fuzzy Graph Gallery", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    RemoveGroup(ProgramGallery(), view.dGroup);
    // RemoveGroup has moved the later groups down, and the selection has to follow. After group 4
    // is deleted, a selection in 4 is dropped, one in 6 becomes 5, and one in 2 stays.
    if (view.selection.group == view.dGroup + 1)
        view.selection = {};
    else if (view.selection.group > view.dGroup + 1)
        --view.selection.group;
    // This comes after the removal, because it needs the new count: deleting the last of five
    // groups leaves dGroup 4 and a count of 4, which shows group 3.
    ShowPreviousGroup(view);
    GalleryChanged = true;
}

bool StoreGroupName(HWND hDlg, const GalleryView& view) {
    const std::string name = GetDlgItemText(hDlg, kGroupNameText);
    if (name.size() > kMaxGroupName) {
        MessageBox(hDlg, "Group names are limited to 30 characters", "Warning", MB_OK | MB_ICONEXCLAMATION);
        FocusDlgItem(hDlg, kGroupNameText);
        return false;
    }
    ShownGroup(view).name = name;
    GalleryChanged = true;
    return true;
}

bool GrpNameProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    const GalleryView& view = DialogState<GalleryView>(hDlg);
    if (message == WM_COMMAND) return OnOkOrCancel(hDlg, wParam, [&] { return StoreGroupName(hDlg, view); });
    if (message != WM_INITDIALOG) return false;
    SetDlgItemText(hDlg, kGroupNamePrompt, Sprintf("Enter name for user group %d", UserGroupNumber(view)));
    SetDlgItemText(hDlg, kGroupNameText, ShownGroup(view).name);
    FocusDlgItem(hDlg, kGroupNameText);
    return true;
}

void RenameGroup(HWND hDlg, GalleryView& view) {
    if (CanChangeGroup(view)) RunDialog(kGroupNameDialog, hDlg, GrpNameProc, view);
}

void OnCommand(HWND hDlg, GalleryVisit& visit, int id, int notification) {
    GalleryView& view = visit.view;
    // The thumbnail sets the selection before it sends this, so a double click can stand for OK.
    // In edit mode it only selects.
    if (notification == kThumbnailDoubleClicked && !view.GalleryEdit) id = IDOK;
    switch (id) {
        case IDOK: return OnOk(hDlg, view);
        case IDCANCEL: return EndDialog(hDlg, IDCANCEL);
        case kGalleryNext: ShowNextGroup(view); break;
        case kGalleryPrevious: ShowPreviousGroup(view); break;
        case kGalleryInsertTemplate: InsertTemplate(visit); break;
        case kGalleryDeleteTemplate: DeleteTemplate(view); break;
        case kGalleryNewGroup: NewGroup(view); break;
        case kGalleryDeleteGroup: DeleteGroup(hDlg, view); break;
        case kGalleryRenameGroup: RenameGroup(hDlg, view); break;
    }
    // A click on a thumbnail matches no case above and comes here just to show the new selection
    // and enable the buttons that suit it.
    Refresh(hDlg, view);
}

bool FzGGalleryProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    GalleryVisit& visit = DialogState<GalleryVisit>(hDlg);
    switch (message) {
        case WM_INITDIALOG: OnInit(hDlg, visit.view); return true;
        case WM_COMMAND: OnCommand(hDlg, visit, wParam, NotificationCode(lParam)); return true;
        default: return false;
    }
}

int FirstGroupFor(const FZGRAPH& graph) {
    // Remembered groups 1 to 8 become 0 to 7. Other values, such as 0, fall back to a group chosen
    // by the graph's kind, so dGroup starts as a valid index.
    if (graph.galGroup >= 1 && graph.galGroup <= kGalleryGroups) return graph.galGroup - 1;
    return graph.attr.Any(GraphAttr::ThreeD) ? kThreeDGroup : kFlatGroup;
}

}  // namespace

const FZGRAPH* RunGallery(HWND owner, const FZGRAPH& graph, bool edit) {
    GalleryVisit visit{
        {edit, FirstGroupFor(graph), {graph.galGroup, graph.galIndex}}, graph, GetSheet(hwndActive)};
    if (!visit.cSheet || RunDialog(kGalleryDialog, owner, FzGGalleryProc, visit) != IDOK) return nullptr;
    // IDOK comes only from OnOk after FindSlot has found the slot, so the pointer is not null
    // here.
    return FindSlot(ProgramGallery(), visit.view.selection)->Templ;
}
