// The bytes of a gallery file.
#include "graphs/gallery/gallery_file.h"

#include "graphs/host.h"
#include "platform/text.h"

namespace {

// Turns a gallery into bytes and back. The header, version and group count come first, then a
// directory with the offset of each template, then a block for each group, and last the trailer.
// All kGalleryGroups groups are written and read, whether in use or not. Decoding is all or
// nothing: one failed record gives up the whole gallery.
constexpr std::string_view GalleryHeader = "Tarvenix Fuzzy Graph Gallery\n\r";
constexpr int kOldestVersion = 9;
constexpr size_t kNameSize = 32;
constexpr size_t kUnusedEntrySize = 16;

// Where each template's record starts; 0 for an empty slot.
using SlotOffsets = std::array<std::int32_t, kGallerySlots>;
using Directory = std::array<SlotOffsets, kGalleryGroups>;

// A group's directory entry and its block both begin with this.
void WriteGroupHead(ByteWriter& out, const GALLERY_GROUP& group) {
    out.FixedText(group.name, kNameSize);
    out.I16(group.nTempl);
}

void ReadGroupHead(ByteReader& in, GALLERY_GROUP& group) {
    // Cut to 31 characters, so a name still leaves room for a NUL in its 32 bytes when it is
    // written again.
    group.name = in.FixedText(kNameSize).substr(0, kNameSize - 1);
    group.nTempl = in.I16();
}

// An entry has the same size whatever the offsets are, 32 + 2 + 8 * 4 + 16 = 82 bytes, so a second
// writing covers the first exactly.
void WriteDirectory(ByteWriter& out, const Gallery& gallery, const Directory& directory) {
    for (int group = 0; group < kGalleryGroups; ++group) {
        WriteGroupHead(out, gallery.GalGrp[group]);
        for (const std::int32_t offset : directory[group]) out.I32(offset);
        out.Zeros(kUnusedEntrySize);
    }
}

Directory ReadDirectory(ByteReader& in, Gallery& gallery) {
    Directory directory{};
    for (int group = 0; group < kGalleryGroups; ++group) {
        // The head in the group's block is read later into the same fields, and its values are the
        // ones that stay.
        ReadGroupHead(in, gallery.GalGrp[group]);
        for (std::int32_t& offset : directory[group]) offset = in.I32();
        in.Skip(kUnusedEntrySize);
    }
    return directory;
}

SlotOffsets WriteGroup(ByteWriter& out, const GALLERY_GROUP& group) {
    WriteGroupHead(out, group);
    SlotOffsets offsets{};
    for (int slot = 0; slot < kGallerySlots; ++slot) {
        if (!group.slots[slot].Templ) continue;
        // Taken just before the record is written. It cannot be 0, since the file's header comes
        // before it.
        offsets[slot] = static_cast<std::int32_t>(out.Tell());
        SaveFzGraph(out, group.slots[slot].Templ);
    }
    return offsets;
}

// The next group's block begins where the last template ends.
void ReadGroup(ByteReader& in, GALLERY_GROUP& group, const SlotOffsets& offsets) {
    ReadGroupHead(in, group);
    for (int slot = 0; slot < kGallerySlots && in.Ok(); ++slot) {
        if (offsets[slot] == 0) continue;
        in.Seek(offsets[slot]);
        group.slots[slot].Templ = LoadFzGraph(in);
        // A record that cannot be loaded must not pass for an empty slot, so it fails the whole
        // reading.
        if (!group.slots[slot].Templ) in.Fail();
    }
}

}  // namespace

Bytes EncodeGallery(const Gallery& gallery) {
    ByteWriter out;
    out.Text(GalleryHeader);
    out.I16(kSheetVersion);
    out.I16(gallery.nGalGrp);

    // The offsets are known only after the templates are written, so a directory of zeros holds
    // the place until it is overwritten below.
    const size_t directoryStart = out.Tell();
    Directory directory{};
    WriteDirectory(out, gallery, directory);
    for (int group = 0; group < kGalleryGroups; ++group)
        directory[group] = WriteGroup(out, gallery.GalGrp[group]);
    out.Text(kFileTrailer);

    out.Seek(directoryStart);
    WriteDirectory(out, gallery, directory);
    return out.Release();
}

std::optional<Gallery> DecodeGallery(ByteView bytes) {
    ByteReader in(bytes);
    // The extra byte takes in the NUL after the header, so that the version is read from the right
    // place.
    const std::string_view header = in.FixedText(GalleryHeader.size() + 1);
    const int version = in.I16();
    const int count = in.I16();
    if (!EqualsNoCase(header, GalleryHeader) || version < kOldestVersion || version > kSheetVersion ||
        count < 0 || count > kGalleryGroups)
        return std::nullopt;

    // The core groups count as in use even if the file says fewer: a count of 1 becomes 3.
    Gallery gallery{.nGalGrp = std::max(count, GalleryCoreGroup)};
    const Directory directory = ReadDirectory(in, gallery);
    // The groups must be read in order, because each block is found by where the one before it
    // ended.
    for (int group = 0; group < kGalleryGroups; ++group)
        ReadGroup(in, gallery.GalGrp[group], directory[group]);
    if (in.Ok()) return gallery;
    // A Gallery does not free its templates by itself, so those loaded before the failure are
    // freed here.
    ClearGallery(gallery);
    return std::nullopt;
}
