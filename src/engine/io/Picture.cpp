/*
 * Finds, decodes, cuts and encodes pictures. A `Picture` is a handle to a `PictureData`, which
 * names an art file, holds decoded pixels or marks a part of another picture. For art only the
 * size is read at first; `Pixels` decodes it when asked, or collects what `DecodeNow` began on
 * another thread. The shared `Library` holds the art found so far, the last atlas and those early
 * decodings, and has no lock, so the worker threads never touch it.
 */
#include "engine/io/Picture.h"

#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/qt/PictureData.h"
#include "engine/qt/Strings.h"
#include "engine/system/Program.h"

#include <QBuffer>
#include <QImageReader>

#include <future>

#include <fmt/core.h>

#include <map>
#include <set>

namespace engine {
namespace {

constexpr std::string_view kMemoryPrefix = "memory:";
constexpr char kPartMark = '@';

struct Library {
    // These entries stay as long as the library does, but hold only a name and a size, not pixels.
    std::map<std::string, Picture, std::less<>> art;
    // The pointers are weak, so being listed here does not keep a picture's pixels alive.
    std::map<std::string, std::weak_ptr<const PictureData>> inMemory;
    /// The picture cut from last, since its other parts will be asked for next.
    std::string atlasName;
    QImage atlas;
    // Numbers the pictures made in memory and only counts up, so that no two get the same name.
    int made = 0;
    /// Art that is being decoded on another thread, by name, until it is drawn.
    std::map<std::string, std::future<QImage>, std::less<>> ahead;
    /// Those of them that a view named while decoding ahead was on, rather than asked for by `DecodeSoon`.
    std::set<std::string, std::less<>> named;
    bool decodingAhead = false;
};

QString ArtPath(std::string_view name) {
    return ToQt((Resources::Folder() / "art" / name).string() + ".png");
}

QImage ReadyToDraw(QImage image) {
    // Conversion is done once here, so that drawing need not convert the pixels each time.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

constexpr std::string_view kPngMark = "\x89PNG";

// Whatever does not begin with the PNG mark is tried as JPEG. The readers of outside bytes have
// detection switched off, so other formats fail.
const char* FormatOf(std::string_view bytes) {
    return bytes.starts_with(kPngMark) ? "png" : "jpeg";
}

// The size comes from the image's header, so a picture that is too large is refused before memory
// is taken for its pixels. A size that could not be read is invalid and refused as well.
bool IsDecodable(QSize size) {
    return size.isValid() && size.width() <= Picture::kMaxSide && size.height() <= Picture::kMaxSide;
}

Picture FindArt(std::string_view name) {
    auto& art = Service<Library>().art;
    if (const auto known = art.find(name); known != art.end())
        return known->second;
    // Reads the header only. A name that is not found is not remembered, so the next call looks at
    // the disk again.
    const QSize size = QImageReader(ArtPath(name), "png").size();
    if (!size.isValid())
        return {};
    return art[std::string(name)] = Picture(std::make_shared<PictureData>(PictureData{std::string(name), size}));
}

std::string Encode(const Picture& picture, const char* format, int quality) {
    QBuffer buffer;
    if (picture)
        picture.Data()->Pixels().save(&buffer, format, quality);
    return buffer.data().toStdString();
}

/// In a later frame, and on the virtual clock always in the next one, which waits for the pixels so that a run repeats.
Routine Deliver(std::shared_future<QImage> pixels, std::function<void(Picture)> done) {
    do
        co_await NextFrame();
    while (!Service<Program>().options.headless &&
           pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // This happens in the routine and not on the decoding thread, because `FromImage` changes the
    // library.
    done(PictureData::FromImage(pixels.get()));
}

} // namespace

Picture PictureData::Named(const std::string& name) {
    // The last mark is split off first, so a part of a part works: "a@0,0,64,64@8,8,16,16" finds
    // "a@0,0,64,64" by calling itself and then cuts 8,8,16,16 from that.
    if (const auto mark = name.rfind(kPartMark); mark != std::string::npos) {
        const auto numbers = ToQt(name.substr(mark + 1)).split(',');
        if (numbers.size() != 4)
            return {};
        return Named(name.substr(0, mark))
            .Cut({numbers[0].toFloat(), numbers[1].toFloat(), numbers[2].toFloat(), numbers[3].toFloat()});
    }
    if (!name.starts_with(kMemoryPrefix))
        return name.empty() ? Picture() : Picture::Load(name);
    const auto& inMemory = Service<Library>().inMemory;
    const auto found = inMemory.find(name);
    // `lock` gives null once the last handle is gone, and the result is then an empty picture.
    return found == inMemory.end() ? Picture() : Picture(found->second.lock());
}

Picture PictureData::FromImage(QImage image) {
    if (image.isNull())
        return {};
    auto& library = Service<Library>();
    // Entries of pictures that are gone are swept out whenever a new one is made, which keeps the
    // map from growing without end.
    std::erase_if(library.inMemory, [](const auto& entry) { return entry.second.expired(); });
    const auto data = std::make_shared<PictureData>(
        PictureData{fmt::format("{}{}", kMemoryPrefix, ++library.made), image.size(), ReadyToDraw(std::move(image))});
    library.inMemory[data->name] = data;
    return Picture(data);
}

void PictureData::DecodeAhead(const Picture& picture) {
    auto& library = Service<Library>();
    if (!library.decodingAhead || !picture || library.ahead.contains(picture.Name()))
        return;
    DecodeNow(picture);
    // Only a decoding begun by this call is noted, since one under way already returned above.
    // `SetDecodingAhead` can thus drop these and leave the ones from `DecodeSoon`.
    if (library.ahead.contains(picture.Name()))
        library.named.insert(picture.Name());
}

void PictureData::DecodeNow(const Picture& picture) {
    auto& library = Service<Library>();
    const PictureData* data = picture.Data().get();
    // A part has no file of its own, and a picture made in memory has its pixels already. Art that
    // is under way must not be started twice.
    if (!data || data->whole || !data->decoded.isNull() || library.ahead.contains(data->name))
        return;
    // The thread gets its own copy of the path, so the picture may go away while it works.
    library.ahead.emplace(data->name, std::async(std::launch::async, [path = ArtPath(data->name)] {
                              return ReadyToDraw(QImage(path, "png"));
                          }));
}

QImage PictureData::Pixels() const {
    auto& library = Service<Library>();
    if (!whole) {
        if (!decoded.isNull())
            return decoded;
        if (const auto early = library.ahead.find(name); early != library.ahead.end()) {
            // Waits if the decoding is still running. A future yields its result once, so the
            // entry goes, and a later call decodes the file again.
            QImage image = early->second.get();
            library.ahead.erase(early);
            library.named.erase(name);
            return image;
        }
        return ReadyToDraw(QImage(ArtPath(name), "png"));
    }

    if (library.atlasName != whole->name) {
        // The name is set after the pixels are fetched. If `whole` is itself a part, the nested
        // call stores its own atlas and name first, and both are then replaced here. Only one
        // atlas is kept, so drawing parts of two in turn decodes anew at each change.
        library.atlas = whole->Pixels();
        library.atlasName = whole->name;
    }
    return library.atlas.copy({offset, size});
}

Picture Picture::Load(std::string_view name) {
    Picture picture = FindArt(name);
    if (!picture)
        Console::Fault(fmt::format("There is no picture \"{}\"", name));
    return picture;
}

void Picture::SetDecodingAhead(bool on) {
    auto& library = Service<Library>();
    library.decodingAhead = on;
    if (on)
        return;
    // Erasing a future made by `std::async` waits for its thread, so this may block until a
    // running decoding ends.
    for (const std::string& name : library.named)
        library.ahead.erase(name);
    library.named.clear();
}

void Picture::DecodeSoon(const Picture& picture) {
    PictureData::DecodeNow(picture);
    // Taken off the list of named ones, the art stays when decoding ahead is switched off, even if
    // a view had begun it.
    Service<Library>().named.erase(picture.Name());
}

void Picture::ForgetUndrawn() {
    auto& library = Service<Library>();
    // Drops what `DecodeSoon` asked for as well, and waits for decodings that still run.
    library.ahead.clear();
    library.named.clear();
}

bool Picture::Exists(std::string_view name) {
    return static_cast<bool>(FindArt(name));
}

Picture Picture::Decode(std::string_view bytes) {
    QBuffer buffer;
    buffer.setData(ToBytes(bytes));
    QImageReader reader(&buffer, FormatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    if (!IsDecodable(reader.size()))
        return {};
    return PictureData::FromImage(reader.read());
}

void Picture::DecodeAside(std::string bytes, Owner& owner, std::function<void(Picture)> done) {
    // The bytes are moved into the task, which therefore does not depend on the caller's string.
    // Conversion happens there too, so `FromImage` finds the pixels in the right format already.
    std::shared_future<QImage> pixels = std::async(std::launch::async, [bytes = std::move(bytes)] {
                                            QBuffer buffer;
                                            buffer.setData(ToBytes(bytes));
                                            QImageReader reader(&buffer, FormatOf(bytes));
                                            reader.setAutoDetectImageFormat(false);
                                            return IsDecodable(reader.size()) ? ReadyToDraw(reader.read()) : QImage();
                                        }).share();
    owner.StartRoutine(Deliver(std::move(pixels), std::move(done)));
}

int Picture::Width() const {
    return data_ ? data_->size.width() : 0;
}

int Picture::Height() const {
    return data_ ? data_->size.height() : 0;
}

std::string Picture::Name() const {
    return data_ ? data_->name : "";
}

Picture Picture::Cut(Rect pixels) const {
    const QRectF wanted(pixels.x, pixels.y, pixels.width, pixels.height);
    // An empty part, or one that reaches beyond the picture, gives an empty picture and is not
    // clipped.
    if (!data_ || wanted.isEmpty() || !QRectF(0, 0, Width(), Height()).contains(wanted))
        return {};
    const QRect part = wanted.toRect();
    const auto name =
        fmt::format("{}{}{},{},{},{}", Name(), kPartMark, part.x(), part.y(), part.width(), part.height());
    // No pixels are copied yet. The part holds on to its whole through `data_`, and its name, such
    // as "ui@0,0,32,32", is one that `Named` can read back.
    return Picture(std::make_shared<PictureData>(PictureData{name, part.size(), {}, data_, part.topLeft()}));
}

std::string Picture::EncodePng() const {
    // -1 leaves the compression to Qt's default.
    return Encode(*this, "png", -1);
}

std::string Picture::EncodeJpg(int quality) const {
    return Encode(*this, "jpeg", quality);
}

} // namespace engine
