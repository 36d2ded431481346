// SPDX-License-Identifier: GPL-3.0-or-later
// The check on a written workbook, against damage a short write or a bad disk leaves.

#include "export/archive_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "export/workbook_export.h"
#include "export_test_support.h"

namespace miretan {
namespace {

using namespace testing_export;

std::string GoodWorkbook() {
    ScratchFolder folder;
    ExportTableToWorkbook(PlanShapedTable(3, 12, 12), folder / "МП.xlsx");
    return ReadBytes(folder / "МП.xlsx");
}

// An empty result means that the check found nothing wrong.
std::string Problem(const std::string& bytes) {
    return exporting::FindWorkbookProblem(
        {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

// Offset of the first byte of a part's stored data, found through its local header.
size_t DataOf(const std::string& zip, const std::string& name) {
    // The first match of the name is taken to be in the local header, where it stands 30 bytes
    // after the signature. With the name at 1000 the search starts at 969 and meets the signature
    // at 970.
    const size_t header = zip.find(std::string("PK\3\4"), zip.find(name) - 30 - 1);
    // Little-endian; the casts keep bytes from 0x80 up from turning negative.
    const auto u16 = [&](size_t at) {
        return static_cast<unsigned char>(zip[at]) | static_cast<unsigned char>(zip[at + 1]) << 8;
    };
    // The lengths of the name and of the extra field stand at offsets 26 and 28. For
    // "xl/styles.xml", 13 bytes long, and no extra field, the data starts at header + 43.
    return header + 30 + u16(header + 26) + u16(header + 28);
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

// The XOR masks are not zero, so the byte is sure to change. `rfind` reaches the name in the
// central directory, which follows the parts; 22 bytes is an end record without a comment.
const Damage Damages[] = {
    {"Empty", [](std::string& z) { z.clear(); }},
    {"CutInHalf", [](std::string& z) { z.resize(z.size() / 2); }},
    {"LastByteMissing", [](std::string& z) { z.pop_back(); }},
    {"EndRecordOnly", [](std::string& z) { z = z.substr(z.size() - 22); }},
    {"SheetDataFlipped",
     [](std::string& z) { z[DataOf(z, "xl/worksheets/sheet1.xml") + 20] ^= 0x55; }},
    {"StylesDataFlipped", [](std::string& z) { z[DataOf(z, "xl/styles.xml") + 5] ^= 0x01; }},
    {"CentralDirectoryNameChanged", [](std::string& z) { z[z.rfind("xl/workbook.xml")] = 'X'; }},
    {"TrailingGarbage", [](std::string& z) { z += "garbage"; }},
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedWorkbook : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedWorkbook, IsRejected) {
    // Built once and shared by the cases, so each one damages its own copy.
    static const std::string good = GoodWorkbook();
    // Were the undamaged workbook refused too, the rejection below would prove nothing.
    ASSERT_EQ(Problem(good), "");
    std::string bytes = good;
    GetParam().apply(bytes);
    EXPECT_NE(Problem(bytes), "");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedWorkbook, ::testing::ValuesIn(Damages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace miretan
