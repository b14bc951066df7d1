#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// A picture in the game's GIF form: 256 palette entries and one index per pixel.
// Entry 1 is opaque white and entry 255 is white too, but marks the transparent pixels.
struct IndexedPicture
{
    static constexpr int opaqueWhiteIndex = 1;
    static constexpr int transparentIndex = 255;

    int width = 0;
    int height = 0;
    std::array<QRgb, 256> palette{};
    std::vector<std::uint8_t> indices;

    std::uint8_t indexAt(int x, int y) const { return indices[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
