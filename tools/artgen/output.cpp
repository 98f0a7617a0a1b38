/*
 * Turns pictures and sample buffers into BMP and WAV bytes by hand, appending each header field
 * little-endian through put16 and put32, so the bytes depend only on the input. Output's methods
 * pick an encoder, or Qt's PNG writer, and hand the bytes to write, which joins the relative path
 * onto root_ and replaces the target through a temporary file. picture checks the size before
 * encoding, so a mismatch aborts with nothing written.
 */
#include "output.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Low byte first, and only the low 16 bits survive: 24 is written as 0x18 0x00.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}

} // namespace

std::vector<std::uint8_t> encodeBmp24(const QImage& image) {
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rows are padded to a multiple of four bytes: w = 5 gives 15 bytes of pixels and a stride of
    // 16.
    const int stride = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride) * h;
    std::vector<std::uint8_t> b;
    // 54 is the 14-byte file header plus the 40-byte info header; the pixel-offset field below
    // repeats it.
    b.reserve(54 + dataSize);
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + dataSize);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40); // BITMAPINFOHEADER
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h)); // positive: rows stored bottom-up
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // BI_RGB
    put32(b, dataSize);
    put32(b, 2835); // 72 dpi
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // Bottom row first, matching the positive height; each pixel goes out blue, green, red, and
    // alpha is dropped.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            b.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            b.push_back(static_cast<std::uint8_t>(qRed(row[x])));
        }
        for (int p = w * 3; p < stride; ++p) b.push_back(0);
    }
    return b;
}

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int rate) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataSize);
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts everything after its own eight bytes: 44 − 8 = 36, plus the samples.
    put32(b, 36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<std::uint32_t>(rate));
    // Byte rate and block align assume one channel of two-byte samples, so 22050 Hz gives 44100
    // bytes per second.
    put32(b, static_cast<std::uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    tag("data");
    put32(b, dataSize);
    // The cast keeps the two's-complement bits, so −1 is written as 0xff 0xff.
    for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

void Output::picture(std::string_view relPath, const QImage& image, int expectWidth, int expectHeight) {
    if (image.width() != expectWidth || image.height() != expectHeight) {
        std::fprintf(stderr, "artgen: %.*s is %dx%d, expected %dx%d\n", int(relPath.size()), relPath.data(),
                     image.width(), image.height(), expectWidth, expectHeight);
        std::abort();
    }
    write(relPath, encodeBmp24(image));
}

void Output::sound(std::string_view relPath, const std::vector<std::int16_t>& samples, int rate) {
    write(relPath, encodeWav(samples, rate));
}

void Output::png(std::string_view relPath, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Unlike the BMP path, this keeps the alpha channel.
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode " + std::string(relPath));
    write(relPath, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void Output::write(std::string_view relPath, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = root_ / std::filesystem::path(std::string(relPath));
    std::filesystem::create_directories(path.parent_path());
    // Written beside the target and renamed, so a running game never reads half a picture.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream is checked after the write and is closed when the block ends, before the
        // rename.
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

} // namespace artgen
