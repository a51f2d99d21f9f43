#pragma once
// The widget boundary: the game's CP932 texts become QStrings here and nowhere else.
#include <QString>
#include <string>
#include <string_view>

namespace shell {

QString FromGameText(std::string_view cp932);
std::string ToGameText(const QString& text);

}  // namespace shell
