/*
 * Converts text between UTF-8 and GBK with iconv and checks typed names. A failed conversion comes
 * back as nullopt, which isGbkEncodable and fitsSaveFile turn into a yes/no answer.
 */
#include "core/text_codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace xl {

namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // The buffer starts at twice the input plus slack. On E2BIG it doubles and resumes after the
    // bytes already written, so growing it loses no output.
    std::string out(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    bool ok = true;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            const std::size_t used = out.size() - dstLeft;
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        ok = false; // EILSEQ or EINVAL: unconvertible or cut-off input
        break;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    // Trims the unused tail so the result holds exactly the converted bytes.
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8) {
    return convert("GBK", "UTF-8", utf8);
}
std::optional<std::string> gbkToUtf8(std::string_view gbk) {
    return convert("UTF-8", "GBK", gbk);
}
bool isGbkEncodable(std::string_view utf8) {
    return utf8ToGbk(utf8).has_value();
}

int utf8Length(std::string_view utf8) {
    int n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

bool fitsSaveFile(std::string_view utf8) {
    const bool control = std::any_of(utf8.begin(), utf8.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes below 0x20 and DEL count as control characters; every byte of a multibyte UTF-8
        // character is 0x80 or above and passes.
        return u < 0x20 || u == 0x7F;
    });
    return !control && utf8.find('"') == std::string_view::npos && isGbkEncodable(utf8);
}

} // namespace xl
