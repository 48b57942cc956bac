// The records of a gallery.
#include "graphs/gallery/gallery_groups.h"

#include <algorithm>

#include "graphs/objects/fuzzy_graph.h"
#include "platform/metafile.h"

namespace {

// Looks up slots and manages what they own. Templates and thumbnails are released through
// SetTemplate, on which clearing a group, removing one and clearing the gallery all rest.
void ClearGroup(GALLERY_GROUP& group) {
    for (GallerySlot& slot : group.slots) SetTemplate(slot, nullptr);
    group = {};
}

}  // namespace

GallerySlot* FindSlot(Gallery& gallery, TemplateId id) {
    if (id.group < 1 || id.group > kGalleryGroups || id.index < 1 || id.index > kGallerySlots) return nullptr;
    return &gallery.GalGrp[id.group - 1].slots[id.index - 1];
}

void SetTemplate(GallerySlot& slot, FZGRAPH* theTempl) {
    KillFzGraph(slot.Templ);
    if (slot.mFile) DeleteMetaFile(slot.mFile);
    // The new template starts without a thumbnail, so the old picture cannot be shown for it.
    slot = {theTempl};
}

void RemoveGroup(Gallery& gallery, int group) {
    const auto first = gallery.GalGrp.begin();
    ClearGroup(first[group]);
    // With six groups in use, removing 3 moves 4 and 5 down and leaves the emptied record at 5,
    // just outside the new count.
    std::rotate(first + group, first + group + 1, first + gallery.nGalGrp);
    --gallery.nGalGrp;
}

void ClearGallery(Gallery& gallery) {
    for (GALLERY_GROUP& group : gallery.GalGrp) ClearGroup(group);
    gallery.nGalGrp = 0;
}

Gallery& ProgramGallery() {
    static Gallery gallery;
    return gallery;
}
