#include "setup/win/setup_script.h"

#include <windows.h>

#include <cstdio>

#include "setup/win/paths.h"

namespace {

std::wstring FromThreadCodePage(const char* bytes) {
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, -1, nullptr, 0);
    if (length <= 1) return std::wstring();
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, -1, &text[0], length);
    text.resize(length - 1);
    return text;
}

}  // namespace

bool CSetupScript::Load(const std::wstring& installFolder) {
    m_root = nullptr;
    std::wstring path = installFolder;
    AppendPath(path, L"setup.xml");
    // Opened by its UTF-16 name: a folder whose name has no ANSI form must
    // not lose its script.
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return false;
    // The script has no declaration: default detection reads it as legacy
    // 8-bit text, which keeps its code-page bytes for ReadAttribute.
    const bool parsed = m_document.LoadFile(file);
    std::fclose(file);
    if (!parsed) return false;
    m_root = m_document.FirstChildElement("zorsetupbuilder");
    return m_root != nullptr;
}

const TiXmlElement* CSetupScript::Section(const char* name) const {
    return m_root ? m_root->FirstChildElement(name) : nullptr;
}

bool ReadAttribute(const TiXmlElement& element, const char* name, std::wstring& value) {
    const char* bytes = element.Attribute(name);
    if (!bytes) return false;
    value = FromThreadCodePage(bytes);
    return true;
}
