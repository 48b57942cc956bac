// The byte layout of a fuzzy number.
#include "fuzzy/fuznum_codec.h"

// Converts a number to and from a flat image of 46 header bytes and 16 bytes per point, so three
// points take 94 bytes; writer and reader must list the fields in the same order.
size_t EncodedFuzNumSize(const FuzNum& number) {
    return kFuzNumImageSize + PointsOf(&number).size() * kPointImageSize;
}

void EncodeFuzNum(ByteWriter& out, const FuzNum& number) {
    const auto points = PointsOf(&number);
    out.F64(number.Chk);
    out.F64(number.LimLow);
    out.F64(number.LimHigh);
    out.I16(static_cast<std::int16_t>(points.size()));
    out.F64(number.InfPos);
    out.F64(number.InfNeg);
    out.U32(0);  // the pointer to the points, which no reader follows
    for (const MShipPt& point : points) {
        out.F64(point.MShip);
        out.F64(point.Value);
    }
}

FuzNum* DecodeFuzNum(ByteReader& in) {
    // Braced initialisers run from left to right, so these reads follow the stored order.
    FuzNum image{.Chk = in.F64(),
                 .LimLow = in.F64(),
                 .LimHigh = in.F64(),
                 .nPts = in.I16(),
                 .InfPos = in.F64(),
                 .InfNeg = in.F64()};
    in.Skip(sizeof(DWORD));
    // An invalid count fails the reader, and the Ok test below then returns before anything is
    // allocated.
    if (image.nPts < 1 || image.nPts > kMaxPoints) in.Fail();
    ByteReader points(in.Take(image.nPts * kPointImageSize));
    if (!in.Ok()) return nullptr;

    // The scoped holder frees the header if the points cannot be allocated.
    ScopedFuzNum number(NewFuzNum());
    if (!number) return nullptr;
    image.MV = static_cast<MShipPt*>(QLcalloc(image.nPts, sizeof(MShipPt), "DecodeFuzNum \t A->MV"));
    if (!image.MV) return nullptr;
    for (int i = 0; i < image.nPts; ++i) image.MV[i] = {.MShip = points.F64(), .Value = points.F64()};
    *number.Get() = image;
    return number.Release();
}
