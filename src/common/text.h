// Texts that the family stores and prints: printable characters only, and a
// byte limit that never cuts a character of UTF-8 in two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kovex {

// The printable characters of `text`, in order, cut at the last whole
// character that fits in `max_bytes`, less trailing blanks. Control
// characters (C0, DEL and C1) and bytes that are not well-formed UTF-8 are
// left out, so the result is always valid UTF-8 that a screen or a printer
// shows as it stands.
std::string PrintableText(std::string_view text, size_t max_bytes);

// The text less every control character (C0 but the line end, DEL, and the
// C1 controls U+0080 to U+009F) and every byte that is not well-formed UTF-8:
// what may reach the screen or the printer.
std::string Printable(std::string_view text);
// True when Printable would change nothing.
bool IsPrintable(std::string_view text);
// The same for a text on one line: no line end either. What a stored text
// field may hold.
bool IsPrintableUtf8(std::string_view text);

// The text as a message may show it: every control character (C0 with the
// line end and the tab, DEL, and each byte of a C1 control) and every byte
// that is not well-formed UTF-8 written as \xNN (upper-case hex), so that
// the reader sees what was given and no terminal is driven by it.
std::string ShownText(std::string_view text);

// The longest start of `text` of at most `width` bytes that does not end
// inside a UTF-8 character.
std::string_view CutAtCharacter(std::string_view text, size_t width);

// The number of characters (screen columns) of a valid UTF-8 text.
size_t TextColumns(std::string_view text);

// True when `text` is a plain decimal number: an optional minus sign, digits,
// and an optional point followed by digits (no blank, plus sign or exponent).
bool IsPlainDecimal(std::string_view text);

}  // namespace kovex
