#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Owner;
struct PictureData;

/// An immutable picture, cheap to copy; the default one is empty. Built-in art is decoded only when it is drawn.
class Picture {
public:
    /// The longest side that `Decode` accepts.
    static constexpr int kMaxSide = 4096;

    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    /// Built-in art by name, such as "icons/coin". A missing one is a fault, and empty.
    static Picture Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// While on, built-in art is decoded on a thread of its own as soon as a view names it, rather than one picture
    /// after another while the frame that shows them is prepared. Turning it off drops what it decoded and nothing
    /// has drawn.
    static void SetDecodingAhead(bool on);
    /// Starts decoding built-in art on a thread of its own, for a picture that is about to be drawn: the frame that
    /// first shows it takes the pixels instead of decoding them. They wait for that frame, also one that comes a while
    /// later, such as a picture that springs up after its view, until the app rests. Call it only for a picture that
    /// will be drawn.
    static void DecodeSoon(const Picture& picture);
    /// Drops what was decoded ahead and has not been drawn, which the frame loop does once the app has rested: a
    /// drawing that was kept needed no pixels.
    static void ForgetUndrawn();
    /// Reads PNG or JPEG bytes; empty when they are damaged or the picture is too large.
    static Picture Decode(std::string_view bytes);
    /// The same on a thread of its own: `done` gets the picture, or an empty one, in a later frame while `owner`
    /// lives, so that no frame waits for the decoding of a large picture.
    static void DecodeAside(std::string bytes, Owner& owner, std::function<void(Picture)> done);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture& other) const { return Name() == other.Name(); }

    int Width() const;
    int Height() const;
    /// The name by which QML's `Picture` shows it. A decoded picture answers to it for as long as someone holds it.
    std::string Name() const;

    /// A part, in pixels from the top left corner, that shares this picture's memory. Empty when it lies outside.
    Picture Cut(Rect pixels) const;

    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 85) const;

    const std::shared_ptr<const PictureData>& Data() const { return data_; }

private:
    std::shared_ptr<const PictureData> data_;
};

} // namespace engine
