#include "data/xml_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/error.h"

namespace orvex {

namespace {

// Every external resource is refused: no DTD, entity or XInclude ever reaches the disk or
// the network, whatever the document asks for.
xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) {
  return nullptr;
}

void CollectError(void* arg, xmlErrorPtr error) {
  auto* target = static_cast<std::string*>(arg);
  if (!error || !error->message || !target->empty()) return;
  *target = error->message;
  while (!target->empty() && (target->back() == '\n' || target->back() == ' ')) target->pop_back();
  if (error->line > 0) *target += " (" + std::to_string(error->line) + ". sor)";
}

std::string Directory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void WriteFailed(const std::string& path, const std::string& detail) {
  throw TOrvexError("A fájl nem írható: " + path + (detail.empty() ? "" : " (" + detail + ")"));
}

// A new hidden file beside the target. open() applies the user's umask to 0666 exactly as for
// any new file, so no process-wide umask has to be read or changed (mkstemp would give 0600).
int CreateTemporaryBeside(const std::string& path, std::string& temp) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = fmt::format("{}/.orvex-{:06x}", Directory(path), random() & 0xFFFFFFu);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

[[noreturn]] void RefuseDocumentType() {
  throw TOrvexError("A fájl dokumentumtípus-deklarációt (DTD) tartalmaz; biztonsági okból "
                    "nem olvasható be.");
}

// Looks through the prolog (declaration, processing instructions, comments, blanks) for
// "<!DOCTYPE". Stops at the first other markup, so it reads only the head of the file.
bool HasDocumentType(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(64 * 1024, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t i = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (i < head.size()) {
    const char c = head[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (head.compare(i, 4, "<!--") == 0) {
      const size_t end = head.find("-->", i + 4);
      if (end == std::string::npos) return false;
      i = end + 3;
    } else if (head.compare(i, 2, "<?") == 0) {
      const size_t end = head.find("?>", i + 2);
      if (end == std::string::npos) return false;
      i = end + 2;
    } else {
      return head.compare(i, 9, "<!DOCTYPE") == 0;
    }
  }
  return false;
}

}  // namespace

void InstallSafeXmlLoader() {
  static const bool installed = [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseExternalEntity);
    return true;
  }();
  (void)installed;
}

TXmlWriter& TXmlWriter::operator=(TXmlWriter&& other) noexcept {
  if (this != &other) {
    if (Writer_) xmlFreeTextWriter(Writer_);
    Writer_ = std::exchange(other.Writer_, nullptr);
  }
  return *this;
}

TXmlWriter::~TXmlWriter() {
  if (Writer_) xmlFreeTextWriter(Writer_);
}

void TXmlWriter::StartDocument(const char* encoding) {
  if (!Writer_) throw TOrvexError("Az XML fájl írása nem sikerült.");
  // UTF-8 needs no encoder; libxml2 would spell it "UTF-8" in the declaration, and the files
  // say "utf-8".
  const bool utf8 = std::string_view(encoding) == "utf-8";
  const int written =
      utf8 ? xmlTextWriterWriteRaw(Writer_, BAD_CAST "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
           : xmlTextWriterStartDocument(Writer_, "1.0", encoding, nullptr);
  if (written < 0) throw TOrvexError("Az XML fájl írása nem sikerült.");
}

void TXmlWriter::StartElement(const char* name) {
  if (xmlTextWriterStartElement(Writer_, BAD_CAST name) < 0)
    throw TOrvexError("Az XML fájl írása nem sikerült.");
}

void TXmlWriter::EndElement() {
  if (xmlTextWriterEndElement(Writer_) < 0) throw TOrvexError("Az XML fájl írása nem sikerült.");
}

void TXmlWriter::Attribute(const char* name, std::string_view value) {
  const std::string text(value);
  if (xmlTextWriterWriteAttribute(Writer_, BAD_CAST name, BAD_CAST text.c_str()) < 0)
    throw TOrvexError("Az XML fájl írása nem sikerült.");
}

void TXmlWriter::Raw(std::string_view markup) {
  if (xmlTextWriterWriteRawLen(Writer_, reinterpret_cast<const xmlChar*>(markup.data()),
                               static_cast<int>(markup.size())) < 0)
    throw TOrvexError("Az XML fájl írása nem sikerült.");
}

void TXmlWriter::Close() {
  if (!Writer_) return;
  const int ended = xmlTextWriterEndDocument(Writer_);
  const int flushed = xmlTextWriterFlush(Writer_);
  xmlFreeTextWriter(std::exchange(Writer_, nullptr));
  if (ended < 0 || flushed < 0) throw TOrvexError("Az XML fájl írása nem sikerült.");
}

TXmlReader::~TXmlReader() {
  if (Reader_) xmlFreeTextReader(Reader_);
}

void WriteXmlFileAtomically(const std::string& path, const char* encoding,
                            const std::function<void(TXmlWriter&)>& body) {
  std::string temp;
  int fd = CreateTemporaryBeside(path, temp);
  if (fd < 0) WriteFailed(path, std::strerror(errno));
  try {
    // Replacing a file keeps its permissions: a private project stays private.
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        fchmod(fd, existing.st_mode & 07777) != 0)
      WriteFailed(path, std::strerror(errno));
    xmlOutputBufferPtr out = xmlOutputBufferCreateFd(fd, nullptr);  // does not close fd
    if (!out) WriteFailed(path, "");
    TXmlWriter writer(xmlNewTextWriter(out));  // the writer owns the buffer from here
    writer.StartDocument(encoding);
    body(writer);
    writer.Close();
    if (fsync(fd) != 0) WriteFailed(path, std::strerror(errno));
    const int closed = close(fd);
    fd = -1;
    if (closed != 0) WriteFailed(path, std::strerror(errno));
    if (std::rename(temp.c_str(), path.c_str()) != 0) WriteFailed(path, std::strerror(errno));
  } catch (...) {
    if (fd >= 0) close(fd);
    unlink(temp.c_str());
    throw;
  }
}

TXmlReader OpenXmlFile(const std::string& path) {
  InstallSafeXmlLoader();
  // A document type declaration stands before the document element; it is refused before the
  // parser sees any of it, so no entity of it is ever expanded or fetched.
  if (HasDocumentType(path)) RefuseDocumentType();
  TXmlReader reader(xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                             XML_PARSE_NOWARNING));
  if (!reader.Get()) throw TOrvexError("A fájl nem nyitható meg: " + path);
  xmlTextReaderSetStructuredErrorHandler(reader.Get(), CollectError, reader.LastError.get());
  return reader;
}

bool ReadNextNode(TXmlReader& reader) {
  const int result = xmlTextReaderRead(reader.Get());
  if (result < 0)
    throw TOrvexError("Hibás XML fájl" +
                      (reader.LastError->empty() ? std::string(".") : ": " + *reader.LastError));
  if (result == 0) return false;
  if (xmlTextReaderNodeType(reader.Get()) == XML_READER_TYPE_DOCUMENT_TYPE) RefuseDocumentType();
  return true;
}

}  // namespace orvex
