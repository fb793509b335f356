#include "tools/zorpack/pe_resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "tools/zorpack/pe_image.h"

namespace zorpack {
namespace {

const char kDamagedTree[] = "resource directory is damaged";
const char kNewSectionName[] = ".rsrc";
constexpr uint32_t kHighBit = 0x80000000;
constexpr uint32_t kInitializedReadableData = 0x40000040;
constexpr size_t kTableHeaderSize = 16;
constexpr size_t kTableEntrySize = 8;
constexpr size_t kDataEntrySize = 16;
constexpr size_t kTableNamedCount = 12;
constexpr size_t kTableIdCount = 14;
constexpr size_t kBlobAlignment = 8;
// Table offsets carry a flag in their top bit, so the tree must stay below it.
constexpr uint64_t kMaxTreeSize = 0x7FFFFFFF;

// The loader upper-cases the name it is asked for and binary-searches the
// table; ordering by upper-cased text keeps upper-case names (what resource
// compilers write, and the only kind such a lookup can match) findable.
std::u16string FoldAscii(std::u16string text) {
    for (char16_t& unit : text) {
        if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
    }
    return text;
}

uint32_t Narrow(uint64_t value) {
    if (value > 0xFFFFFFFF) throw std::runtime_error("the image would grow past 4 GiB");
    return static_cast<uint32_t>(value);
}

CByteReader SectionBytes(const std::vector<uint8_t>& image, const PeSection& section) {
    if (section.sizeOfRawData == 0) return CByteReader(image.data(), 0, kDamagedTree);
    return CByteReader(image.data() + section.pointerToRawData, section.sizeOfRawData, kDamagedTree);
}

// Walks the three levels below the root. The fixed depth and the rule that
// each table is reached once keep a crafted tree from looping or fanning out.
class CTreeReader {
public:
    CTreeReader(const std::vector<uint8_t>& image, const PeSection& section, uint32_t rootRva)
        : m_section(SectionBytes(image, section)),
          m_sectionRva(section.virtualAddress),
          m_root(rootRva - section.virtualAddress) {}

    std::vector<Resource> Read() {
        Resource path;
        ReadTable(0, 0, path);
        return std::move(m_resources);
    }

private:
    static constexpr int kLanguageLevel = 2;

    void ReadTable(uint32_t offset, int level, Resource& path);
    void ReadEntry(uint64_t entry, int level, Resource& path);
    ResourceName ReadName(uint32_t field) const;
    void ReadData(uint32_t offset, Resource& leaf);

    CByteReader m_section;
    uint32_t m_sectionRva;
    uint64_t m_root;  // where the root table starts inside the section
    std::set<uint32_t> m_visitedTables;
    uint64_t m_dataBytes = 0;
    std::vector<Resource> m_resources;
};

void CTreeReader::ReadTable(uint32_t offset, int level, Resource& path) {
    if (!m_visitedTables.insert(offset).second) m_section.Fail();
    const uint64_t table = m_root + offset;
    const uint32_t count = uint32_t{m_section.U16(table + kTableNamedCount)} + m_section.U16(table + kTableIdCount);
    for (uint32_t index = 0; index < count; ++index) {
        ReadEntry(table + kTableHeaderSize + uint64_t{index} * kTableEntrySize, level, path);
    }
}

void CTreeReader::ReadEntry(uint64_t entry, int level, Resource& path) {
    const ResourceName name = ReadName(m_section.U32(entry));
    const uint32_t target = m_section.U32(entry + 4);
    const bool isTable = (target & kHighBit) != 0;
    if (isTable != (level < kLanguageLevel)) m_section.Fail();
    if (level == kLanguageLevel) {
        if (name.isString) m_section.Fail();
        path.language = name.id;
        ReadData(target, path);
        return;
    }
    (level == 0 ? path.type : path.name) = name;
    ReadTable(target & ~kHighBit, level + 1, path);
}

ResourceName CTreeReader::ReadName(uint32_t field) const {
    if ((field & kHighBit) == 0) {
        if (field > 0xFFFF) m_section.Fail();
        return ResourceId(static_cast<uint16_t>(field));
    }
    const uint64_t at = m_root + (field & ~kHighBit);
    const uint16_t length = m_section.U16(at);
    const uint8_t* units = m_section.At(at + 2, uint64_t{length} * 2);
    ResourceName name;
    name.isString = true;
    for (uint16_t index = 0; index < length; ++index) {
        name.text.push_back(static_cast<char16_t>(units[2 * index] | units[2 * index + 1] << 8));
    }
    return name;
}

void CTreeReader::ReadData(uint32_t offset, Resource& leaf) {
    const uint64_t entry = m_root + offset;
    const uint32_t rva = m_section.U32(entry);
    const uint32_t size = m_section.U32(entry + 4);
    // An RVA below the section wraps to an offset far beyond it, which At refuses.
    const uint8_t* bytes = m_section.At(uint64_t{rva} - m_sectionRva, size);
    // Blobs of a sound tree do not overlap; counting bounds what a crafted one can make us copy.
    m_dataBytes += size;
    if (m_dataBytes > m_section.Size()) m_section.Fail();
    leaf.codePage = m_section.U32(entry + 8);
    leaf.data.assign(bytes, bytes + size);
    m_resources.push_back(leaf);
}

using LanguageMap = std::map<uint16_t, const Resource*>;
using NameMap = std::map<ResourceName, LanguageMap>;
using TypeMap = std::map<ResourceName, NameMap>;

TypeMap BuildTree(const std::vector<Resource>& resources) {
    TypeMap tree;
    for (const Resource& resource : resources) {
        if (!tree[resource.type][resource.name].emplace(resource.language, &resource).second) {
            throw std::runtime_error("two resources have the same type, name and language");
        }
    }
    return tree;
}

uint64_t TableSize(size_t entries) {
    return kTableHeaderSize + uint64_t{entries} * kTableEntrySize;
}

uint64_t StringSize(const ResourceName& name) {
    return name.isString ? 2 + uint64_t{name.text.size()} * 2 : 0;
}

// Where each region of the section starts: every table, then the name
// strings, then the data entries, then the blobs.
struct TreeLayout {
    uint64_t typeTables = 0;
    uint64_t nameTables = 0;
    uint64_t strings = 0;
    uint64_t dataEntries = 0;
    uint64_t blobs = 0;
    uint64_t end = 0;
};

TreeLayout MeasureTree(const TypeMap& tree) {
    uint64_t typeTableBytes = 0, nameTableBytes = 0, stringBytes = 0, leafCount = 0, blobBytes = 0;
    for (const auto& type : tree) {
        stringBytes += StringSize(type.first);
        typeTableBytes += TableSize(type.second.size());
        for (const auto& name : type.second) {
            stringBytes += StringSize(name.first);
            nameTableBytes += TableSize(name.second.size());
            leafCount += name.second.size();
            for (const auto& language : name.second) blobBytes += AlignUp(language.second->data.size(), kBlobAlignment);
        }
    }
    TreeLayout layout;
    layout.typeTables = TableSize(tree.size());
    layout.nameTables = layout.typeTables + typeTableBytes;
    layout.strings = layout.nameTables + nameTableBytes;
    layout.dataEntries = AlignUp(layout.strings + stringBytes, 4);
    layout.blobs = AlignUp(layout.dataEntries + leafCount * kDataEntrySize, kBlobAlignment);
    layout.end = layout.blobs + blobBytes;
    if (layout.end > kMaxTreeSize) throw std::runtime_error("the resources are too large for one section");
    return layout;
}

template <typename Map>
size_t CountStringNames(const Map& entries) {
    return std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.first.isString; });
}

// Fills a section laid out by MeasureTree in one walk: each region keeps a
// cursor, so tables, strings, entries and blobs land in tree order.
class CTreeWriter {
public:
    CTreeWriter(const TypeMap& tree, uint32_t sectionRva)
        : m_layout(MeasureTree(tree)), m_bytes(m_layout.end), m_sectionRva(sectionRva) {
        uint64_t root = 0;
        uint64_t entry = PutTable(root, CountStringNames(tree), tree.size());
        for (const auto& type : tree) {
            const uint32_t name = NameField(type.first);  // before the subtree's strings, whatever the compiler's order
            PutEntry(entry, name, kHighBit | PutNames(type.second));
        }
    }

    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    uint64_t PutTable(uint64_t& cursor, size_t named, size_t total);
    void PutEntry(uint64_t& entry, uint32_t name, uint32_t target);
    uint32_t NameField(const ResourceName& name);
    uint32_t PutNames(const NameMap& names);
    uint32_t PutLanguages(const LanguageMap& languages);
    uint32_t PutData(const Resource& resource);

    TreeLayout m_layout;  // its region starts advance as the walk fills them
    std::vector<uint8_t> m_bytes;
    uint32_t m_sectionRva;
};

// Returns where the table's first entry goes.
uint64_t CTreeWriter::PutTable(uint64_t& cursor, size_t named, size_t total) {
    if (named > 0xFFFF || total - named > 0xFFFF) throw std::runtime_error("too many resources in one directory");
    const uint64_t table = cursor;
    PutU16(m_bytes, table + kTableNamedCount, static_cast<uint16_t>(named));
    PutU16(m_bytes, table + kTableIdCount, static_cast<uint16_t>(total - named));
    cursor += TableSize(total);
    return table + kTableHeaderSize;
}

void CTreeWriter::PutEntry(uint64_t& entry, uint32_t name, uint32_t target) {
    PutU32(m_bytes, entry, name);
    PutU32(m_bytes, entry + 4, target);
    entry += kTableEntrySize;
}

uint32_t CTreeWriter::NameField(const ResourceName& name) {
    if (!name.isString) return name.id;
    if (name.text.size() > 0xFFFF) throw std::runtime_error("a resource name is too long");
    const uint64_t at = m_layout.strings;
    PutU16(m_bytes, at, static_cast<uint16_t>(name.text.size()));
    for (size_t index = 0; index < name.text.size(); ++index) PutU16(m_bytes, at + 2 + 2 * index, name.text[index]);
    m_layout.strings += StringSize(name);
    return kHighBit | static_cast<uint32_t>(at);
}

uint32_t CTreeWriter::PutNames(const NameMap& names) {
    const uint64_t table = m_layout.typeTables;
    uint64_t entry = PutTable(m_layout.typeTables, CountStringNames(names), names.size());
    for (const auto& name : names) {
        const uint32_t field = NameField(name.first);
        PutEntry(entry, field, kHighBit | PutLanguages(name.second));
    }
    return static_cast<uint32_t>(table);
}

uint32_t CTreeWriter::PutLanguages(const LanguageMap& languages) {
    const uint64_t table = m_layout.nameTables;
    uint64_t entry = PutTable(m_layout.nameTables, 0, languages.size());
    for (const auto& language : languages) PutEntry(entry, language.first, PutData(*language.second));
    return static_cast<uint32_t>(table);
}

uint32_t CTreeWriter::PutData(const Resource& resource) {
    const uint64_t entry = m_layout.dataEntries;
    PutU32(m_bytes, entry, Narrow(m_sectionRva + m_layout.blobs));
    PutU32(m_bytes, entry + 4, static_cast<uint32_t>(resource.data.size()));
    PutU32(m_bytes, entry + 8, resource.codePage);
    std::copy(resource.data.begin(), resource.data.end(), m_bytes.begin() + m_layout.blobs);
    m_layout.dataEntries += kDataEntrySize;
    m_layout.blobs += AlignUp(resource.data.size(), kBlobAlignment);
    return static_cast<uint32_t>(entry);
}

// Where the new resource section goes, what it replaces and what follows it.
struct Placement {
    size_t headerOffset = 0;
    bool isNew = false;
    uint32_t virtualAddress = 0;
    uint32_t pointerToRawData = 0;
    uint32_t replacedRawSize = 0;
    const PeSection* relocations = nullptr;  // moved, unchanged, behind the new tree
};

// Each of these would be cut off or invalidated by rewriting the sections.
void RequireRewritable(const std::vector<uint8_t>& image, const PeHeaders& headers) {
    if (headers.directories.size() <= kResourceDirectory) {
        throw std::runtime_error("the image has no resource data directory");
    }
    const PeDirectory certificates = headers.Directory(kCertificateDirectory);
    if (certificates.rva != 0 || certificates.size != 0) {
        throw std::runtime_error("the image has a certificate table: sign it after packing");
    }
    if (headers.symbolTable != 0) throw std::runtime_error("the image has a COFF symbol table: strip it first");
    if (image.size() > headers.RawEnd()) {
        throw std::runtime_error("the image has data after its last section (overlay)");
    }
}

// The certificate directory holds a file offset, not an address.
bool HoldsOtherDirectories(const PeHeaders& headers, const PeSection& section, size_t own) {
    for (size_t index = 0; index < headers.directories.size(); ++index) {
        if (index == own || index == kCertificateDirectory) continue;
        const uint32_t rva = headers.directories[index].rva;
        if (rva != 0 && section.Contains(rva)) return true;
    }
    return false;
}

// Returns the section right after |resources| if it is the last and holds
// only base relocations: the loader finds those through their directory
// alone, and their blocks address the pages they patch, never themselves, so
// the section can move to make room without a byte of it changing.
const PeSection* MovableRelocations(const PeHeaders& headers, const PeSection& resources) {
    const PeSection* next = &resources + 1;
    if (next != &headers.sections.back() || next->sizeOfRawData == 0) return nullptr;
    const uint32_t rva = headers.Directory(kBaseRelocationDirectory).rva;
    if (rva == 0 || !next->Contains(rva) || HoldsOtherDirectories(headers, *next, kBaseRelocationDirectory)) {
        return nullptr;
    }
    return next;
}

// Only the tail of the image, in the file and in memory, can change size
// without moving another section; only a section that holds nothing but
// resources can be dropped. |relocations| is the tail's other section, if any.
bool CanReplace(const PeHeaders& headers, const PeSection& section, const PeSection* relocations) {
    const PeSection* last = relocations != nullptr ? relocations : &section;
    if (last != &headers.sections.back() || section.sizeOfRawData == 0) return false;
    for (const PeSection& other : headers.sections) {
        if (&other == &section || &other == relocations) continue;
        if (other.RawEnd() > section.pointerToRawData || other.VirtualEnd() > section.virtualAddress) return false;
    }
    return !HoldsOtherDirectories(headers, section, kResourceDirectory);
}

bool HasRoomForHeader(const std::vector<uint8_t>& image, const PeHeaders& headers, size_t offset) {
    uint64_t limit = headers.sizeOfHeaders;
    for (const PeSection& section : headers.sections) {
        if (section.sizeOfRawData != 0) limit = std::min<uint64_t>(limit, section.pointerToRawData);
    }
    const uint64_t end = offset + uint64_t{kSectionHeaderSize};
    if (headers.sections.size() >= 0xFFFF || end > limit) return false;
    // Linkers may keep data such as bound imports right after the table.
    return std::all_of(image.begin() + offset, image.begin() + end, [](uint8_t byte) { return byte == 0; });
}

Placement PlaceSection(const std::vector<uint8_t>& image, const PeHeaders& headers) {
    const uint32_t currentRva = headers.Directory(kResourceDirectory).rva;
    const PeSection* current = currentRva != 0 ? headers.SectionAt(currentRva) : nullptr;
    if (currentRva != 0 && current == nullptr) throw std::runtime_error(kDamagedTree);
    const PeSection* relocations = current != nullptr ? MovableRelocations(headers, *current) : nullptr;
    Placement place;
    if (current != nullptr && CanReplace(headers, *current, relocations)) {
        place.headerOffset = current->headerOffset;
        place.virtualAddress = current->virtualAddress;
        place.pointerToRawData = current->pointerToRawData;
        place.replacedRawSize = current->sizeOfRawData;
        place.relocations = relocations;
        return place;
    }
    place.isNew = true;
    place.headerOffset = headers.sectionTableOffset + headers.sections.size() * kSectionHeaderSize;
    if (!HasRoomForHeader(image, headers, place.headerOffset)) {
        throw std::runtime_error("no room in the PE header for another section");
    }
    place.virtualAddress = Narrow(AlignUp(headers.VirtualEnd(), headers.sectionAlignment));
    place.pointerToRawData = Narrow(AlignUp(headers.RawEnd(), headers.fileAlignment));
    return place;
}

void PutSectionHeader(std::vector<uint8_t>& out, const Placement& place, uint32_t virtualSize, uint32_t rawSize) {
    const size_t at = place.headerOffset;
    if (place.isNew) std::copy(kNewSectionName, kNewSectionName + sizeof(kNewSectionName) - 1, out.begin() + at);
    PutU32(out, at + kSectionVirtualSize, virtualSize);
    PutU32(out, at + kSectionVirtualAddress, place.virtualAddress);
    PutU32(out, at + kSectionSizeOfRawData, rawSize);
    PutU32(out, at + kSectionPointerToRawData, place.pointerToRawData);
    PutU32(out, at + kSectionCharacteristics, kInitializedReadableData);
}

// Copies the relocation section to the end of |out|, behind a resource
// section that ends at |resourcesEnd| in memory, and returns where it ends.
uint64_t AppendRelocations(std::vector<uint8_t>& out, const std::vector<uint8_t>& image, const PeHeaders& headers,
                           const PeSection& relocations, uint64_t resourcesEnd) {
    const uint32_t virtualAddress = Narrow(AlignUp(resourcesEnd, headers.sectionAlignment));
    const uint32_t pointerToRawData = Narrow(AlignUp(out.size(), headers.fileAlignment));
    const auto bytes = image.begin() + relocations.pointerToRawData;
    out.resize(pointerToRawData);
    out.insert(out.end(), bytes, bytes + relocations.sizeOfRawData);
    PutU32(out, relocations.headerOffset + kSectionVirtualAddress, virtualAddress);
    PutU32(out, relocations.headerOffset + kSectionPointerToRawData, pointerToRawData);
    const uint32_t directoryRva = headers.Directory(kBaseRelocationDirectory).rva;
    PutU32(out, headers.DirectoryOffset(kBaseRelocationDirectory),
           Narrow(uint64_t{virtualAddress} + (directoryRva - relocations.virtualAddress)));
    return virtualAddress + (relocations.VirtualEnd() - relocations.virtualAddress);
}

void PutImageHeaders(std::vector<uint8_t>& out, const PeHeaders& headers, const Placement& place, uint64_t imageEnd,
                     uint32_t virtualSize, uint32_t rawSize) {
    if (place.isNew) {
        PutU16(out, headers.coffOffset + kCoffNumberOfSections, static_cast<uint16_t>(headers.sections.size() + 1));
    }
    const int64_t initialized = int64_t{headers.sizeOfInitializedData} + rawSize - place.replacedRawSize;
    PutU32(out, headers.optionalOffset + kOptionalSizeOfInitializedData,
           static_cast<uint32_t>(std::clamp<int64_t>(initialized, 0, 0xFFFFFFFF)));
    PutU32(out, headers.optionalOffset + kOptionalSizeOfImage, Narrow(AlignUp(imageEnd, headers.sectionAlignment)));
    const size_t directory = headers.DirectoryOffset(kResourceDirectory);
    PutU32(out, directory, place.virtualAddress);
    PutU32(out, directory + 4, virtualSize);
}

}  // namespace

bool ResourceName::operator==(const ResourceName& other) const {
    if (isString != other.isString) return false;
    return isString ? text == other.text : id == other.id;
}

bool ResourceName::operator<(const ResourceName& other) const {
    if (isString != other.isString) return isString;
    if (!isString) return id < other.id;
    return std::make_pair(FoldAscii(text), text) < std::make_pair(FoldAscii(other.text), other.text);
}

ResourceName ResourceId(uint16_t id) {
    ResourceName name;
    name.id = id;
    return name;
}

ResourceName ResourceString(const std::string& ascii) {
    ResourceName name;
    name.isString = true;
    for (const char byte : ascii) {
        if (static_cast<unsigned char>(byte) > 0x7F) throw std::invalid_argument("a resource name must be ASCII");
        name.text.push_back(static_cast<char16_t>(byte));
    }
    return name;
}

std::vector<Resource> ReadResources(const std::vector<uint8_t>& image) {
    const PeHeaders headers = ParsePeHeaders(image);
    const uint32_t rootRva = headers.Directory(kResourceDirectory).rva;
    if (rootRva == 0) return {};
    const PeSection* section = headers.SectionAt(rootRva);
    if (section == nullptr) throw std::runtime_error(kDamagedTree);
    return CTreeReader(image, *section, rootRva).Read();
}

void PutResource(std::vector<Resource>& resources, Resource resource) {
    resources.erase(std::remove_if(resources.begin(), resources.end(),
                                   [&](const Resource& r) { return r.type == resource.type && r.name == resource.name; }),
                    resources.end());
    resources.push_back(std::move(resource));
}

std::vector<uint8_t> WriteResources(const std::vector<uint8_t>& image, const std::vector<Resource>& resources) {
    const PeHeaders headers = ParsePeHeaders(image);
    RequireRewritable(image, headers);
    const Placement place = PlaceSection(image, headers);
    const std::vector<uint8_t> tree = CTreeWriter(BuildTree(resources), place.virtualAddress).Take();
    const uint32_t virtualSize = static_cast<uint32_t>(tree.size());
    const uint32_t rawSize = Narrow(AlignUp(virtualSize, headers.fileAlignment));

    // Cuts off the replaced sections, or pads the file up to an appended one.
    std::vector<uint8_t> out = image;
    out.resize(place.pointerToRawData);
    out.insert(out.end(), tree.begin(), tree.end());
    out.resize(Narrow(uint64_t{place.pointerToRawData} + rawSize));
    PutSectionHeader(out, place, virtualSize, rawSize);
    uint64_t imageEnd = uint64_t{place.virtualAddress} + virtualSize;
    if (place.relocations != nullptr) imageEnd = AppendRelocations(out, image, headers, *place.relocations, imageEnd);
    PutImageHeaders(out, headers, place, imageEnd, virtualSize, rawSize);
    const size_t checksum = headers.optionalOffset + kOptionalCheckSum;
    PutU32(out, checksum, PeChecksum(out, checksum));
    return out;
}

}  // namespace zorpack
