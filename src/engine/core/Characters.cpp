/*
 * Decodes UTF-8 into whole code points, so a character that needs two UTF-16 units still counts as
 * one.
 */
#include "engine/core/Characters.h"

#include <QList>
#include <QString>

bool engine::Text::IsLetterOrDigit(std::string_view codePoint) {
    const auto codes = QString::fromUtf8(codePoint.data(), static_cast<qsizetype>(codePoint.size())).toUcs4();
    return codes.size() == 1 && QChar::isLetterOrNumber(codes.front());
}
