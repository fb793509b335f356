/*
 * Converts text between UTF-8 and a numbered code page through iconv. Both public functions go
 * through Convert, which maps the number to an iconv encoding name. Convert throws
 * std::runtime_error when iconv lacks the code page or a character has no exact conversion.
 */
#include <errno.h>
#include <iconv.h>

#include <stdexcept>

#include "tools/zorpack/codepage.h"

namespace zorpack {
namespace {

std::string IconvName(unsigned codePage) {
    // 65001 becomes "UTF-8"; any other number n becomes "CPn", so 936 gives "CP936".
    return codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
}

std::string Convert(const std::string& text, const std::string& from, const std::string& to) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("code page " + to + " is not supported");
    // The output is sized once, at four bytes per input byte plus 16, and is trimmed afterwards to
    // what iconv wrote.
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = &out[0];
    size_t outLeft = out.size();
    const size_t res = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A nonzero result counts irreversible conversions, so a character replaced by an
    // approximation is rejected just like an outright failure.
    if (res == static_cast<size_t>(-1) || res != 0) throw std::runtime_error("has no exact form in code page " + to);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string Utf8ToCodePage(const std::string& utf8, unsigned codePage) {
    return Convert(utf8, "UTF-8", IconvName(codePage));
}

std::string CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    return Convert(bytes, IconvName(codePage), "UTF-8");
}

}  // namespace zorpack
