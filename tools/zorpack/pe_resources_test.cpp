/*
 * Tests ReadResources against a tree assembled byte by byte, and WriteResources by reading its
 * output back and by checking raw header fields of the image it returns. Fixture images from
 * BuildImage place .text, .rsrc, .data and .reloc in different orders, so that one writer call has
 * to replace the resource section in place, move the relocations behind it, or add a new section.
 * Table-driven cases damage one field of a valid image and check that the error text names the
 * fault. The PrintTo overloads give gtest readable failure output.
 */
#include "tools/zorpack/pe_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tools/zorpack/pe_image.h"
#include "tools/zorpack/test_pe_image.h"

namespace zorpack {

// Ids print as "#7" and string names in quotes, so a failure shows which kind of name differs.
void PrintTo(const ResourceName& name, std::ostream* out) {
    if (!name.isString) {
        *out << "#" << name.id;
        return;
    }
    *out << '"';
    // Each UTF-16 unit is narrowed to one char; this is enough for names built by ResourceString,
    // which takes only ASCII.
    for (const char16_t unit : name.text) *out << static_cast<char>(unit);
    *out << '"';
}

// kHandResource, for example, prints as "FILES"/#7/409 cp1252 (5 bytes), with the language in hex.
void PrintTo(const Resource& resource, std::ostream* out) {
    PrintTo(resource.type, out);
    *out << "/";
    PrintTo(resource.name, out);
    *out << "/" << std::hex << resource.language << std::dec << " cp" << resource.codePage << " ("
         << resource.data.size() << " bytes)";
}

namespace {

using namespace test;

// One resource, assembled by hand so that reading is checked against the
// format rather than against the writer:
//   0x00 root (1 named)  -> 0x18 type table (1 id) -> 0x30 name table (1 id)
//   -> 0x48 data entry -> 0x68 "hello"; the type name "FILES" sits at 0x58.
std::vector<uint8_t> HandTree(uint32_t sectionRva) {
    // 0x6D is the data's offset 0x68 plus the five bytes of "hello", so nothing trails the blob.
    std::vector<uint8_t> tree(0x6D);
    // A directory header is 16 bytes; the named-entry count sits at +0x0C and the id-entry count
    // at +0x0E.
    Set16(tree, 0x0C, 1);
    // The high bit marks a string name, and the low bits give its offset from the start of the
    // section, 0x58.
    Set32(tree, 0x10, 0x80000058);
    // The high bit on the second word marks a subtable rather than a data entry.
    Set32(tree, 0x14, 0x80000018);
    Set16(tree, 0x18 + 0x0E, 1);
    Set32(tree, 0x28, 7);
    Set32(tree, 0x2C, 0x80000030);
    Set16(tree, 0x30 + 0x0E, 1);
    // The id at the lowest level is the resource's language.
    Set32(tree, 0x40, 0x409);
    // Without the high bit, the offset leads to a data entry rather than a table.
    Set32(tree, 0x44, 0x48);
    // A data entry holds an RVA, not a section offset, which is why the tree needs its section's
    // RVA: 0x2000 + 0x68 in these fixtures.
    Set32(tree, 0x48, sectionRva + 0x68);
    Set32(tree, 0x4C, 5);
    Set32(tree, 0x50, 1252);
    // The name's length counts UTF-16 units; its five units then fill 0x5A through 0x63.
    Set16(tree, 0x58, 5);
    const std::u16string files = u"FILES";
    for (size_t index = 0; index < files.size(); ++index) Set16(tree, 0x5A + 2 * index, files[index]);
    std::copy_n("hello", 5, tree.begin() + 0x68);
    return tree;
}

// What reading HandTree must give back.
const Resource kHandResource{ResourceString("FILES"), ResourceId(7), 0x409, 1252, Bytes("hello")};

// One block for the page at RVA 0x1000: three 32-bit fixups and a padding entry.
const std::vector<uint8_t> kRelocationBlock = {0x00, 0x10, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
                                               0x04, 0x30, 0x08, 0x30, 0x0C, 0x30, 0x00, 0x00};

const FixtureSection kText{".text", std::vector<uint8_t>(0x20, 0xC3)};
// 0x2000 is the RVA these fixtures give .rsrc as the second section, which the tests below assert.
const FixtureSection kHandResources{".rsrc", HandTree(0x2000), kResourceDirectoryEntry};
const FixtureSection kData{".data", std::vector<uint8_t>(0x10, 0xEE)};
// The directory entry lets the tests check where the relocations end up after a move.
const FixtureSection kReloc{".reloc", kRelocationBlock, kBaseRelocationDirectoryEntry};

std::vector<uint8_t> TextOnly() {
    return BuildImage({kText});
}
// Nothing follows the resources, so the writer can grow them where they are.
std::vector<uint8_t> ResourcesLast() {
    return BuildImage({kText, kHandResources});
}
// .data after .rsrc stops that section from growing in place.
std::vector<uint8_t> ResourcesInTheMiddle() {
    return BuildImage({kText, kHandResources, kData});
}
// Only relocations follow the resources.
std::vector<uint8_t> ResourcesBeforeRelocations() {
    return BuildImage({kText, kHandResources, kReloc});
}

// Out of order on purpose, with names whose ASCII order differs from their
// folded order ("Zed" < "alpha" < "beta" < "FILES" byte for byte), an empty
// blob and one larger than a file-alignment block. "F_" follows "FILES":
// '_' sorts after the letters once they are folded to upper case.
std::vector<Resource> MixedResources() {
    return {
        {ResourceString("F_"), ResourceId(1), 0, 0, Bytes("f")},
        {ResourceId(16), ResourceId(1), 0x0409, 1252, Bytes("version")},
        {ResourceString("FILES"), ResourceId(1), 0x0400, 0, {}},
        {ResourceString("beta"), ResourceId(2), 0x0400, 0, std::vector<uint8_t>(0x300, 0x5A)},
        {ResourceString("FILES"), ResourceString("TOC"), 0x0400, 0, Bytes("toc")},
        {ResourceId(16), ResourceId(1), 0x0407, 1252, Bytes("Version")},
        {ResourceId(3), ResourceString("Zed"), 0, 0, Bytes("z")},
        {ResourceId(3), ResourceString("alpha"), 0, 0, Bytes("odd-sized")},
    };
}

// Tree order: string types folded (BETA < FILES < F_), then ids 3 and 16; under FILES the string
// name TOC comes before id 1, under type 3 ALPHA comes before ZED, and under type 16 the languages
// 0x0407 and 0x0409 are ascending.
std::vector<Resource> MixedResourcesInTreeOrder() {
    return {
        {ResourceString("beta"), ResourceId(2), 0x0400, 0, std::vector<uint8_t>(0x300, 0x5A)},
        {ResourceString("FILES"), ResourceString("TOC"), 0x0400, 0, Bytes("toc")},
        {ResourceString("FILES"), ResourceId(1), 0x0400, 0, {}},
        {ResourceString("F_"), ResourceId(1), 0, 0, Bytes("f")},
        {ResourceId(3), ResourceString("alpha"), 0, 0, Bytes("odd-sized")},
        {ResourceId(3), ResourceString("Zed"), 0, 0, Bytes("z")},
        {ResourceId(16), ResourceId(1), 0x0407, 1252, Bytes("Version")},
        {ResourceId(16), ResourceId(1), 0x0409, 1252, Bytes("version")},
    };
}

// gtest wants identifiers: "no MZ" becomes "no_MZ".
std::string CaseName(const char* what) {
    std::string name(what);
    for (char& c : name) {
        // The cast to unsigned char keeps std::isalnum defined for bytes above 0x7F.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Reads a length-prefixed UTF-16 string as the directory stores it: a count word, then that many
// 16-bit units.
std::u16string StringAt(const std::vector<uint8_t>& bytes, size_t at) {
    std::u16string text;
    for (uint32_t index = 0; index < Get16(bytes, at); ++index) {
        text.push_back(static_cast<char16_t>(Get16(bytes, at + 2 + 2 * index)));
    }
    return text;
}

TEST(PeResources, ReadsAHandAssembledTree) {
    // An image without a resource directory reads as an empty list rather than an error.
    EXPECT_EQ(ReadResources(ResourcesInTheMiddle()), std::vector<Resource>{kHandResource});
    EXPECT_TRUE(ReadResources(TextOnly()).empty());
}

TEST(PeResources, RoundTripReturnsEveryResourceInDirectoryOrder) {
    const std::vector<uint8_t> image = WriteResources(ResourcesInTheMiddle(), MixedResources());
    EXPECT_EQ(ReadResources(image), MixedResourcesInTreeOrder());
    // Writing an empty list still gives a well-formed image, and it reads back empty.
    EXPECT_TRUE(ReadResources(WriteResources(image, {})).empty());
}

TEST(PeResources, RootListsStringNamesFoldedThenIdsAscending) {
    const std::vector<uint8_t> image = WriteResources(ResourcesLast(), MixedResources());
    const size_t root = 0x600;  // the resource section was last, so it stayed where it was
    ASSERT_EQ(Get32(image, kResourceDirectoryEntry), 0x2000u);
    // These are the counts at +12 and +14 of the root header: three string types and two id types.
    EXPECT_EQ(Get16(image, root + 12), 3u) << "named entries";
    EXPECT_EQ(Get16(image, root + 14), 2u) << "id entries";

    const std::vector<std::u16string> strings = {u"beta", u"FILES", u"F_"};
    for (size_t index = 0; index < strings.size(); ++index) {
        // Entries start 16 bytes into the table, 8 bytes each, with the named entries first.
        const uint32_t name = Get32(image, root + 16 + 8 * index);
        ASSERT_TRUE(name & 0x80000000) << index;
        // The root sits at the start of the section, so the root offset plus the name's low 31
        // bits is the name's file offset.
        EXPECT_EQ(StringAt(image, root + (name & 0x7FFFFFFF)), strings[index]);
    }
    EXPECT_EQ(Get32(image, root + 16 + 8 * 3), 3u);
    EXPECT_EQ(Get32(image, root + 16 + 8 * 4), 16u);
    // The second word of each entry must mark a subtable, because every type leads to a table of
    // names.
    for (size_t index = 0; index < 5; ++index) {
        EXPECT_TRUE(Get32(image, root + 20 + 8 * index) & 0x80000000) << "entry " << index << " is a table";
    }
}

TEST(PeResources, ReplacesALastResourceSectionInPlace) {
    const std::vector<uint8_t> image = WriteResources(ResourcesLast(), MixedResources());
    // The resource section is the second section, so its header is SectionHeader(1); the header
    // fields read below are VirtualSize at +8, VirtualAddress at +12, SizeOfRawData at +16,
    // PointerToRawData at +20 and Characteristics at +36.
    const size_t header = SectionHeader(1);
    const uint32_t virtualSize = Get32(image, header + 8);
    const uint32_t rawSize = Get32(image, header + 16);

    // The section count stays two: the section was replaced, not appended.
    EXPECT_EQ(Get16(image, kCoff + 2), 2u);
    EXPECT_EQ(std::string(image.begin() + header, image.begin() + header + 5), ".rsrc");
    EXPECT_EQ(Get32(image, header + 12), 0x2000u);
    EXPECT_EQ(Get32(image, header + 20), 0x600u);
    EXPECT_EQ(Get32(image, header + 36), 0x40000040u);
    EXPECT_EQ(rawSize % kFileAlignment, 0u);
    // The raw size is the virtual size rounded up to the file alignment, so the gap is under one
    // block.
    EXPECT_TRUE(rawSize >= virtualSize && rawSize - virtualSize < kFileAlignment) << rawSize;
    EXPECT_GT(rawSize, kFileAlignment) << "the larger tree must grow the section";
    // The image ends exactly where the grown section ends.
    EXPECT_EQ(image.size(), 0x600 + rawSize);
    EXPECT_EQ(Get32(image, kResourceDirectoryEntry + 4), virtualSize);
    // SizeOfImage rounds the section's end up to whole pages; a virtual size one byte past a page
    // boundary takes two pages.
    EXPECT_EQ(Get32(image, kSizeOfImage), 0x2000 + (virtualSize + kPage - 1) / kPage * kPage);
    // The hand tree filled one file-alignment block, so initialized data grows by the new raw size
    // minus that block.
    EXPECT_EQ(Get32(image, kSizeOfInitializedData), kInitialInitializedData + rawSize - kFileAlignment);
    // A nonzero value shows that the checksum field was filled in, and the next check shows that
    // it matches PeChecksum over the new bytes.
    EXPECT_NE(Get32(image, kCheckSum), 0u);
    EXPECT_EQ(Get32(image, kCheckSum), PeChecksum(image, kCheckSum));
    EXPECT_EQ(ReadResources(image), MixedResourcesInTreeOrder());
}

TEST(PeResources, ReplacesResourcesFollowedByRelocationsAndMovesThemBack) {
    // Over a page of resources, so that the relocations move in memory too.
    const Resource large{ResourceId(10), ResourceId(1), 0, 0, std::vector<uint8_t>(2 * kPage, 0x5A)};
    const std::vector<Resource> resources = {kHandResource, large};
    const std::vector<uint8_t> before = ResourcesBeforeRelocations();
    const std::vector<uint8_t> image = WriteResources(before, resources);
    const size_t header = SectionHeader(1);
    const size_t relocations = SectionHeader(2);
    const uint32_t virtualSize = Get32(image, header + 8);
    const uint32_t rawSize = Get32(image, header + 16);
    // The relocations must start at the first page boundary after the resources; any virtual size
    // above 2*kPage takes at least three pages.
    const uint32_t rva = 0x2000 + (virtualSize + kPage - 1) / kPage * kPage;
    // On disk the relocations follow the resources' raw data directly.
    const uint32_t raw = 0x600 + rawSize;
    const uint32_t relocationSize = static_cast<uint32_t>(kRelocationBlock.size());

    EXPECT_EQ(Get16(image, kCoff + 2), 3u);
    EXPECT_EQ(Get32(image, header + 12), 0x2000u);
    EXPECT_EQ(Get32(image, header + 20), 0x600u);
    EXPECT_EQ(Get32(image, kResourceDirectoryEntry), 0x2000u);
    EXPECT_EQ(Get32(image, kResourceDirectoryEntry + 4), virtualSize);
    EXPECT_GT(virtualSize, 2 * kPage);
    EXPECT_EQ(Get32(image, relocations + 8), relocationSize);
    EXPECT_EQ(Get32(image, relocations + 12), rva);
    // The relocation section keeps its one-block raw size, and its virtual size stays the 16 bytes
    // of the block.
    EXPECT_EQ(Get32(image, relocations + 16), kFileAlignment);
    EXPECT_EQ(Get32(image, relocations + 20), raw);
    EXPECT_EQ(Get32(image, kBaseRelocationDirectoryEntry), rva);
    EXPECT_EQ(Get32(image, kBaseRelocationDirectoryEntry + 4), relocationSize);
    // The file holds the headers, one block of code, the resources and one block of relocations;
    // the old copy of the relocations is not kept.
    EXPECT_EQ(image.size(), kHeadersSize + kFileAlignment + rawSize + kFileAlignment) << "no dead copy";
    // The block fixes up page 0x1000 of .text, which does not move, so its bytes stay valid when
    // copied unchanged.
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + raw, image.end()),
              std::vector<uint8_t>(before.begin() + 0x800, before.end()))
        << "the relocation section moves unchanged";
    EXPECT_TRUE(std::equal(before.begin() + kHeadersSize, before.begin() + 0x600, image.begin() + kHeadersSize))
        << "the code keeps its bytes";
    // The relocations take one page beyond their new RVA.
    EXPECT_EQ(Get32(image, kSizeOfImage), rva + kPage);
    EXPECT_EQ(Get32(image, kSizeOfInitializedData), kInitialInitializedData + rawSize - kFileAlignment);
    EXPECT_EQ(Get32(image, kCheckSum), PeChecksum(image, kCheckSum));
    EXPECT_EQ(ReadResources(image), resources);
}

// sectionsBefore is both the old section count and the index of the header that WriteResources
// adds; expectedRva is the RVA the new section must get.
struct AppendCase {
    const char* what;
    std::function<std::vector<uint8_t>()> build;
    uint32_t sectionsBefore;
    uint32_t expectedRva;
};

void PrintTo(const AppendCase& row, std::ostream* out) {
    *out << row.what;
}

class AppendTable : public ::testing::TestWithParam<AppendCase> {};

// In every row the old resources cannot grow in place, so WriteResources must append a section.
TEST_P(AppendTable, AddsAResourceSectionAfterTheLast) {
    const std::vector<uint8_t> before = GetParam().build();
    const std::vector<uint8_t> image = WriteResources(before, MixedResources());
    const uint32_t count = GetParam().sectionsBefore;
    const size_t header = SectionHeader(count);
    const uint32_t rva = GetParam().expectedRva;
    const uint32_t virtualSize = Get32(image, header + 8);

    EXPECT_EQ(Get16(image, kCoff + 2), count + 1);
    // Section names fill eight bytes, padded with NULs.
    EXPECT_EQ(std::string(image.begin() + header, image.begin() + header + 8), std::string(".rsrc\0\0\0", 8));
    EXPECT_EQ(Get32(image, header + 12), rva);
    // The new section's raw data starts at the old end of the file.
    EXPECT_EQ(Get32(image, header + 20), before.size());
    EXPECT_EQ(image.size(), before.size() + Get32(image, header + 16));
    EXPECT_EQ(Get32(image, kResourceDirectoryEntry), rva);
    EXPECT_EQ(Get32(image, kResourceDirectoryEntry + 4), virtualSize);
    EXPECT_EQ(Get32(image, kSizeOfImage), rva + (virtualSize + kPage - 1) / kPage * kPage);
    // Bytes from the headers' end onward are compared, so earlier sections must be left byte for
    // byte.
    EXPECT_TRUE(std::equal(before.begin() + kHeadersSize, before.end(), image.begin() + kHeadersSize))
        << "earlier sections keep their bytes";
    EXPECT_EQ(ReadResources(image), MixedResourcesInTreeOrder());
}

// Each expected RVA is the page after the old last section: .text alone ends at 0x2000, three
// sections end at 0x4000, and four at 0x5000.
INSTANTIATE_TEST_SUITE_P(
    PeResources, AppendTable,
    ::testing::Values(AppendCase{"no resources yet", TextOnly, 1, 0x2000},
                      AppendCase{"resources followed by data", ResourcesInTheMiddle, 3, 0x4000},
                      AppendCase{"relocations followed by data",
                                 [] { return BuildImage({kText, kHandResources, kReloc, kData}); }, 4, 0x5000},
                      AppendCase{"relocations share their section with the imports",
                                 [] {
                                     std::vector<uint8_t> image = ResourcesBeforeRelocations();
                                     // With the import directory inside .reloc at 0x3000, this row
                                     // expects a fourth section rather than a move of the
                                     // relocations.
                                     Set32(image, kImportDirectory, 0x3008);
                                     Set32(image, kImportDirectory + 4, 8);
                                     return image;
                                 },
                                 3, 0x4000},
                      AppendCase{"last section also holds the imports",
                                 [] {
                                     std::vector<uint8_t> image = ResourcesLast();
                                     // 0x2060 lies inside the resource section at 0x2000, so this
                                     // row expects a new section at 0x3000 rather than in-place
                                     // replacement.
                                     Set32(image, kImportDirectory, 0x2060);
                                     Set32(image, kImportDirectory + 4, 8);
                                     return image;
                                 },
                                 2, 0x3000}),
    [](const ::testing::TestParamInfo<AppendCase>& info) { return CaseName(info.param.what); });

TEST(PeResources, WritingIsDeterministicAndRewritesItsOwnOutputUnchanged) {
    // The first write to ResourcesInTheMiddle appends a section; rewriting that output finds the
    // resources last and must replace them with the same bytes.
    for (const auto build : {ResourcesInTheMiddle, ResourcesBeforeRelocations}) {
        const std::vector<uint8_t> first = WriteResources(build(), MixedResources());
        EXPECT_EQ(WriteResources(build(), MixedResources()), first);
        EXPECT_EQ(WriteResources(first, MixedResources()), first);
    }
}

TEST(PeResources, RefusesTwoResourcesWithTheSameKey) {
    const Resource resource{ResourceString("FILES"), ResourceId(1), 0x400, 0, Bytes("a")};
    // The two entries share type, name and language, so the tree would hold one key twice.
    EXPECT_THROW(WriteResources(TextOnly(), {resource, resource}), std::runtime_error);
}

TEST(PeImage, ChecksumFoldsCarriesSkipsItsFieldAndAddsTheLength) {
    // Words 0x0001 + 0xFFFF carry into 0x0001, the field at 4..7 counts as
    // zero, the odd last byte is a low byte: 1 + 3 + 9 bytes = 13.
    const std::vector<uint8_t> bytes = {0x01, 0x00, 0xFF, 0xFF, 0xAA, 0xBB, 0xCC, 0xDD, 0x03};
    EXPECT_EQ(PeChecksum(bytes, 4), 13u);
}

// Bit flags: kBoth is kRead | kWrite, so each bit tested below selects one call.
enum Call { kRead = 1, kWrite = 2, kBoth = 3 };

struct RejectCase {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    Call call;
    const char* message;
};

void PrintTo(const RejectCase& row, std::ostream* out) {
    *out << row.what;
}

// When nothing is thrown the sentinel text contains none of the expected messages, so the find
// below fails; other exception types propagate and fail the test.
std::string ErrorFrom(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

class RejectTable : public ::testing::TestWithParam<RejectCase> {};

TEST_P(RejectTable, ThrowsWithAClearMessage) {
    std::vector<uint8_t> image = ResourcesInTheMiddle();
    GetParam().damage(image);
    if (GetParam().call & kRead) {
        const std::string error = ErrorFrom([&] { ReadResources(image); });
        EXPECT_NE(error.find(GetParam().message), std::string::npos) << GetParam().what << ": " << error;
    }
    if (GetParam().call & kWrite) {
        // A valid resource list means only the damage to the image can make the write refuse.
        const std::string error = ErrorFrom([&] { WriteResources(image, {kHandResource}); });
        EXPECT_NE(error.find(GetParam().message), std::string::npos) << GetParam().what << ": " << error;
    }
}

constexpr size_t kTree = 0x600;  // the hand tree's file offset in ResourcesInTheMiddle()
const char kNotPe32[] = "not a 32-bit PE executable";
const char kDamaged[] = "resource directory is damaged";

INSTANTIATE_TEST_SUITE_P(
    PeResources, RejectTable,
    ::testing::Values(
        RejectCase{"no MZ", [](auto& image) { image[0] = 'Z'; }, kBoth, kNotPe32},
        RejectCase{"no PE signature", [](auto& image) { image[0x41] = 'X'; }, kBoth, kNotPe32},
        RejectCase{"PE32+", [](auto& image) { Set16(image, kOptional, 0x20B); }, kBoth, kNotPe32},
        RejectCase{"x64 machine", [](auto& image) { Set16(image, kCoff, 0x8664); }, kBoth, kNotPe32},
        RejectCase{"cut inside the optional header", [](auto& image) { image.resize(0x100); }, kBoth, "truncated"},
        RejectCase{"certificate table",
                   [](auto& image) {
                       // The certificate directory entry holds a file offset, 0xA00, rather than
                       // an RVA.
                       Set32(image, kCertificateDirectoryEntry, 0xA00);
                       Set32(image, kCertificateDirectoryEntry + 4, 0x10);
                   },
                   kWrite, "certificate table"},
        RejectCase{"overlay", [](auto& image) { image.push_back(0); }, kWrite, "overlay"},
        RejectCase{"COFF symbol table", [](auto& image) { Set32(image, kCoff + 8, 0x800); }, kWrite, "symbol table"},
        RejectCase{"bytes after the section table", [](auto& image) { image[SectionHeader(3) + 39] = 1; }, kWrite,
                   "no room"},
        RejectCase{"resource directory outside every section",
                   [](auto& image) { Set32(image, kResourceDirectoryEntry, 0x9000); }, kBoth, kDamaged},
        RejectCase{"table offset outside the section", [](auto& image) { Set32(image, kTree + 0x14, 0x80001000); },
                   kRead, kDamaged},
        RejectCase{"data outside the section", [](auto& image) { Set32(image, kTree + 0x48, 0x2000 + 0x1FE); },
                   kRead, kDamaged},
        RejectCase{"data before the section", [](auto& image) { Set32(image, kTree + 0x48, 0x1FF0); }, kRead,
                   kDamaged},
        RejectCase{"name longer than the section", [](auto& image) { Set16(image, kTree + 0x58, 0x1000); }, kRead,
                   kDamaged},
        RejectCase{"fourth level", [](auto& image) { Set32(image, kTree + 0x44, 0x80000000); }, kRead, kDamaged},
        RejectCase{"data in place of a type table", [](auto& image) { Set32(image, kTree + 0x14, 0x48); }, kRead,
                   kDamaged},
        RejectCase{"a table reached twice",
                   [](auto& image) {
                       // A second root entry reads the type table's zeroed header as
                       // "id 0"; its time stamp then points back at that table.
                       Set16(image, kTree + 0x0E, 1);
                       // 0x1C is four bytes into the type table at 0x18, its time-stamp field.
                       Set32(image, kTree + 0x1C, 0x80000018);
                   },
                   kRead, kDamaged}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace zorpack
