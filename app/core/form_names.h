/*
 * Gives each window name one compile-time constant, so code that opens and code that closes a
 * window use the same text. They are plain character pointers: == between two of them compares
 * addresses, so turn one side into a std::string or std::string_view to compare the text.
 */
#pragma once
// The windows of the program, by the form names they are opened and closed by.

#include <array>

namespace lumika::FormName {

inline constexpr const char* Main = "Form1";
inline constexpr const char* Settings = "Form2";
inline constexpr const char* AlarmPopup = "Form3";
inline constexpr const char* BreakPopup = "Form4";
inline constexpr const char* WeeklyPopup = "Form5";
inline constexpr const char* AnnualPopup = "Form6";
inline constexpr const char* FileChooser = "Form7";
inline constexpr const char* FolderChooser = "Form8";
inline constexpr const char* Explanation = "Form9";
inline constexpr const char* Calculator = "CALC";
inline constexpr const char* NoteEditor = "MOVE_EDIT";
inline constexpr const char* Tarot = "TAROT";
inline constexpr const char* Calendar = "InpDate";
inline constexpr const char* TodaysSchedule = "DAY_FORM";
inline constexpr const char* Help = "READM";
inline constexpr const char* About = "about";
// The index equals the digit that ends the name, Notes[3] being "MoveForm3", so inserting or
// reordering entries breaks that match.
inline constexpr std::array<const char*, 6> Notes = {"",          "MoveForm1", "MoveForm2",
                                                     "MoveForm3", "MoveForm4", "MoveForm5"};

} // namespace lumika::FormName
