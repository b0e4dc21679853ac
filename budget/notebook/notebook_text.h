#pragma once
// Small text rules the notebook shares: what counts as blank, and how the
// line breaks of a note travel between the files and the editor.

#include <string>
#include <string_view>

namespace budget {

// The text without leading and trailing blanks and control characters
// (spaces, tabs, line breaks).
std::string_view trimBlanks(std::string_view text);

// True when nothing but blanks and control characters is left.
inline bool isBlankText(std::string_view text) { return trimBlanks(text).empty(); }

// A note keeps its line breaks as CR LF, as the files always held them; the
// editor works with LF alone.
std::string noteTextForEditor(std::string_view stored);
std::string noteTextFromEditor(std::string_view typed);

}  // namespace budget
