/*
 * Reads an .ico file into its images, and builds and reads back the group resource that lists icon
 * resources by id. ParseIconFile checks the 6-byte header, copies each 16-byte directory entry's
 * fields and the image bytes it points to, and rejects images that are neither PNG nor bitmap.
 * EncodeIconGroup writes the same fields as 14-byte entries whose last field is a resource id
 * instead of a file offset. IconGroupIds reads those ids back.
 */
#include "tools/zorpack/icon_file.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/zorpack/pe_image.h"

namespace zorpack {
namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kFileEntrySize = 16;
constexpr size_t kGroupEntrySize = 14;
constexpr uint16_t kIconType = 1;
constexpr uint32_t kBitmapHeaderSize = 40;
const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsImage(const std::vector<uint8_t>& data) {
    if (data.size() >= sizeof(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin())) {
        return true;
    }
    // A bitmap image starts with a header whose first 32-bit field is its own size, 40. The length
    // test comes first so that this read stays in range.
    return data.size() >= kBitmapHeaderSize && CByteReader(data.data(), data.size(), "").U32(0) == kBitmapHeaderSize;
}

}  // namespace

std::vector<IconImage> ParseIconFile(const std::vector<uint8_t>& bytes) {
    const CByteReader reader(bytes.data(), bytes.size(), "is not a whole icon file");
    // The header words are reserved 0, type 1 for icons, and a nonzero image count.
    if (reader.U16(0) != 0 || reader.U16(2) != kIconType || reader.U16(4) == 0) {
        throw std::runtime_error("is not an icon file");
    }
    std::vector<IconImage> images(reader.U16(4));
    for (size_t k = 0; k < images.size(); ++k) {
        // Entry k starts at 6 + 16k, so the third image's entry starts at 38.
        const uint64_t entry = kDirectorySize + k * kFileEntrySize;
        const uint8_t* fields = reader.At(entry, kFileEntrySize);
        IconImage& image = images[k];
        image.width = fields[0];
        image.height = fields[1];
        image.colorCount = fields[2];
        image.planes = reader.U16(entry + 4);
        image.bitCount = reader.U16(entry + 6);
        const uint32_t size = reader.U32(entry + 8);
        // The image bytes are located by the 32-bit offset at entry+12 and copied using the size
        // at entry+8.
        const uint8_t* data = reader.At(reader.U32(entry + 12), size);
        image.data.assign(data, data + size);
        if (!IsImage(image.data)) throw std::runtime_error("image " + std::to_string(k + 1) + " is neither a bitmap nor a PNG");
    }
    return images;
}

std::vector<uint8_t> EncodeIconGroup(const std::vector<IconImage>& images, const std::vector<uint16_t>& ids) {
    // The vector starts zeroed, which leaves the reserved header word and each entry's reserved
    // byte at 0. ids must hold at least one id per image, and ids[k] goes with images[k].
    std::vector<uint8_t> group(kDirectorySize + images.size() * kGroupEntrySize);
    PutU16(group, 2, kIconType);
    PutU16(group, 4, static_cast<uint16_t>(images.size()));
    for (size_t k = 0; k < images.size(); ++k) {
        const size_t entry = kDirectorySize + k * kGroupEntrySize;
        group[entry] = images[k].width;
        group[entry + 1] = images[k].height;
        group[entry + 2] = images[k].colorCount;
        PutU16(group, entry + 4, images[k].planes);
        PutU16(group, entry + 6, images[k].bitCount);
        PutU32(group, entry + 8, static_cast<uint32_t>(images[k].data.size()));
        PutU16(group, entry + 12, ids[k]);
    }
    return group;
}

std::vector<uint16_t> IconGroupIds(const std::vector<uint8_t>& group) {
    const CByteReader reader(group.data(), group.size(), "icon group is damaged");
    std::vector<uint16_t> ids(reader.U16(4));
    // Each id sits in the last two bytes of its 14-byte entry, at 6 + 14k + 12.
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = reader.U16(kDirectorySize + k * kGroupEntrySize + 12);
    return ids;
}

}  // namespace zorpack
