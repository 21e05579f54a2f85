#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

namespace orvex {

// Owners of libxml2 handles: move-only, released in a noexcept destructor.
class TXmlWriter {
 public:
  explicit TXmlWriter(xmlTextWriterPtr writer) noexcept : Writer_(writer) {}
  TXmlWriter(TXmlWriter&& other) noexcept : Writer_(std::exchange(other.Writer_, nullptr)) {}
  TXmlWriter& operator=(TXmlWriter&& other) noexcept;
  TXmlWriter(const TXmlWriter&) = delete;
  TXmlWriter& operator=(const TXmlWriter&) = delete;
  ~TXmlWriter();

  // Each throws TOrvexError when libxml2 reports a failure (a full disk, say).
  void StartDocument(const char* encoding);
  void StartElement(const char* name);
  void EndElement();
  // Refuses text XML cannot carry (control characters, broken UTF-8) before writing it.
  void Attribute(const char* name, std::string_view value);
  // Markup written as it stands; the caller vouches that it is well-formed and needs no
  // escaping (numbers and fixed names only).
  void Raw(std::string_view markup);
  // Flushes and closes the output; afterwards the writer holds nothing.
  void Close();

 private:
  xmlTextWriterPtr Writer_;
};

class TXmlReader {
 public:
  explicit TXmlReader(xmlTextReaderPtr reader) noexcept : Reader_(reader) {}
  TXmlReader(TXmlReader&& other) noexcept
      : LastError(std::move(other.LastError)), Reader_(std::exchange(other.Reader_, nullptr)) {}
  TXmlReader& operator=(TXmlReader&&) = delete;
  TXmlReader(const TXmlReader&) = delete;
  ~TXmlReader();
  xmlTextReaderPtr Get() const noexcept { return Reader_; }
  // The parser's first message; on the heap, so the handler's pointer survives a move.
  std::unique_ptr<std::string> LastError = std::make_unique<std::string>();

 private:
  xmlTextReaderPtr Reader_;
};

// Writes an XML document to `path` through a temporary file beside it that replaces the target
// only when everything was written; on any failure the target is untouched and no temporary
// file stays behind. `encoding` is declared and used ("utf-8", "ISO-8859-2"). A symbolic link
// is written through to its target; a target that is not a regular file is refused; a replaced
// file keeps its permissions; our own temporaries older than a day are swept away first.
void WriteXmlFileAtomically(const std::string& path, const char* encoding,
                            const std::function<void(TXmlWriter&)>& body);

// Makes libxml2 refuse every external resource (DTD, entity, XInclude); idempotent.
void InstallSafeXmlLoader();

// What a file's head holds after the prolog: nothing, a document type declaration, other
// markup, or text that cannot begin an XML document.
enum class TXmlHead { Empty, DocumentType, Markup, NotXml };
TXmlHead ClassifyHead(const std::string& path);

// Opens a file for streaming reading without DTD loading, entity expansion or network access.
// The reader refuses documents that carry a document type declaration.
TXmlReader OpenXmlFile(const std::string& path);

// Advances the reader; false at the end. Throws TOrvexError for a malformed document or a
// document type declaration.
bool ReadNextNode(TXmlReader& reader);

}  // namespace orvex
