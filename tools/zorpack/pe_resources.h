// Resource section reader and writer for zorpack: the packer reads the stub's
// resources, merges the package in and writes the whole tree back. Bad or
// unsupported input throws std::runtime_error; nothing is read out of bounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorpack {

struct ResourceName {
    bool isString = false;
    uint16_t id = 0;
    std::u16string text;  // for string names; stored as given

    // Compares only the field that |isString| selects.
    bool operator==(const ResourceName& other) const;
    bool operator!=(const ResourceName& other) const { return !(*this == other); }
    // Directory order: string names first, by text with ASCII letters folded
    // to upper case (ties broken by the exact text), then ids ascending.
    bool operator<(const ResourceName& other) const;
};

ResourceName ResourceId(uint16_t id);
// Throws std::invalid_argument for a byte above 0x7F: its UTF-16 form would depend on a code page.
ResourceName ResourceString(const std::string& ascii);

struct Resource {
    ResourceName type, name;
    uint16_t language = 0;
    uint32_t codePage = 0;
    std::vector<uint8_t> data;

    bool operator==(const Resource& other) const {
        return type == other.type && name == other.name && language == other.language &&
               codePage == other.codePage && data == other.data;
    }
};

// Replaces every resource of |resource|'s type and name, whatever their
// language, or adds it.
void PutResource(std::vector<Resource>& resources, Resource resource);

// In tree order: types, names and languages as the image stores them.
// Throws "not a 32-bit PE executable", "resource directory is damaged" and the like.
std::vector<Resource> ReadResources(const std::vector<uint8_t>& image);

// Returns a copy of |image| whose resource directory holds exactly |resources|.
// Refuses a signed image, an overlay or a COFF symbol table rather than lose them,
// and two resources with the same type, name and language.
std::vector<uint8_t> WriteResources(const std::vector<uint8_t>& image, const std::vector<Resource>& resources);

}  // namespace zorpack
