// CCmdLineParser: splits a Windows command line into "/key:value" switches.
// The syntax is the one the uninstaller hand-over writes; anything the parser
// does not understand is skipped, it never fails.
#pragma once

#include <map>
#include <string>

class CCmdLineParser {
public:
    explicit CCmdLineParser(bool caseSensitive = false) : m_caseSensitive(caseSensitive) {}
    virtual ~CCmdLineParser() = default;

    // A null text leaves the parser as it was. Always returns false.
    bool Parse(const wchar_t* commandLine);
    bool HasSwitch(const std::wstring& name) const;
    // Leaves |value| untouched when the switch was not given.
    bool GetValue(const std::wstring& name, std::wstring& value) const;
    const std::map<std::wstring, std::wstring>& Switches() const { return m_switches; }

private:
    std::wstring Key(std::wstring name) const;
    void Store(const std::wstring& key, const std::wstring& value);

    std::wstring m_commandLine;
    std::map<std::wstring, std::wstring> m_switches;
    bool m_caseSensitive;
};
