#include "zelgui/xml/xml_nesting.h"

#include <algorithm>
#include <cstring>

namespace ZelGui {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// The parser skips these in UTF-8 text as if they were white space.
const unsigned char kByteOrderMarks[][3] = {{0xEF, 0xBB, 0xBF}, {0xEF, 0xBF, 0xBE}, {0xEF, 0xBF, 0xBF}};

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// The parser takes every byte from 127 up as a letter.
bool IsNameStart(unsigned char c) { return c >= 127 || IsAsciiLetter(c) || c == '_'; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.' || c == ':'; }
unsigned char AsciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Bytes the parser's UTF-8 reading takes as one character with this lead.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

class NestingScanner {
public:
    NestingScanner(const char* bytes, size_t size, XmlParseEncoding encoding)
        : m_begin(reinterpret_cast<const unsigned char*>(bytes)),
          m_p(m_begin),
          m_end(std::find(m_begin, m_begin + size, 0)),
          m_utf8(encoding == XmlParseEncoding::kUtf8 || (encoding == XmlParseEncoding::kDetect && StartsWith(kUtf8Bom))),
          m_detecting(encoding == XmlParseEncoding::kDetect && !m_utf8) {}

    XmlNestingCheck Run() {
        for (;;) {
            SkipWhiteSpace();
            if (AtEnd()) return m_depth == 0 ? Result(XmlNesting::kWithinLimit) : Result(XmlNesting::kUnreadable);
            if (*m_p != '<') {
                // Text after the root ends the parse; inside an element it is content.
                if (m_depth == 0) return Result(XmlNesting::kWithinLimit);
                if (!SkipText()) return Result(XmlNesting::kUnreadable);
                continue;
            }
            const XmlNesting step = ReadMarkup();
            if (step != XmlNesting::kWithinLimit) return Result(step);
        }
    }

private:
    XmlNestingCheck Result(XmlNesting nesting) const {
        return XmlNestingCheck{nesting, static_cast<size_t>(m_p - m_begin)};
    }

    bool AtEnd() const { return m_p >= m_end; }

    bool AtByteOrderMark() const {
        for (const auto& mark : kByteOrderMarks) {
            if (m_end - m_p >= 3 && std::memcmp(m_p, mark, 3) == 0) return true;
        }
        return false;
    }

    bool StartsWith(const char* text, bool ignoreCase = false) const {
        const size_t length = std::strlen(text);
        if (static_cast<size_t>(m_end - m_p) < length) return false;
        for (size_t i = 0; i < length; ++i) {
            const unsigned char expected = static_cast<unsigned char>(text[i]);
            if (ignoreCase ? AsciiLower(m_p[i]) != AsciiLower(expected) : m_p[i] != expected) return false;
        }
        return true;
    }

    void SkipWhiteSpace() {
        while (!AtEnd()) {
            if (m_utf8 && AtByteOrderMark()) {
                m_p += 3;
            } else if (IsSpace(*m_p)) {
                ++m_p;
            } else {
                return;
            }
        }
    }

    // One character of text or of a quoted value. A UTF-8 lead byte would
    // swallow the bytes after it whatever they are: one of them being
    // markup (or the end) makes the text unreadable.
    bool SkipCharacter() {
        const size_t length = m_utf8 ? Utf8Length(*m_p) : 1;
        for (size_t i = 1; i < length; ++i) {
            if (m_p + i >= m_end || m_p[i] < 0x80) return false;
        }
        m_p += length;
        return true;
    }

    bool SkipText() {
        while (!AtEnd() && *m_p != '<') {
            if (!SkipCharacter()) return false;
        }
        return true;
    }

    // Past |terminator|, or to the end when there is none.
    void SkipPast(const char* terminator) {
        while (!AtEnd() && !StartsWith(terminator)) ++m_p;
        if (!AtEnd()) m_p += std::strlen(terminator);
    }

    bool ReadName() {
        if (AtEnd() || !IsNameStart(*m_p)) return false;
        while (!AtEnd() && IsNameChar(*m_p)) ++m_p;
        return true;
    }

    // name = "value", 'value' or an unquoted value; |value| gets where the
    // value starts and how long it is.
    bool ReadAttribute(const unsigned char** value = nullptr, size_t* valueLength = nullptr) {
        SkipWhiteSpace();
        if (!ReadName()) return false;
        SkipWhiteSpace();
        if (AtEnd() || *m_p != '=') return false;
        ++m_p;
        SkipWhiteSpace();
        if (AtEnd()) return false;
        const unsigned char* start = m_p;
        if (*m_p == '"' || *m_p == '\'') {
            const unsigned char quote = *m_p++;
            start = m_p;
            while (!AtEnd() && *m_p != quote) {
                if (!SkipCharacter()) return false;
            }
            if (AtEnd()) return false;
            if (value) *value = start, *valueLength = static_cast<size_t>(m_p - start);
            ++m_p;
            return true;
        }
        while (!AtEnd() && !IsSpace(*m_p) && *m_p != '/' && *m_p != '>') {
            if (*m_p == '"' || *m_p == '\'') return false;
            ++m_p;
        }
        if (value) *value = start, *valueLength = static_cast<size_t>(m_p - start);
        return true;
    }

    // <?xml ...?>; at the top, the first one fixes how the rest is read.
    bool ReadDeclaration() {
        m_p += 5;
        const unsigned char* encoding = nullptr;
        size_t encodingLength = 0;
        for (;;) {
            if (AtEnd()) return false;
            if (*m_p == '>') break;
            SkipWhiteSpace();
            if (AtEnd()) return false;
            if (StartsWith("encoding", true)) {
                if (!ReadAttribute(&encoding, &encodingLength)) return false;
            } else if (StartsWith("version", true) || StartsWith("standalone", true)) {
                if (!ReadAttribute()) return false;
            } else {
                while (!AtEnd() && *m_p != '>' && !IsSpace(*m_p)) ++m_p;
            }
        }
        ++m_p;
        if (m_detecting && m_depth == 0) {
            m_detecting = false;
            m_utf8 = !encoding || encodingLength == 0 || NamesUtf8(encoding, encodingLength);
        }
        return true;
    }

    // "UTF-8" or "UTF8" at the start, in any case, as the parser compares.
    static bool NamesUtf8(const unsigned char* text, size_t length) {
        for (const char* name : {"utf-8", "utf8"}) {
            const size_t nameLength = std::strlen(name);
            if (length < nameLength) continue;
            bool same = true;
            for (size_t i = 0; i < nameLength && same; ++i) same = AsciiLower(text[i]) == name[i];
            if (same) return true;
        }
        return false;
    }

    // An empty element is a level too: the parser enters it as deep.
    XmlNesting ReadStartTag() {
        if (m_depth >= kMaxXmlNesting) return XmlNesting::kTooDeep;
        ++m_p;
        ReadName();
        for (;;) {
            SkipWhiteSpace();
            if (AtEnd()) return XmlNesting::kUnreadable;
            if (*m_p == '/') {
                ++m_p;
                if (AtEnd() || *m_p != '>') return XmlNesting::kUnreadable;
                ++m_p;
                return XmlNesting::kWithinLimit;
            }
            if (*m_p == '>') {
                ++m_p;
                ++m_depth;
                return XmlNesting::kWithinLimit;
            }
            if (!ReadAttribute()) return XmlNesting::kUnreadable;
        }
    }

    XmlNesting ReadEndTag() {
        m_p += 2;
        if (!ReadName()) return XmlNesting::kUnreadable;
        SkipWhiteSpace();
        if (AtEnd() || *m_p != '>') return XmlNesting::kUnreadable;
        ++m_p;
        --m_depth;
        return XmlNesting::kWithinLimit;
    }

    XmlNesting ReadMarkup() {
        if (m_depth > 0 && StartsWith("</")) return ReadEndTag();
        if (StartsWith("<?xml", true)) return ReadDeclaration() ? XmlNesting::kWithinLimit : XmlNesting::kUnreadable;
        // The terminator is looked for after the opener: "<!-->" opens a comment.
        if (StartsWith("<!--")) {
            m_p += 4;
            SkipPast("-->");
        } else if (StartsWith("<![CDATA[")) {
            m_p += 9;
            SkipPast("]]>");
        } else if (m_p + 1 < m_end && !StartsWith("<!") && IsNameStart(m_p[1])) {
            return ReadStartTag();
        } else {
            ++m_p;
            SkipPast(">");  // anything else the parser keeps as unknown markup
        }
        return XmlNesting::kWithinLimit;
    }

    const unsigned char* m_begin;
    const unsigned char* m_p;
    const unsigned char* m_end;
    bool m_utf8;
    bool m_detecting;
    int m_depth = 0;
};

}  // namespace

XmlNestingCheck CheckXmlNesting(const char* bytes, size_t size, XmlParseEncoding encoding) {
    if (!bytes) return XmlNestingCheck{};
    return NestingScanner(bytes, size, encoding).Run();
}

int XmlLineAt(const char* bytes, size_t offset) {
    return 1 + static_cast<int>(std::count(bytes, bytes + offset, '\n'));
}

}  // namespace ZelGui
