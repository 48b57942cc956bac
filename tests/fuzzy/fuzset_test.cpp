// Set and shape operations on worked examples.
#include "fuzzy/fuzset.h"

#include "fuzzy/fuzshape.h"
#include "tests/fuzzy/numbers.h"

namespace {

// Checks union, intersection, moving, scaling, clipping and folding of fuzzy numbers against
// listed points. CheckExamples applies each operation to its operand and compares the points, and
// the status where one is given; With and Toward bind the other arguments. CrossOver, which finds
// where two edges meet, also has a test of its own.
const Points kTriangle = Triangle(0, 1, 2);

UnaryOperation Toward(double target, double percent) {
    return [=](const FuzNum* A, FuzNum** pC) { return FuzToCrisp(A, target, percent, pC); };
}

TEST(FuzSet, UnionFollowsTheUpperCurve) {
    // The edges 2 - x and x - 1 meet at 1.5 with grade 0.5, which becomes a point of the union.
    // Between separate supports the grade has to fall to 0, so the shoulders gain points at 1 and
    // 2. Where several points share a value, the upper curve decides: after 2 the first operand
    // remains, at 0.5 * (3 - 2) / (3 - 1) = 0.25.
    CheckExamples({
        {"overlapping",
         With(FuzUnion, Triangle(1, 2, 3)),
         kTriangle,
         {{0, 0}, {1, 1}, {1.5, 0.5}, {2, 1}, {3, 0}}},
        {"apart",
         With(FuzUnion, kTriangle),
         Triangle(3, 4, 5),
         {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 1}, {5, 0}}},
        {"very wide",
         With(FuzUnion, Triangle(2e10, 4e10, 6e10)),
         Triangle(0, 2e10, 4e10),
         {{0, 0}, {2e10, 1}, {3e10, 0.5}, {4e10, 1}, {6e10, 0}}},
        {"edges on one value",
         With(FuzUnion, {{0, 0}, {1, 0}, {1, 0.5}, {1, 1}, {2, 1}, {2, 0}}),
         {{0, 0}, {1, 1}, {1, 0.5}, {3, 0}},
         {{0, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 0.25}, {3, 0}}},
        {"shoulders",
         With(FuzUnion, {{2, 1}, {3, 1}}),
         {{0, 1}, {1, 1}},
         {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}},
    });
    // The operands share the rising edge and the peak, so their curves part exactly at 1 and that
    // point comes twice. The tolerance of 0 asks for exact values.
    CheckExamples({{"a crossing on a point",
                    With(FuzUnion, Triangle(0, 1, 5)),
                    Triangle(0, 1, 4),
                    {{0, 0}, {1, 1}, {1, 1}, {5, 0}}}},
                  0);
}

TEST(FuzSet, IntersectionFollowsTheLowerCurve) {
    // Operands that lie apart still give a number, with grade 0 from the lowest to the highest
    // value and a point in the middle. Two upright edges that touch at 1 both reach grade 1 there,
    // so the result is the crisp 1 and not nothing.
    CheckExamples({
        {"overlapping", With(FuzIntersect, Triangle(1, 2, 3)), kTriangle, {{1, 0}, {1.5, 0.5}, {2, 0}}},
        {"apart", With(FuzIntersect, Triangle(3, 4, 5)), kTriangle, {{0, 0}, {2.5, 0}, {5, 0}}},
        {"very wide",
         With(FuzIntersect, Triangle(2e10, 4e10, 6e10)),
         Triangle(0, 2e10, 4e10),
         {{2e10, 0}, {3e10, 0.5}, {4e10, 0}}},
        {"crisp", With(FuzIntersect, CrispForm(5)), CrispForm(5), CrispForm(5)},
        {"touching edges", With(FuzIntersect, Triangle(1, 1, 2)), Triangle(0, 1, 1), CrispForm(1)},
        {"a spike",
         With(FuzIntersect, Triangle(0, 0, 4)),
         {{0, 0}, {0, 1}, {0, 0.5}, {1, 0}},
         {{0, 0}, {0, 1}, {0, 0.5}, {1, 0}}},
    });
}

TEST(FuzSet, SegmentsCrossUnlessParallel) {
    const ScopedFuzNum A = Number(kTriangle);
    const ScopedFuzNum B = Number(Triangle(1, 2, 3));
    // Edges count from 0: this is the falling edge of A against the rising one of B. Two rising
    // edges of slope 1 have no single crossing, so the later call gives no value.
    const std::optional<MShipPt> crossing = CrossOver(SegmentOf(A.Get(), 1), SegmentOf(B.Get(), 0));
    ASSERT_TRUE(crossing);
    EXPECT_EQ(crossing->Value, 1.5);
    EXPECT_EQ(crossing->MShip, 0.5);
    EXPECT_FALSE(CrossOver(SegmentOf(A.Get(), 0), SegmentOf(B.Get(), 0)));
}

TEST(FuzShape, MovesAndScales) {
    const Points flat{{0, 0}, {1, 0}, {2, 0}};
    const Points huge = Triangle(0, 1e160, 2e160);  // their products overflow
    // Changing the width keeps the peak: doubling it moves 0 and 2 to -1 and 3 around 1. A crisp
    // number has no shape to stretch, so it gets an edge of 1 on either side, in rising order even
    // for -2.  Half way to 11 moves the peak to 6 and halves the distances to it, giving 5.5 and
    // 6.5, yet a number that is already crisp stays where it is.
    CheckExamples({
        {"centre", With(FuzSetCenter, 5), kTriangle, Triangle(4, 5, 6)},
        {"width", With(FuzSetWidth, 4), kTriangle, Triangle(-1, 1, 3)},
        {"negative width of a crisp number", With(FuzSetWidth, -2), CrispForm(5), Triangle(4, 5, 6)},
        {"huge values", With(FuzSetWidth, 1e160), huge, Triangle(0.5e160, 1e160, 1.5e160)},
        {"scale", With(FuzSetScale, 0.5), kTriangle, {{0, 0}, {1, 0.5}, {2, 0}}},
        {"scale without grades", With(FuzSetScale, 0.5), flat, flat},
        {"scale above 1", With(FuzSetScale, 2), kTriangle, {}, FuzStatus::BadArgument},
        {"half way", Toward(11, 50), kTriangle, Triangle(5.5, 6, 6.5)},
        {"all the way", Toward(11, 100), kTriangle, CrispForm(11)},
        {"crisp already", Toward(11, 50), CrispForm(5), CrispForm(5)},
        {"half way with huge values", Toward(4e160, 50), huge, Triangle(2e160, 2.5e160, 3e160)},
        {"too far", Toward(11, 150), kTriangle, {}, FuzStatus::BadArgument},
    });
}

TEST(FuzShape, Clips) {
    const Points about0 = Triangle(-1, 0, 1);
    // Clipping at 0.5 puts a flat top between the crossings at 0.5 and 1.5. A cut at 0 closes the
    // number with a point of grade 0 there, which replaces the lower grade 0.2 of an edge on the
    // cut. An end only 1e-11 beyond 0 counts as nothing: the status is Empty, yet three points of
    // grade 0 are still delivered.
    CheckExamples({
        {"at a grade", With(FuzClip, 0.5), kTriangle, {{0, 0}, {0.5, 0.5}, {1.5, 0.5}, {2, 0}}},
        {"at 1", With(FuzClip, 1), kTriangle, kTriangle},
        {"above 1", With(FuzClip, 1.2), kTriangle, {}, FuzStatus::BadArgument},
        {"positive", With(FuzClipPos, false), about0, Triangle(0, 0, 1)},
        {"an edge at the cut",
         With(FuzClipPos, false),
         {{-1, 0}, {0, 0.2}, {0, 1}, {1, 0}},
         Triangle(0, 0, 1)},
        {"negative", With(FuzClipNeg, false), about0, {{-1, 0}, {0, 1}, {0, 1}, {0, 0}}},
        {"ending at the cut", With(FuzClipNeg, false), Triangle(-2, -1, 0), Triangle(-2, -1, 0)},
        {"nothing positive", With(FuzClipPos, true), Triangle(-2, -1, 1e-11), Points(3, {1e-10, 0}),
         FuzStatus::Empty},
        {"nothing negative", With(FuzClipNeg, true), Triangle(-1e-11, 1, 2), Points(3, {-1e-10, 0}),
         FuzStatus::Empty},
    });
}

TEST(FuzShape, FoldsTheNegativePartOver) {
    // About 0 both halves fold onto the same edge, so one falling edge from 0 remains. A number
    // that ends at 0 is mirrored, and its points change order.
    CheckExamples({
        {"about 0", With(FuzAbs, false), Triangle(-1, 0, 1), Triangle(0, 0, 1)},
        {"up to 0", With(FuzAbs, false), Triangle(-2, -1, 0), kTriangle},
        {"positive", With(FuzAbs, false), Triangle(1, 2, 3), Triangle(1, 2, 3)},
        {"0", With(FuzAbs, false), CrispForm(0), CrispForm(0)},
    });
}

}  // namespace
