// Layout and global resource documents from "XML" resources of a module.
// The caller owns the document; a missing resource or a parse error gives none.
#pragma once

#include <windows.h>

#include <memory>

class TiXmlDocument;

namespace ZelGui {

std::unique_ptr<TiXmlDocument> LoadXmlDocument(HMODULE module, UINT id);

// The bytes of resource id of the given type, or false when it is missing or empty.
bool FindResourceBytes(HMODULE module, UINT id, const wchar_t* type, const char*& bytes, DWORD& size);

}  // namespace ZelGui
