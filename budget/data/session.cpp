/*
 * Creates the heap-held database with the done group's name already set, and splits header paths
 * into folder, base name and extension.
 */
#include "budget/data/session.h"

namespace budget {

Session::Session() : db_(std::make_unique<BudgetDatabase>()) {
  db_->groupNames[kDoneGroupCode] = doneGroupName();
}

DatabasePath splitDatabasePath(std::string_view fullPath) {
  DatabasePath path;
  const auto slash = fullPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  path.dir = std::string(fullPath.substr(0, nameStart));
  const std::string_view rest = fullPath.substr(nameStart);
  // A name part shorter than four characters is taken whole as the extension, leaving the base
  // name empty.
  const std::size_t extLength = std::min<std::size_t>(4, rest.size());
  path.name = std::string(rest.substr(0, rest.size() - extLength));
  path.ext = std::string(rest.substr(rest.size() - extLength));
  return path;
}

}  // namespace budget
