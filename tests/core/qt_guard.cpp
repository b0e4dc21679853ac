// Built only by the core_cannot_include_qt test, which expects this to fail.
#include <QString>

int main() { return QString().size(); }
