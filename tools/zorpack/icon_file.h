// Icon files (.ico) as the resource section stores them: each image its own
// icon resource (type 3), and a group resource (type 14) that lists them by
// id. Portable; a file that is not a whole icon file throws std::runtime_error.
#pragma once

#include <cstdint>
#include <vector>

namespace zorpack {

struct IconImage {
    uint8_t width = 0, height = 0, colorCount = 0;  // 0 means 256 for width and height
    uint16_t planes = 0, bitCount = 0;
    std::vector<uint8_t> data;  // a bitmap header and its pixels, or a PNG image
};

std::vector<IconImage> ParseIconFile(const std::vector<uint8_t>& bytes);

// The group resource for |images| stored as icon resources |ids| (one each).
std::vector<uint8_t> EncodeIconGroup(const std::vector<IconImage>& images, const std::vector<uint16_t>& ids);

// The icon resource ids a group resource lists; throws on a damaged group.
std::vector<uint16_t> IconGroupIds(const std::vector<uint8_t>& group);

}  // namespace zorpack
