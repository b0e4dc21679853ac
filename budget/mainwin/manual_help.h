#pragma once
// The user manual: a PDF among the installation files, opened with the
// desktop's viewer. When it cannot be shown the user learns where it is, so
// that it can be opened by hand.

#include <filesystem>
#include <functional>

#include "common/messages.h"

namespace budget {

// "dokumentacja/instrukcja.pdf" under the folder of the installation files.
std::filesystem::path manualPath(const std::filesystem::path& installDir);

// Hands the manual to `openInViewer` (true when a viewer took it). A missing
// file, or no viewer taking it, is reported with the file's full path.
void openManual(const std::filesystem::path& installDir,
                const std::function<bool(const std::filesystem::path&)>& openInViewer,
                common::MessageDialogs& messages);

}  // namespace budget
