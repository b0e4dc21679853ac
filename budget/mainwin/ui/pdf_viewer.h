#pragma once
// Handing a PDF file to the desktop's viewer.

#include <filesystem>

namespace budget::ui {

// True when a viewer took the file. The desktop's opener reports success
// as soon as it has started, also when no program is set for PDF files and
// nothing comes up; such a desktop is asked first which program it would use.
bool openPdfInViewer(const std::filesystem::path& file);

}  // namespace budget::ui
