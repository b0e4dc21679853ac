#pragma once
// A small reader of XML documents into a tree of elements: names without
// their namespace prefix, the text inside each element, the line it starts
// on. Attributes, comments, processing instructions and the document type
// are skipped; the five named entities, numeric character references and
// CDATA sections are understood. Malformed documents throw
// StatementFormatError with the line.

#include <string>
#include <string_view>
#include <vector>

namespace budget {

// Elements nest at most this deep; deeper documents are refused.
inline constexpr int kMaxXmlDepth = 64;

struct XmlElement {
  std::string name;
  std::string text;  // UTF-8, as in the document
  int line = 0;
  std::vector<int> children;  // indices into XmlDocument::elements
};

struct XmlDocument {
  std::vector<XmlElement> elements;  // [0] is the root element

  // The first child of element `parent` named `name`, or -1.
  int child(int parent, std::string_view name) const;
  // Follows a path of names ("Bal/Tp/CdOrPrtry/Cd") from `parent`; -1 when missing.
  int path(int parent, std::string_view names) const;
  // The text at the path, empty when missing.
  std::string textAt(int parent, std::string_view names) const;
};

XmlDocument readXml(std::string_view utf8);

}  // namespace budget
