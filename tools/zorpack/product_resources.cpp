/*
 * Puts the product's own resources into the list read from the stub. The version resource from the
 * script's facts is put only when the product has a name; a skin folder, when one is named, is
 * taken relative to the script's folder and must exist as a directory, or FileError is thrown at
 * the skin's line.
 */
#include "tools/zorpack/product_resources.h"

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/skin_folder.h"
#include "tools/zorpack/version_resource.h"

namespace zorpack {

void ApplyProductResources(const BuildScript& script, std::vector<Resource>& resources) {
    const ProductFacts& product = script.product;
    // A script without a product name has nothing to show in file properties.
    if (!product.name.empty()) PutResource(resources, VersionResource({product.name, product.version, product.publisher}));
    if (product.skin.empty()) return;
    // The skin text is read as UTF-8 and joined to the folder of the script.
    const std::filesystem::path folder = script.path.parent_path() / std::filesystem::u8path(product.skin);
    // With an error code, is_directory does not throw; a failed check returns false and ends in
    // the FileError below.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw FileError(script.path, product.skinLine, "skin folder \"" + product.skin + "\" does not exist");
    }
    ApplySkinFolder(folder, resources);
}

}  // namespace zorpack
