/*
 * Replaces entries of a program's resource list with the files of a skin folder, each file named
 * by the numeric id it replaces. SkinFiles checks every entry's name and returns the files sorted
 * by path; ApplySkinFolder passes each one to the image, document or icon routine chosen by its
 * extension. Each routine copies the existing resource found through Replaced, checks the new file
 * against the old content, and stores the copy with PutResource only after those checks pass. A
 * refused file therefore leaves its own resource as it was, while files applied before it stay
 * applied.
 */
#include "tools/zorpack/skin_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/icon_file.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

// Windows resource type numbers for a single icon image (RT_ICON) and for an icon group
// (RT_GROUP_ICON).
constexpr uint16_t kIconResourceType = 3;
constexpr uint16_t kIconGroupResourceType = 14;

struct SkinFile {
    fs::path path;
    uint16_t id = 0;
    std::string extension;  // "png", "xml" or "ico"
};

// Throws FileError when the file cannot be opened; otherwise reads every byte in binary mode.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "170.png": an id of at most five digits and one of the three extensions, in any case.
bool ParseSkinName(const std::string& name, SkinFile& file) {
    const size_t dot = name.find('.');
    // The first dot must follow one to five characters: "170.png" passes, ".png" and "123456.png"
    // fail, and "170.png.bak" fails later because its extension is "png.bak".
    if (dot == 0 || dot == std::string::npos || dot > 5) return false;
    const std::string digits = name.substr(0, dot);
    // Only digits reach stoul, and at most five of them, so it cannot throw.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long id = std::stoul(digits);
    file.extension = name.substr(dot + 1);
    std::transform(file.extension.begin(), file.extension.end(), file.extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    // Ids run from 1 to 65535, so 0 and 65536 to 99999 are refused; leading zeros pass, and
    // "0170.png" gives 170.
    if (id == 0 || id > 0xFFFF || (file.extension != "png" && file.extension != "xml" && file.extension != "ico")) {
        return false;
    }
    file.id = static_cast<uint16_t>(id);
    return true;
}

// Matches only a numeric name equal to id; a string-named resource of the type never matches.
const Resource* Find(const std::vector<Resource>& resources, const ResourceName& type, uint16_t id) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const Resource& r) { return r.type == type && r.name == ResourceId(id); });
    return found == resources.end() ? nullptr : &*found;
}

std::string Ids(const std::vector<Resource>& resources, const ResourceName& type) {
    std::string ids;
    for (const Resource& resource : resources) {
        // Skips string names and lists numeric ids in list order, separated by spaces; an error
        // then reads, for example, "(its images: 170)".
        if (resource.type == type && !resource.name.isString) ids += (ids.empty() ? "" : " ") + std::to_string(resource.name.id);
    }
    return ids.empty() ? "none" : ids;
}

const Resource& Replaced(const SkinFile& file, const std::vector<Resource>& resources, const ResourceName& type,
                         const char* kind) {
    const Resource* old = Find(resources, type, file.id);
    if (!old) {
        throw FileError(file.path, std::string("the program has no ") + kind + " " + std::to_string(file.id) +
                                       " to replace (its " + kind + "s: " + Ids(resources, type) + ")");
    }
    return *old;
}

// The IHDR fields a skin image must keep: width, height, bit depth, colour type.
struct PngShape {
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colourType = 0;
    bool operator==(const PngShape& other) const {
        return width == other.width && height == other.height && depth == other.depth && colourType == other.colourType;
    }
    std::string Describe() const {
        return std::to_string(width) + " x " + std::to_string(height) + ", colour type " + std::to_string(colourType) +
               ", depth " + std::to_string(depth);
    }
};

// 33 bytes are the least that hold the 8-byte signature, the IHDR chunk's 4-byte length and 4-byte
// tag, its 13 data bytes and its 4-byte CRC. The head must match exactly, including the chunk
// length of 13.
bool ReadPngShape(const std::vector<uint8_t>& bytes, PngShape& shape) {
    static const uint8_t kHead[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < 33 || !std::equal(std::begin(kHead), std::end(kHead), bytes.begin())) return false;
    const auto big32 = [&](size_t at) {
        // Big-endian, as PNG stores integers: width at offset 16, height at 20, then depth at 24
        // and colour type at 25.
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    shape = {big32(16), big32(20), bytes[24], bytes[25]};
    return true;
}

void ApplyImage(const SkinFile& file, std::vector<Resource>& resources) {
    // A copy: the list is untouched until PutResource at the end.
    Resource image = Replaced(file, resources, ResourceString("PNG"), "image");
    PngShape now, was;
    // When the program's own image is not a PNG, known is false and a PNG of any shape is
    // accepted.
    const bool known = ReadPngShape(image.data, was);
    image.data = ReadBytes(file.path);
    if (!ReadPngShape(image.data, now)) throw FileError(file.path, "is not a PNG image");
    // For example, a 640 x 400 file meeting the program's 550 x 400 image is refused here.
    if (known && !(now == was)) throw FileError(file.path, now.Describe() + "; the program draws " + was.Describe() + " here");
    PutResource(resources, std::move(image));
}

std::string RootName(const TiXmlDocument& document) {
    const TiXmlElement* root = document.RootElement();
    // Empty when the document has no root element, which is the case after a failed parse.
    return root ? root->Value() : "";
}

void ApplyDocument(const SkinFile& file, std::vector<Resource>& resources) {
    Resource document = Replaced(file, resources, ResourceString("XML"), "document");
    TiXmlDocument was;
    // The old document's parse errors are not checked; only its root name is compared.
    was.Parse(std::string(document.data.begin(), document.data.end()).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    document.data = ReadBytes(file.path);
    TiXmlDocument now;
    now.Parse(std::string(document.data.begin(), document.data.end()).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (now.Error()) {
        // A row below 1 is raised to 1, so the error always carries a line.
        throw FileError(file.path, static_cast<size_t>(std::max(now.ErrorRow(), 1)),
                        std::string("is not well-formed XML (") + now.ErrorDesc() + ")");
    }
    if (RootName(now) != RootName(was)) {
        throw FileError(file.path, static_cast<size_t>(now.RootElement() ? now.RootElement()->Row() : 1),
                        "its root is <" + RootName(now) + ">; the program's document " + std::to_string(file.id) +
                            " is a <" + RootName(was) + ">");
    }
    PutResource(resources, std::move(document));
}

// The new images take the ids of the ones they replace, then free ids; icons
// the old group listed and the new one does not are dropped with it.
void ApplyIcon(const SkinFile& file, std::vector<Resource>& resources) {
    // The group is found by the file's id; its images are separate type 3 resources, named by the
    // ids the group lists.
    Resource group = Replaced(file, resources, ResourceId(kIconGroupResourceType), "icon");
    std::vector<IconImage> images;
    try {
        // Parse failures arrive as runtime_error and are rethrown with the file's path.
        images = ParseIconFile(ReadBytes(file.path));
    } catch (const std::runtime_error& error) {
        throw FileError(file.path, error.what());
    }
    std::vector<uint16_t> ids = IconGroupIds(group.data);
    const ResourceName iconType = ResourceId(kIconResourceType);
    // Every image the old group listed is removed before the new images are added, so images the
    // new file lacks are dropped and their ids become free.
    resources.erase(std::remove_if(resources.begin(), resources.end(),
                                   [&](const Resource& r) {
                                       return r.type == iconType && !r.name.isString &&
                                              std::find(ids.begin(), ids.end(), r.name.id) != ids.end();
                                   }),
                    resources.end());
    // New images take the old ids in order; old ids beyond the new count are let go.
    ids.resize(std::min(ids.size(), images.size()));
    // The remaining images take the smallest ids from 1 up that no icon resource and no earlier
    // image uses. With the stub's group {1, 2} and a three-image file, 1 and 2 are kept and 3 is
    // added.
    for (uint16_t next = 1; ids.size() < images.size(); ++next) {
        if (!Find(resources, iconType, next) && std::find(ids.begin(), ids.end(), next) == ids.end()) ids.push_back(next);
    }
    for (size_t k = 0; k < images.size(); ++k) {
        // Each new image takes the group's language.
        resources.push_back({iconType, ResourceId(ids[k]), group.language, 0, images[k].data});
    }
    // The group is rebuilt to list the new images under these ids, in this order.
    group.data = EncodeIconGroup(images, ids);
    PutResource(resources, std::move(group));
}

std::vector<SkinFile> SkinFiles(const fs::path& folder) {
    std::error_code error;
    // The error code spares an exception: a missing path and one that cannot be checked both end
    // in this error.
    if (!fs::is_directory(folder, error)) throw FileError(folder, "is not a folder");
    std::vector<SkinFile> files;
    // Iteration stops at the first error, which is reported after the loop.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        SkinFile file;
        file.path = it->path();
        // Every entry must be a regular file with a skin name; one subfolder or stray file refuses
        // the whole folder.
        if (!it->is_regular_file() || !ParseSkinName(file.path.filename().u8string(), file)) {
            throw FileError(file.path, "is not a skin file: name files by the id they replace, as 170.png, 130.xml or 107.ico");
        }
        files.push_back(file);
    }
    if (error) throw FileError(folder, "cannot be read (" + error.message() + ")");
    // directory_iterator promises no order, so sorting by path makes the order of application, and
    // so the first error reported, repeatable.
    std::sort(files.begin(), files.end(), [](const SkinFile& a, const SkinFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace

void ApplySkinFolder(const fs::path& folder, std::vector<Resource>& resources) {
    for (const SkinFile& file : SkinFiles(folder)) {
        if (file.extension == "png") ApplyImage(file, resources);
        if (file.extension == "xml") ApplyDocument(file, resources);
        // The extension was lowered in ParseSkinName, so a file named "107.ICO" arrives here as
        // "ico".
        if (file.extension == "ico") ApplyIcon(file, resources);
    }
}

}  // namespace zorpack
