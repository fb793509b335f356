/*
 * Finds a module resource by numeric id and type, locks its bytes, and parses "XML" resources into
 * a document that the caller owns. A missing resource or an empty one counts as absent.
 */
#include "zelgui/xml/win/xml_resource.h"

#include <tinyxml.h>

#include "zelgui/xml/xml_text.h"

namespace ZelGui {

bool FindResourceBytes(HMODULE module, UINT id, const wchar_t* type, const char*& bytes, DWORD& size) {
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    // Each step runs only if the one before it succeeded, so a failure anywhere leaves bytes null
    // and size 0.
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    bytes = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    size = bytes ? ::SizeofResource(module, resource) : 0;
    // A resource of zero bytes is reported as missing, just like one that does not exist.
    return size != 0;
}

std::unique_ptr<TiXmlDocument> LoadXmlDocument(HMODULE module, UINT id) {
    const char* bytes = nullptr;
    DWORD size = 0;
    if (!FindResourceBytes(module, id, L"XML", bytes, size)) return nullptr;
    return ParseXmlText(bytes, size);
}

}  // namespace ZelGui
