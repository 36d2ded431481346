// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/archive_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace miretan::exporting {
namespace {

// Looks for damage in a finished workbook by walking the zip from its end: the end record leads to
// the directory, and each directory entry to a local header and its packed bytes, which are
// unpacked, checksummed and, for XML, tested for a closed root. Reader does no range checks while
// reading, so WorkbookProblem asks Has before it follows an offset taken from the file. The first
// defect found ends the walk and becomes the answer. One Inflater serves all entries, so each
// part's content must be used up before the next is unpacked.
constexpr uint32_t EndSignature = 0x06054b50;
constexpr uint32_t CentralSignature = 0x02014b50;
constexpr uint32_t LocalSignature = 0x04034b50;
constexpr size_t EndSize = 22;
constexpr size_t CentralSize = 46;
constexpr size_t LocalSize = 30;

const char* const RequiredParts[] = {"[Content_Types].xml", "_rels/.rels",
                                     "xl/workbook.xml",     "xl/_rels/workbook.xml.rels",
                                     "xl/styles.xml",       "xl/worksheets/sheet1.xml"};

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // Compares by subtraction because offset + size could wrap around and pass; the first test
    // keeps the subtraction from wrapping.
    bool Has(size_t offset, size_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    // Zip fields are little-endian. U16, U32 and Bytes leave the range check to the caller.
    uint32_t U16(size_t offset) const { return bytes_[offset] | bytes_[offset + 1] << 8; }
    // The bytes 50 4B 05 06 give 0x4b50 | 0x0605 << 16, which is EndSignature.
    uint32_t U32(size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }
    std::span<const unsigned char> Bytes(size_t offset, size_t size) const {
        return bytes_.subspan(offset, size);
    }
    size_t Size() const { return bytes_.size(); }

private:
    std::span<const unsigned char> bytes_;
};

// One inflater and one output buffer for every part of an archive: a workbook has a dozen
// or more parts, and setting up zlib's state and a fresh zeroed buffer for each cost about as
// much as inflating the smaller ones.
class Inflater {
public:
    // Negative window bits select raw deflate, since a zip entry has no zlib header or trailer
    // around its data. After a failed setup Inflate refuses every part.
    Inflater() { ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    // A copy would share zlib's internal state, and both destructors would end it.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Raw deflate data that must unpack to exactly `size` bytes (size > 0); the bytes stay
    // valid until the next call.
    std::optional<std::span<const unsigned char>> Inflate(std::span<const unsigned char> packed,
                                                          size_t size) {
        // The reset also zeroes total_out, which is compared with size below.
        if (!ready_ || inflateReset(&stream_) != Z_OK) return std::nullopt;
        // The buffer only grows; growing frees the old one, and spans into it with it.
        if (size > capacity_) {
            // Not zeroed: inflate writes every byte that is read afterwards.
            buffer_ = std::make_unique_for_overwrite<unsigned char[]>(size);
            capacity_ = size;
        }
        stream_.next_in = const_cast<unsigned char*>(packed.data());
        stream_.avail_in = static_cast<uInt>(packed.size());
        stream_.next_out = buffer_.get();
        stream_.avail_out = static_cast<uInt>(size);
        // Z_STREAM_END only when the data ends exactly where the directory says it does.
        const int result = inflate(&stream_, Z_FINISH);
        if (result != Z_STREAM_END || stream_.total_out != size) return std::nullopt;
        return std::span<const unsigned char>(buffer_.get(), size);
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    std::unique_ptr<unsigned char[]> buffer_;
    size_t capacity_ = 0;
};

// A complete XML part ends with the closing tag of the element it opens with.
bool XmlComplete(std::string_view xml) {
    size_t pos = 0;
    // Steps over markup that opens with a question or exclamation mark, such as the XML
    // declaration, to reach the root element.
    while (true) {
        pos = xml.find('<', pos);
        if (pos == std::string_view::npos || pos + 1 >= xml.size()) return false;
        if (xml[pos + 1] != '?' && xml[pos + 1] != '!') break;
        pos = xml.find('>', pos);
        if (pos == std::string_view::npos) return false;
    }
    const size_t nameEnd = xml.find_first_of(" \t\r\n/>", pos + 1);
    if (nameEnd == std::string_view::npos) return false;
    const std::string closing = "</" + std::string(xml.substr(pos + 1, nameEnd - pos - 1)) + ">";
    const size_t last = xml.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos) return false;
    const std::string_view body = xml.substr(0, last + 1);
    // The second form is an empty root whose slash directly follows its name.
    return body.ends_with(closing) || (xml.compare(nameEnd, 2, "/>") == 0 && body.ends_with("/>"));
}

bool IsXmlName(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

}  // namespace

std::optional<Words> WorkbookProblem(std::span<const unsigned char> bytes) {
    const Reader in(bytes);
    if (in.Size() < EndSize) return MIRETAN_PHRASE("WorkbookProblems", "файл обрезан");

    // The end record sits last, before a comment of at most 65535 bytes.
    std::optional<size_t> end;
    // Falls back to 0 for a short file, where the subtraction would wrap.
    const size_t lowest = in.Size() > EndSize + 0xffff ? in.Size() - EndSize - 0xffff : 0;
    // Searches backwards. The unsigned at is tested before it is decremented, so offset 0 can be
    // tried too: for 100 bytes at starts at 79 and the first offset tried is 78.
    for (size_t at = in.Size() - EndSize + 1; at-- > lowest;) {
        // The comment length at offset 20 must lead exactly to the end of the file, so a signature
        // alone is not enough.
        if (in.U32(at) == EndSignature && at + EndSize + in.U16(at + 20) == in.Size()) {
            end = at;
            break;
        }
    }
    if (!end) return MIRETAN_PHRASE("WorkbookProblems", "нет конца архива");
    const size_t entries = in.U16(*end + 10);
    const size_t dirSize = in.U32(*end + 12);
    const size_t dirOffset = in.U32(*end + 16);
    // Both disk numbers must be 0 and the two entry counts equal, as in a single-volume archive.
    // dirOffset is compared with the end record before it is subtracted from it, and the directory
    // must run right up to that record.
    if (in.U16(*end + 4) != 0 || in.U16(*end + 6) != 0 || in.U16(*end + 8) != entries ||
        dirOffset > *end || dirSize != *end - dirOffset)
        return MIRETAN_PHRASE("WorkbookProblems", "оглавление архива повреждено");

    std::set<std::string, std::less<>> names;
    Inflater inflater;
    size_t at = dirOffset;
    for (size_t i = 0; i < entries; ++i) {
        if (!in.Has(at, CentralSize) || in.U32(at) != CentralSignature)
            return MIRETAN_PHRASE("WorkbookProblems", "оглавление архива повреждено");
        const uint32_t flags = in.U16(at + 8);
        const uint32_t method = in.U16(at + 10);
        const uint32_t crc = in.U32(at + 16);
        const size_t packedSize = in.U32(at + 20);
        const size_t size = in.U32(at + 24);
        const size_t nameLength = in.U16(at + 28);
        const size_t extraLength = in.U16(at + 30) + in.U16(at + 32);  // extra and comment
        const size_t local = in.U32(at + 42);
        if (!in.Has(at + CentralSize, nameLength + extraLength))
            return MIRETAN_PHRASE("WorkbookProblems", "оглавление архива повреждено");
        const auto rawName = in.Bytes(at + CentralSize, nameLength);
        const std::string name(rawName.begin(), rawName.end());
        at += CentralSize + nameLength + extraLength;

        if (flags & 1)
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 зашифрована"), name);
        // Must come before Inflate, which needs a size above 0.
        if (size == 0) return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 пуста"), name);
        // The local header must repeat the directory's name. Has comes first, because the reads
        // after it are unchecked.
        if (!in.Has(local, LocalSize + nameLength) || in.U32(local) != LocalSignature ||
            in.U16(local + 26) != nameLength ||
            !std::ranges::equal(in.Bytes(local + LocalSize, nameLength), rawName))
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 не найдена в архиве"),
                             name);
        // The local extra field has its own length, so the directory's cannot be used here. With
        // local 0, a 19-byte name and no extra field the data starts at 49.
        const size_t data = local + LocalSize + nameLength + in.U16(local + 28);
        // Packed data must end before the directory begins.
        if (!in.Has(data, packedSize) || data + packedSize > dirOffset)
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 обрезана"), name);
        const auto packed = in.Bytes(data, packedSize);

        std::span<const unsigned char> content;
        // A stored part whose two sizes differ falls through to the last branch.
        if (method == 0 && packedSize == size) {
            content = packed;  // stored: checked where it lies
        } else if (method == Z_DEFLATED) {
            const auto inflated = inflater.Inflate(packed, size);
            if (!inflated)
                return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 повреждена"), name);
            content = *inflated;
        } else {
            return Words::Of(
                MIRETAN_PHRASE("WorkbookProblems", "часть %1 записана неизвестным способом"), name);
        }
        if (crc32(0, content.data(), static_cast<uInt>(content.size())) != crc)
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 повреждена"), name);
        // Size and CRC only show that the archive kept what it was given; text cut off before it
        // was packed passes both and is caught here.
        if (IsXmlName(name) &&
            !XmlComplete({reinterpret_cast<const char*>(content.data()), content.size()}))
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "часть %1 обрезана"), name);
        names.insert(name);
    }
    // The counted records must fill the directory exactly, with no bytes left over.
    if (at != *end) return MIRETAN_PHRASE("WorkbookProblems", "оглавление архива повреждено");
    for (const char* part : RequiredParts)
        if (!names.contains(part))
            return Words::Of(MIRETAN_PHRASE("WorkbookProblems", "нет части %1"), part);
    return std::nullopt;
}

std::string FindWorkbookProblem(std::span<const unsigned char> bytes) {
    const std::optional<Words> problem = WorkbookProblem(bytes);
    return problem ? RussianText(*problem) : std::string();
}

}  // namespace miretan::exporting
