// Our UTF-8 texts as Qt's strings: the one conversion every widget of the window uses.
#pragma once
#include <QString>
#include <string_view>

namespace quarrion {

inline QString Qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace quarrion
