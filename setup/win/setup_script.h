// The installed setup script ("setup.xml" in the installation folder): what
// both engines do beyond copying files. Loaded anew for each engine run and
// walked in place; a missing or broken script simply has no root.
#pragma once

#include <string>

#include <tinyxml.h>

class CSetupScript {
public:
    // False when the file is missing, is nested too deep, does not parse or
    // has no "zorsetupbuilder" root; the engines then skip what the script drives.
    bool Load(const std::wstring& installFolder);

    // First child of the root with exactly this name, or null.
    const TiXmlElement* Section(const char* name) const;

private:
    TiXmlDocument m_document;
    const TiXmlElement* m_root = nullptr;
};

// An attribute's bytes in the thread's ANSI code page, as UTF-16. False when
// the attribute is absent.
bool ReadAttribute(const TiXmlElement& element, const char* name, std::wstring& value);
