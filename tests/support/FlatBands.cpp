/*
 * Finds the widest run of neighbouring columns in a picture that share one dominant colour,
 * judging each column by itself and joining equal ones from left to right.
 */
#include "support/FlatBands.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr double kFlatShare = 0.9;

/// The colour that covers most of the column, if it covers enough of it.
std::optional<QRgb> FlatColourOf(const QImage& image, int x) {
    std::map<QRgb, int> counts;
    // The mask removes alpha, so pixels that differ only in transparency count as one colour.
    for (int y = 0; y < image.height(); ++y)
        ++counts[image.pixel(x, y) & RGB_MASK];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // In a column of 100 pixels, 90 of one colour are enough and 89 are not.
    if (most == counts.end() || most->second < kFlatShare * image.height())
        return std::nullopt;
    return most->first;
}

} // namespace

FlatBand WidestFlatBand(const std::filesystem::path& png) {
    const QImage image(QString::fromStdString(png.string()));
    FlatBand widest{.pictureWidth = image.width()};
    std::optional<QRgb> runColour;
    int runStart = 0;
    // Goes one step past the last column, where there is no colour, to close a run that touches
    // the right edge.
    for (int x = 0; x <= image.width(); ++x) {
        const std::optional<QRgb> colour = x < image.width() ? FlatColourOf(image, x) : std::nullopt;
        if (colour && colour == runColour)
            continue;
        if (runColour && x - runStart > widest.width)
            widest = {.width = x - runStart, .x = runStart, .pictureWidth = image.width()};
        runColour = colour;
        runStart = x;
    }
    return widest;
}
