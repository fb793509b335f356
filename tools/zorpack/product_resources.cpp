#include "tools/zorpack/product_resources.h"

#include "tools/zorpack/version_resource.h"

namespace zorpack {

// A script without a product name has nothing to show in file properties.
std::vector<Resource> ProductResources(const BuildScript& script, const std::filesystem::path&) {
    std::vector<Resource> resources;
    const ProductFacts& product = script.product;
    if (!product.name.empty()) resources.push_back(VersionResource({product.name, product.version, product.publisher}));
    return resources;
}

}  // namespace zorpack
