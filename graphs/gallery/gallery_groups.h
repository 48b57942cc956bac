// The records of a gallery: up to eight named groups of eight slots, each empty or holding a template.
#pragma once

#include <array>
#include <string>

#include "engine/graphic.h"

constexpr int kGalleryGroups = 8;
constexpr int kGallerySlots = 8;

// The first groups come with the program, and the user cannot change them.
constexpr int GalleryCoreGroup = 3;

// It owns both.
struct GallerySlot {
    FZGRAPH* Templ;   // null when the slot is empty
    HMETAFILE mFile;  // the thumbnail, once it has been shown
};

struct GALLERY_GROUP {
    std::string name;
    int nTempl;  // only carried from the file back to the file
    std::array<GallerySlot, kGallerySlots> slots;
};

struct Gallery {
    std::array<GALLERY_GROUP, kGalleryGroups> GalGrp;
    int nGalGrp;  // so many are in use
};

// A group and a slot, counted from 1 as a graph remembers them. Anything out of range names no slot.
struct TemplateId {
    int group, index;
    bool operator==(const TemplateId&) const = default;
};

// Null when the id names no slot.
GallerySlot* FindSlot(Gallery& gallery, TemplateId id);

// Makes the slot own a template, or with null empties it.
void SetTemplate(GallerySlot& slot, FZGRAPH* theTempl);

// Deletes a group that is in use, counted from 0. The later ones move down.
void RemoveGroup(Gallery& gallery, int group);

// Frees every template and thumbnail, and leaves no group in use.
void ClearGallery(Gallery& gallery);

// The gallery of the running program.
Gallery& ProgramGallery();
