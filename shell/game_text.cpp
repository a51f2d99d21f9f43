/*
 * Converts text between the game's CP932 bytes and Qt strings, passing through UTF-8 both ways.
 */
#include "game_text.h"

#include "platform/text/cp932.h"

namespace shell {

QString FromGameText(std::string_view cp932) { return QString::fromStdString(platform::Cp932ToUtf8(cp932)); }

std::string ToGameText(const QString& text) { return platform::Utf8ToCp932(text.toStdString()); }

}  // namespace shell
