/*
 * Checks block positions, sizes and the copy allowance of a document being read, and turns each
 * failed check into a failure of the shared reader.
 */
#include "files/reading.h"

#include <algorithm>

bool Require(Reading& reading, bool sound) {
    if (!sound) reading.in.Fail();
    return reading.in.Ok();
}

bool Charge(Reading& reading, size_t bytes) {
    const bool covered = bytes <= reading.allowance;
    // Capping at the allowance keeps the unsigned subtraction from wrapping: 100 bytes against 60
    // leave 0.
    reading.allowance -= std::min(bytes, reading.allowance);
    return Require(reading, covered);
}

bool SeekBlock(Reading& reading, BlockOffset offset, int count, size_t itemSize) {
    ByteReader& in = reading.in;
    in.Seek(offset);
    reading.progress.Step(in.Tell(), in.Size());
    return Require(reading, offset > 0 && count >= 0 && count * itemSize <= in.Remaining());
}
