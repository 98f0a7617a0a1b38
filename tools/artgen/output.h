#pragma once
// Writing the finished pictures and sounds: 24-bit BMP and 16-bit PCM WAV, byte for byte the same on
// every run (no timestamps, no resolution taken from the screen).

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace artgen {

std::vector<std::uint8_t> encodeBmp24(const QImage& image);
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int rate);

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    // Writes under the root, creating folders; a wrong size is a bug of the generator and aborts.
    void picture(std::string_view relPath, const QImage& image, int expectWidth, int expectHeight);
    void sound(std::string_view relPath, const std::vector<std::int16_t>& samples, int rate);
    // A PNG with its transparency, for files the desktop reads rather than the game.
    void png(std::string_view relPath, const QImage& image);

private:
    void write(std::string_view relPath, const std::vector<std::uint8_t>& bytes);
    std::filesystem::path root_;
};

} // namespace artgen
