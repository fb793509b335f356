// "Did you mean": the known name closest to a misspelt one, for messages.
#pragma once

#include <string>
#include <vector>

namespace script {

// The known name within two edits of |name| (ignoring case), the closest
// first; empty when none is that close.
std::string NearestName(const std::string& name, const std::vector<std::string>& known);

}  // namespace script
