// The link table of a document file. Each link is a record, its three names, its values, and their texts and
// fuzzy numbers; the next link follows directly.
#include "files/file_records.h"
#include "files/host.h"
#include "fuzzy/gmem.h"

namespace {

constexpr size_t kLinkRecordSize = 20;
constexpr size_t kValueSize = 17;

BlockOffset SavePoints(ByteWriter& out, std::vector<MShipPt> points) {
    if (points.empty()) return 0;
    FuzNum number{.Chk = kFuzNumStamp, .nPts = static_cast<int>(points.size()), .MV = points.data()};
    UpdateLimits(&number);
    return SaveFuzNum(out, &number);
}

// Writes over bytes that were left for a record, once its offsets are known.
void FillIn(ByteWriter& out, BlockOffset where, const ByteWriter& record) {
    const Patch patch(out, where);
    out.Put(record.Data());
}

BlockOffset SaveValues(ByteWriter& out, const std::vector<XDATA>& values) {
    const BlockOffset where = KeepRoom(out, values.size() * kValueSize);
    ByteWriter array;
    for (const XDATA& value : values) {
        array.U8(static_cast<BYTE>(value.dType));
        array.F64(value.val);
        array.I32(value.hTx ? SaveCString(out, value.hTx->c_str()) : 0);
        array.I32(SavePoints(out, value.hFz));
    }
    FillIn(out, where, array);
    return where;
}

void SaveLink(ByteWriter& out, const tagXLSAVE& link) {
    const BlockOffset where = KeepRoom(out, kLinkRecordSize);
    ByteWriter record;
    for (const std::string* name : {&link.pService, &link.pTopic, &link.pItem}) {
        record.I32(SaveCString(out, name->c_str()));
    }
    record.I16(static_cast<std::int16_t>(link.data.rows));
    record.I16(static_cast<std::int16_t>(link.data.cols));
    record.I32(SaveValues(out, link.data.values));
    FillIn(out, where, record);
}

// Leaves the reader after the last part that it read. Parts are never shared, so together they cannot be
// larger than the file; offsets that say otherwise would let a small file fill the memory.
class TableReader {
public:
    explicit TableReader(ByteReader& in) : in_(in), budget_(in.Size()) {}

    tagXLSAVE Link() {
        ByteReader record(in_.Take(kLinkRecordSize));
        tagXLSAVE link{
            Name(record.I32()), Name(record.I32()), Name(record.I32()), {record.I16(), record.I16()}};
        const int count = link.data.rows * link.data.cols;
        const BlockOffset valuesAt = record.I32();
        if (link.data.rows < 1 || count < 1 || count > kMaxItemValues || valuesAt <= 0) in_.Fail();
        in_.Seek(valuesAt);
        ByteReader array(in_.Take(count * kValueSize));
        Spend(array.Size());
        while (in_.Ok() && array.Remaining() > 0) link.data.values.push_back(Value(array));
        return link;
    }

private:
    void Spend(size_t size) {
        if (size > budget_) in_.Fail();
        budget_ -= std::min(size, budget_);
    }

    std::optional<std::string> Text(BlockOffset where) {
        char* text = where != 0 ? LoadCString(in_, where) : nullptr;
        if (!text) return std::nullopt;
        std::string copy = text;
        ChkFree(text, "LoadXLinkSave \t XLS");
        Spend(copy.size());
        return copy;
    }

    std::string Name(BlockOffset where) {
        const std::optional<std::string> name = Text(where);
        if (!name) in_.Fail();
        return name.value_or("");
    }

    XDATA Value(ByteReader& array) {
        XDATA value{static_cast<CellType>(array.U8()), array.F64(), Text(array.I32())};
        const BlockOffset numberAt = array.I32();
        const ScopedFuzNum number(numberAt != 0 ? LoadFuzNum(in_, numberAt) : nullptr);
        const auto points = PointsOf(number.Get());
        Spend(points.size_bytes());
        value.hFz.assign(points.begin(), points.end());
        return value;
    }

    ByteReader& in_;
    size_t budget_;
};

}  // namespace

BlockOffset SaveXLinkSave(ByteWriter& out, std::span<const tagXLSAVE> XLS) {
    const BlockOffset where = XLS.empty() ? 0 : NextOffset(out);
    for (const tagXLSAVE& link : XLS) SaveLink(out, link);
    return where;
}

std::vector<tagXLSAVE> LoadXLinkSave(ByteReader in, BlockOffset where, int nLinks) {
    if (where <= 0) return {};
    in.Seek(where);
    TableReader reader(in);
    std::vector<tagXLSAVE> table;
    while (in.Ok() && std::ssize(table) < nLinks) table.push_back(reader.Link());
    return in.Ok() ? table : std::vector<tagXLSAVE>();
}
