// The run's figures do not depend on the x87 control word its thread was given: Windows starts
// programs and threads at 53-bit precision, and a caller may round otherwise. Plans whose
// figures need all 64 bits and every rounding to nearest come out the same under 53 bits and
// rounding down, and the caller's control word is back after the run.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/plan_options.h"
#include "plan_fixture.h"
#include "platform/x87_control.h"

namespace miretan {
namespace {

using testing::PlanRun;

constexpr uint16_t kPrecisionAndRounding = 0x0F00;
constexpr uint16_t k53BitsRoundingDown = 0x0200 | 0x0400;

// Plans (as the plan command's arguments) whose texts differ at 53 bits rounding down when the
// run does not set its own control word.
using Shape = std::vector<std::string>;

// Every cell text of the finished (or stopped) run, and its message.
std::string RunTexts(const Shape& shape) {
    PlanOptions options;
    if (ParsePlanOptions(shape, options)) return "bad arguments";
    PlanRun run(options.depth, options.months, options.newMode, options.motivation);
    ApplyCellEdits(options.cells, run.settings);
    std::string texts = run.RunExpectingFailure() + "\n";
    for (int row = 0; row < run.plan.RowCount(); ++row)
        for (int col = 0; col < run.plan.ColCount(); ++col)
            texts += run.plan.GetCell(col, row) + "\t";
    return texts;
}

// Runs under the given control word on a thread of its own, as a caller's thread would be.
std::string RunTextsUnder(uint16_t controlWord, const Shape& shape, uint16_t& wordAfter) {
    std::string texts;
    std::thread caller([&] {
        const uint16_t original = platform::ReadX87ControlWord();
        platform::WriteX87ControlWord(
            static_cast<uint16_t>((original & ~kPrecisionAndRounding) | controlWord));
        texts = RunTexts(shape);
        wordAfter = platform::ReadX87ControlWord() & kPrecisionAndRounding;
        platform::WriteX87ControlWord(original);
    });
    caller.join();
    return texts;
}

class X87Guard : public ::testing::TestWithParam<Shape> {};

TEST_P(X87Guard, TheRunIsTheSameAt53BitsRoundingDown) {
    const std::string expected = RunTexts(GetParam());
    uint16_t wordAfter = 0;
    EXPECT_EQ(RunTextsUnder(k53BitsRoundingDown, GetParam(), wordAfter), expected);
    EXPECT_EQ(wordAfter, k53BitsRoundingDown) << "the caller's control word is restored";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, X87Guard,
    ::testing::Values(Shape{"--depth", "11", "--cell", "base:1:2=100", "--cell", "base:1:1=999,99"},
                      Shape{"--depth", "4", "--cell", "base:1:1=1", "--cell", "base:1:0=1",
                            "--cell", "base:1:2=199,00"},
                      Shape{"--depth", "8", "--months", "8", "--cell", "base:1:1=0", "--cell",
                            "base:1:2=5999,50", "--cell", "base:1:0=1"},
                      Shape{"--depth", "12", "--new", "--cell", "leader:1:2=7,5", "--cell",
                            "base:1:2=0,1"}));

TEST(X87Guard, SetsFullPrecisionAndRoundingToNearestAndRestoresTheCaller) {
    const uint16_t original = platform::ReadX87ControlWord();
    platform::WriteX87ControlWord(
        static_cast<uint16_t>((original & ~kPrecisionAndRounding) | k53BitsRoundingDown));
    {
        const platform::X87PrecisionGuard guard;
        EXPECT_EQ(platform::ReadX87ControlWord() & kPrecisionAndRounding, 0x0300);
        // The exception masks stay the caller's.
        EXPECT_EQ(platform::ReadX87ControlWord() & ~kPrecisionAndRounding,
                  original & ~kPrecisionAndRounding);
    }
    EXPECT_EQ(platform::ReadX87ControlWord() & kPrecisionAndRounding, k53BitsRoundingDown);
    platform::WriteX87ControlWord(original);
}

}  // namespace
}  // namespace miretan
