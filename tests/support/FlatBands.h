#pragma once

#include <filesystem>

/// The widest band of neighbouring pixel columns of a screenshot that are one flat colour: each column is that colour
/// for at least nine tenths of its height, as a margin around a view is and scenery never is. 0 for a picture that
/// cannot be read.
struct FlatBand {
    int width = 0;
    int x = 0; ///< Its leftmost column.
    int pictureWidth = 0;

    double Share() const { return pictureWidth > 0 ? static_cast<double>(width) / pictureWidth : 0; }
};

FlatBand WidestFlatBand(const std::filesystem::path& png);
