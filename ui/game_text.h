// Game texts (Windows-1252 bytes) to and from the window's Unicode strings.
#pragma once

#include <QString>
#include <string>

#include "gamedata/encoding.h"

namespace vra::ui {

inline QString FromGame(const std::string& bytes) {
    const std::string utf8 = vra::Cp1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToGame(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return vra::Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace vra::ui
