#pragma once

#include "engine/io/Picture.h"

#include <QImage>

namespace engine {

/// What a `Picture` stands for: built-in art, decoded pixels, or a part of another picture.
struct PictureData {
    /// The picture that answers to a `Picture::Name`, or an empty one.
    static Picture Named(const std::string& name);
    static Picture FromImage(QImage image);
    /// Starts decoding built-in art while `Picture::SetDecodingAhead` is on; its first `Pixels` takes the result.
    static void DecodeAhead(const Picture& picture);
    /// The same, whether or not decoding ahead is on.
    static void DecodeNow(const Picture& picture);

    /// Built-in art is decoded here.
    QImage Pixels() const;

    std::string name;
    QSize size;
    QImage decoded;
    std::shared_ptr<const PictureData> whole;
    QPoint offset;
};

} // namespace engine
