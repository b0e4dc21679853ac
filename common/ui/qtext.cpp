/*
 * Converts texts in both directions between the core's Windows-1250 bytes and QString, passing
 * through UTF-8.
 */
#include "common/ui/qtext.h"

#include "common/cp1250.h"

namespace common::ui {

QString toQt(std::string_view cp1250) {
  return QString::fromStdString(common::cp1250ToUtf8(cp1250));
}

std::string fromQt(const QString& text) { return common::utf8ToCp1250(text.toStdString()); }

}  // namespace common::ui
