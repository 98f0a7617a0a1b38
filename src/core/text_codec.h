#pragma once
// Save and ranking files are GBK (code page 936); everything inside the game is UTF-8. Text is
// converted only where it crosses the file boundary.

#include <optional>
#include <string>
#include <string_view>

namespace xl {

// nullopt when the text holds a character GBK cannot store (an emoji, say): the caller refuses the
// text where it was typed instead of writing it mangled.
std::optional<std::string> utf8ToGbk(std::string_view utf8);
// nullopt for bytes that are not valid GBK (a foreign or damaged file).
std::optional<std::string> gbkToUtf8(std::string_view gbk);
bool isGbkEncodable(std::string_view utf8);
// Number of characters (code points) of a UTF-8 text, for length limits typed by the player.
int utf8Length(std::string_view utf8);

// Whether a name the player typed comes back from a save file as typed: the file keeps names in GBK
// between double quotes, one record per line, so a double quote, a control character or a character
// GBK lacks would not. Every typed name that is saved is checked here.
bool fitsSaveFile(std::string_view utf8);

} // namespace xl
