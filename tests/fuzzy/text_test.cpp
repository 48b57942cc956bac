// The two files of the platform layer that the mathematics links with.
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/bytes.h"

TEST(Text, ReadsOnlyWholePlainNumbers) {
    EXPECT_EQ(ParseDouble(" +1.5e3 "), 1500);
    EXPECT_EQ(ParseDouble("-.25"), -0.25);
    // Signs without digits, a comma, a second number, names, hexadecimal and a lone point are
    // refused. So is 1e999, which is well formed but beyond the range of a double.
    for (const char* bad : {"", "-", "+-1", "1,5", "1 2", "nan", "-inf", "0x10", "1e999", "."}) {
        EXPECT_FALSE(ParseDouble(bad)) << bad;
    }
    EXPECT_EQ(ParseInteger("-12"), -12);
    EXPECT_FALSE(ParseInteger("1.5"));
}

TEST(Text, FormatsTextOfAnyLength) {
    const std::string word(300, 'x');
    EXPECT_EQ(Sprintf("%s %.1f", word.c_str(), 2.5), word + " 2.5");
}

TEST(Text, ConvertsTheCodePageBothWays) {
    EXPECT_EQ(ToUtf8("\x80\xE9"), "€é");
    // In Windows-1252 the euro sign is 0x80. A character outside the code page becomes one
    // question mark however many bytes it takes, and so does each malformed byte.
    EXPECT_EQ(FromUtf8("€é Ж😀 \xFF\xC3"), "\x80\xE9 ?? ??");
    // Includes zero and the bytes Windows-1252 leaves unassigned, such as 0x81.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    }
}

TEST(Bytes, AWriterRewritesInPlace) {
    ByteWriter writer;
    writer.U32(0);
    writer.FixedText("abcd", 3);
    writer.Seek(0);
    writer.I16(-2);
    // -2 is stored low byte first over half of the four zeros. The field of three holds two
    // characters, its last byte being kept for the terminator.
    EXPECT_EQ(writer.Data(), (Bytes{0xFE, 0xFF, 0, 0, 'a', 'b', 0}));
}

TEST(Bytes, AReaderThatRanOffTheEndStaysFailed) {
    const Bytes bytes{0x34, 0x12, 'a'};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.U16(), 0x1234);
    // The letter has no terminator after it, so the text runs off the end. Seek does not clear
    // that failure, and U8 then gives 0 instead of 0x34.
    EXPECT_EQ(reader.Text(), "");
    reader.Seek(0);
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
    // At starts afresh from a failed reader, and the position just past the last byte is still
    // valid.
    EXPECT_TRUE(reader.At(3).Ok());
    EXPECT_FALSE(reader.At(4).Ok());
}
