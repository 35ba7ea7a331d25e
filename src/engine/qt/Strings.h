#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace engine {

/// Our UTF-8 text as Qt's strings and bytes.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray ToBytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace engine
