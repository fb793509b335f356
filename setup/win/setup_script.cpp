#include "setup/win/setup_script.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "setup/win/paths.h"
#include "zelgui/xml/xml_nesting.h"

namespace {

std::wstring FromThreadCodePage(const char* bytes) {
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, -1, nullptr, 0);
    if (length <= 1) return std::wstring();
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, -1, &text[0], length);
    text.resize(length - 1);
    return text;
}

// A script nested beyond what the parser's recursion can take is refused
// before the parser sees it; the installed copy may have been edited.
bool IsShallowEnough(FILE* file) {
    std::string bytes;
    char buffer[16384];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, read);
    if (std::ferror(file) || std::fseek(file, 0, SEEK_SET) != 0) return false;
    return ZelGui::CheckXmlNesting(bytes.data(), bytes.size(), ZelGui::XmlParseEncoding::kDetect).nesting ==
           ZelGui::XmlNesting::kWithinLimit;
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
    const bool parsed = IsShallowEnough(file) && m_document.LoadFile(file);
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
