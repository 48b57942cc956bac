/*
 * Makes pictures and keeps their bytes behind handles. CreateMetaFile gives a context with a
 * recorder and no device; drawing on it fills the recorder, and CloseMetaFile turns the result
 * into a picture that can be played, copied or read as bytes. The last two functions pack a
 * picture with its mapping mode and extents into one block and unpack it again.
 */
#include "platform/metafile.h"

#include "platform/qt/gdi/wmf_player.h"

namespace {

using namespace platform;

auto& Pictures() {
    return HandleTable<HMETAFILE, const Bytes>::Instance();
}

}  // namespace

HDC CreateMetaFile() {
    auto context = std::make_shared<Context>();
    context->recorder = std::make_unique<WmfRecorder>();
    return Contexts().Add(std::move(context));
}

HMETAFILE CloseMetaFile(HDC dc) {
    const auto context = Contexts().Find(dc);
    if (!context || !context->recorder) return {};
    // The handle is dead from here on, but the local pointer keeps the context alive until Finish
    // has run.
    Contexts().Remove(dc);
    return Pictures().Add(std::make_shared<Bytes>(context->recorder->Finish()));
}

bool PlayMetaFile(HDC dc, HMETAFILE picture) {
    return PlayWmf(dc, GetMetaFileBits(picture));
}

// The bytes never change, so copies share them.
HMETAFILE CopyMetaFile(HMETAFILE picture) {
    auto bits = Pictures().Find(picture);
    return bits ? Pictures().Add(std::move(bits)) : HMETAFILE{};
}

void DeleteMetaFile(HMETAFILE picture) {
    Pictures().Remove(picture);
}

// The view does not own the bytes. It holds until the last handle that shares them is deleted.
ByteView GetMetaFileBits(HMETAFILE picture) {
    const auto bits = Pictures().Find(picture);
    return bits ? *bits : ByteView();
}

HMETAFILE SetMetaFileBits(ByteView bits) {
    // Makes its own copy, so the caller may let go of `bits`.
    return bits.empty() ? HMETAFILE{} : Pictures().Add(std::make_shared<Bytes>(bits.begin(), bits.end()));
}

Bytes EncodeMetaFilePict(const METAFILEPICT& picture) {
    ByteWriter out;
    WmfWriter::PutWords(out, {picture.mm, picture.xExt, picture.yExt});
    out.Put(picture.bits);
    return out.Release();
}

std::optional<METAFILEPICT> DecodeMetaFilePict(ByteView block) {
    ByteReader in(block);
    // Braces evaluate from left to right, so the three words are read in the order in which
    // EncodeMetaFilePict wrote them.
    const METAFILEPICT picture{in.I16(), in.I16(), in.I16(), in.Take(in.Remaining())};
    return WmfReader(picture.bits).HasHeader() ? std::optional(picture) : std::nullopt;
}
