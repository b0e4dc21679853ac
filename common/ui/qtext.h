#pragma once
// The one place where texts cross between the core (Windows-1250 bytes) and
// Qt (QString).

#include <QString>
#include <string>
#include <string_view>

namespace common::ui {

// Core text (Windows-1250) to QString.
QString toQt(std::string_view cp1250);

// QString to core text; characters without a Windows-1250 form become "?"
// so the user sees the replacement.
std::string fromQt(const QString& text);

}  // namespace common::ui
