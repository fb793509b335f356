/*
 * Turns a setup script's raw bytes into two texts: one in UTF-8 for the packer's parser, one in
 * the target code page for the package. DecodeScriptText strips a leading BOM and reduces an XML
 * declaration to its line breaks. It then picks the source encoding from the BOM, the declared
 * encoding or the bytes themselves. A Decoder bound to the code page and the script path converts
 * the text line by line through ConvertByLine, so any conversion failure becomes a FileError that
 * carries the 1-based line where it happened.
 */
#include "tools/zorpack/script_text.h"

#include <algorithm>
#include <stdexcept>

#include "tools/zorpack/codepage.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/utf8_text.h"

namespace zorpack {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

struct Declaration {
    size_t length = 0;     // 0: the script has none
    std::string encoding;  // as written, may be empty
};

// Lowers ASCII letters only, so every other byte, UTF-8 sequences included, stays as it is
// whatever the locale.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

// Only at the very start, as XML allows it.
Declaration FindDeclaration(const std::string& text) {
    Declaration declaration;
    // The declaration must open the text, which by now has no BOM; one further down is ignored and
    // length stays 0.
    if (text.compare(0, 5, "<?xml") != 0) return declaration;
    const size_t end = text.find("?>");
    if (end == std::string::npos) return declaration;
    // The length includes the closing "?>", so replacing that many bytes removes the whole
    // declaration.
    declaration.length = end + 2;
    const std::string inside = text.substr(0, end);
    const size_t key = inside.find("encoding");
    // With no encoding key, quote stays npos; otherwise the first quote of either kind after the
    // key opens the value.
    const size_t quote = key == std::string::npos ? key : inside.find_first_of("\"'", key);
    if (quote == std::string::npos) return declaration;
    // The value ends at the next quote of the same kind, so encoding='windows-1252' yields
    // windows-1252; an unclosed value leaves encoding empty.
    const size_t close = inside.find(inside[quote], quote + 1);
    if (close != std::string::npos) declaration.encoding = inside.substr(quote + 1, close - quote - 1);
    return declaration;
}

bool NamesUtf8(const std::string& encoding) {
    const std::string lowered = Lowered(encoding);
    // Accepts "UTF-8" and "utf8" in any case; any other non-empty name counts as not UTF-8.
    return lowered == "utf-8" || lowered == "utf8";
}

// Lines keep their "\n": trail bytes of double-byte code pages never equal it.
template <typename Convert>
std::string ConvertByLine(const std::string& text, const Convert& convert) {
    std::string out;
    size_t line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        out += convert(text.substr(start, end - start), line);
        start = end;
    }
    return out;
}

std::string Quoted(const std::string& utf8) { return "\"" + utf8 + "\""; }

class Decoder {
public:
    Decoder(unsigned codePage, const std::filesystem::path& script) : m_codePage(codePage), m_script(script) {}

    std::string CodePageToUtf8Text(const std::string& text) const {
        // Each line is converted alone so that a failure can name its line; the converter's own
        // error message is replaced by one naming the code page.
        return ConvertByLine(text, [&](const std::string& line, size_t number) {
            try {
                return CodePageToUtf8(line, m_codePage);
            } catch (const std::runtime_error&) {
                throw FileError(m_script, number, "is neither UTF-8 nor text in code page " + std::to_string(m_codePage));
            }
        });
    }

    std::string Utf8ToCodePageText(const std::string& text) const {
        return ConvertByLine(text, [&](const std::string& line, size_t number) {
            // Validity is checked first, so bytes that are not UTF-8 get their own message rather
            // than a failed conversion.
            if (!IsValidUtf8(line)) throw FileError(m_script, number, "is not valid UTF-8");
            try {
                return Utf8ToCodePage(line, m_codePage);
            } catch (const std::runtime_error&) {
                throw FileError(m_script, number, Quoted(FirstWithoutForm(line)) + " has no form in code page " +
                                                      std::to_string(m_codePage) + ", which the program reads");
            }
        });
    }

private:
    std::string FirstWithoutForm(const std::string& line) const {
        // Converts one character at a time, stepping by Utf8CharLength, and returns the first one
        // that fails on its own; if every character converts alone, the whole line is returned.
        for (size_t offset = 0; offset < line.size();) {
            const std::string character = line.substr(offset, Utf8CharLength(line, offset));
            try {
                Utf8ToCodePage(character, m_codePage);
            } catch (const std::runtime_error&) {
                return character;
            }
            offset += character.size();
        }
        return line;
    }

    unsigned m_codePage;
    std::filesystem::path m_script;
};

}  // namespace

ScriptText DecodeScriptText(const std::string& bytes, unsigned codePage, const std::filesystem::path& script) {
    const bool bom = bytes.compare(0, 3, kBom) == 0;
    std::string text = bom ? bytes.substr(3) : bytes;
    const Declaration declaration = FindDeclaration(text);
    // The program's parser takes the script as it is: a declaration naming
    // UTF-8 would make it read code page text as UTF-8. Only its line breaks
    // stay, so that line numbers remain those of the source.
    const std::string declared = text.substr(0, declaration.length);
    // The declaration is swapped for as many "\n" as it held. A one-line declaration becomes empty
    // while the break after it stays, so every later line keeps its number.
    text.replace(0, declaration.length, std::string(std::count(declared.begin(), declared.end(), '\n'), '\n'));

    ScriptText result;
    // A BOM or a declaration naming UTF-8 means UTF-8, and a declaration naming anything else
    // means the code page. With no encoding declared, the text is UTF-8 only if it has non-ASCII
    // bytes and all of it is valid UTF-8, so plain ASCII takes the code page path.
    const bool utf8 = bom || NamesUtf8(declaration.encoding) ||
                      (declaration.encoding.empty() && HasNonAscii(text) && IsValidUtf8(text));
    const Decoder decoder(codePage, script);
    if (utf8) {
        result.encoding = ScriptEncoding::kUtf8;
        result.utf8 = text;
        // Throws FileError at the first line that is not valid UTF-8 or holds a character the code
        // page lacks.
        result.packaged = decoder.Utf8ToCodePageText(text);
    } else {
        // This branch leaves encoding at its kCodePage default.
        result.utf8 = decoder.CodePageToUtf8Text(text);
        // Code page input is packaged as it stands, without BOM and declaration, once its
        // conversion to UTF-8 has succeeded.
        result.packaged = text;
    }
    return result;
}

}  // namespace zorpack
