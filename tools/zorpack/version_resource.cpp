/*
 * Builds a version resource as a tree of blocks, written byte by byte into one little-endian
 * buffer. BlockWriter::Open appends a block's header, key and value and returns its start. The
 * caller then writes the children, and Close patches the header's length, so blocks must be closed
 * innermost first. VersionResource nests the fixed info, the string table and the translation this
 * way and moves the buffer into the Resource at the end.
 */
#include "tools/zorpack/version_resource.h"

#include <algorithm>

#include "tools/zorpack/utf8_text.h"

namespace zorpack {
namespace {

constexpr uint16_t kVersionType = 16;
constexpr uint16_t kVersionId = 1;
constexpr uint16_t kNeutralLanguage = 0x0000;
constexpr uint16_t kUnicodeCodePage = 1200;
// The string table's key: language (neutral) and code page (UTF-16), in hex.
constexpr char kStringTableKey[] = "000004b0";

constexpr uint32_t kFixedSignature = 0xFEEF04BD;
constexpr uint32_t kFixedStructVersion = 0x00010000;
constexpr uint32_t kFixedFlagsMask = 0x3F;
constexpr uint32_t kFileOsNtWindows32 = 0x00040004;
constexpr uint32_t kFileTypeApp = 1;

enum class ValueType : uint16_t { kBinary = 0, kText = 1 };

// Each block holds three 16-bit fields (length, value length, type), a terminated UTF-16 key,
// padding to four bytes, then the value. The length stays 0 until Close.
class BlockWriter {
public:
    // Opens a block; |value| is UTF-16 text (length in characters with the
    // terminator) or binary bytes (length in bytes).
    size_t Open(const std::string& key, ValueType type, const std::vector<uint8_t>& value, size_t valueLength) {
        // Padding goes before a block rather than after it, so no block's length includes the
        // padding that follows it.
        Align();
        const size_t start = m_bytes.size();
        Put16(0);
        Put16(static_cast<uint16_t>(valueLength));
        Put16(static_cast<uint16_t>(type));
        PutText(key);
        Align();
        m_bytes.insert(m_bytes.end(), value.begin(), value.end());
        return start;
    }
    // A block's length covers its children, not the padding after it.
    void Close(size_t start) {
        // The length runs from the start to the current end, so Close must follow the block's last
        // child. It is stored in 16 bits, low byte first.
        const size_t length = m_bytes.size() - start;
        m_bytes[start] = static_cast<uint8_t>(length);
        m_bytes[start + 1] = static_cast<uint8_t>(length >> 8);
    }
    void String(const std::string& key, const std::string& utf8) {
        std::vector<uint8_t> value;
        const std::u16string text = Utf8ToUtf16(utf8);
        for (char16_t unit : text) Append16(value, unit);
        Append16(value, 0);
        Close(Open(key, ValueType::kText, value, text.size() + 1));
    }
    // Moves the buffer out, leaving the writer empty.
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

    static void Append16(std::vector<uint8_t>& out, uint16_t value) {
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(value >> 8));
    }
    static void Append32(std::vector<uint8_t>& out, uint32_t value) {
        Append16(out, static_cast<uint16_t>(value));
        Append16(out, static_cast<uint16_t>(value >> 16));
    }

private:
    void Put16(uint16_t value) { Append16(m_bytes, value); }
    void PutText(const std::string& ascii) {
        // Each byte of the key becomes one UTF-16 unit, so keys must be ASCII.
        for (char c : ascii) Put16(static_cast<uint8_t>(c));
        Put16(0);
    }
    void Align() {
        while (m_bytes.size() % 4) m_bytes.push_back(0);
    }

    std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> FixedFileInfo(const std::string& version) {
    uint16_t numbers[4] = {};
    ParseVersionNumbers(version, numbers);
    // Example: "2.1.0-beta" parses to 2,1,0,0, so high = 0x00020001 and low = 0.
    const uint32_t high = uint32_t(numbers[0]) << 16 | numbers[1];
    const uint32_t low = uint32_t(numbers[2]) << 16 | numbers[3];
    std::vector<uint8_t> info;
    // These are thirteen 32-bit fields, 52 bytes in all, which matches the root's value length.
    // The version pair appears twice, once as the file version and once as the product version.
    for (uint32_t value : {kFixedSignature, kFixedStructVersion, high, low, high, low, kFixedFlagsMask, 0u,
                           kFileOsNtWindows32, kFileTypeApp, 0u, 0u, 0u}) {
        BlockWriter::Append32(info, value);
    }
    return info;
}

}  // namespace

void ParseVersionNumbers(const std::string& version, uint16_t numbers[4]) {
    size_t position = 0;
    for (int part = 0; part < 4; ++part) {
        uint32_t value = 0;
        const size_t start = position;
        for (; position < version.size() && version[position] >= '0' && version[position] <= '9'; ++position) {
            // Saturating at 0x10000 keeps a long run of digits from overflowing, while still
            // failing the 0xFFFF check below.
            value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(version[position] - '0'), 0x10000);
        }
        // Stops at the first missing or too-large number and leaves that part and the later ones
        // as the caller set them. For example, "70000.1" stores nothing.
        if (position == start || value > 0xFFFF) return;
        numbers[part] = static_cast<uint16_t>(value);
        // Anything other than a dot after a number ends the parse, so "2.1.0-beta" keeps 2.1.0.
        // Parts beyond the fourth are ignored.
        if (position == version.size() || version[position] != '.') return;
        ++position;
    }
}

Resource VersionResource(const VersionFacts& facts) {
    BlockWriter writer;
    const size_t root = writer.Open("VS_VERSION_INFO", ValueType::kBinary, FixedFileInfo(facts.version), 52);
    // StringFileInfo and the table carry no value, only children.
    const size_t stringInfo = writer.Open("StringFileInfo", ValueType::kText, {}, 0);
    const size_t table = writer.Open(kStringTableKey, ValueType::kText, {}, 0);
    // An empty publisher or version leaves its strings out. The product name is written twice, as
    // FileDescription and as ProductName.
    if (!facts.publisher.empty()) writer.String("CompanyName", facts.publisher);
    writer.String("FileDescription", facts.productName);
    if (!facts.version.empty()) writer.String("FileVersion", facts.version);
    writer.String("ProductName", facts.productName);
    if (!facts.version.empty()) writer.String("ProductVersion", facts.version);
    // The table closes after its last string, and StringFileInfo closes after the table.
    writer.Close(table);
    writer.Close(stringInfo);
    const size_t varInfo = writer.Open("VarFileInfo", ValueType::kText, {}, 0);
    std::vector<uint8_t> translation;
    BlockWriter::Append16(translation, kNeutralLanguage);
    // 1200 is 0x04B0, which is the language and code page that kStringTableKey spells in hex.
    BlockWriter::Append16(translation, kUnicodeCodePage);
    writer.Close(writer.Open("Translation", ValueType::kBinary, translation, translation.size()));
    writer.Close(varInfo);
    // The root closes last, so its length covers the whole buffer.
    writer.Close(root);
    return {ResourceId(kVersionType), ResourceId(kVersionId), kNeutralLanguage, 0, writer.Take()};
}

}  // namespace zorpack
