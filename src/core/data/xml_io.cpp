#include "data/xml_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "base/utf8.h"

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
  if (error->line > 0) *target += Msg(TMsg::XmlErrorLine, error->line);
}

std::string Directory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// errno as the user should read it: a full disk in plain words, anything else as the system says.
std::string ErrnoText() {
  return errno == ENOSPC ? std::string(Text(TMsg::DiskFull)) : std::string(std::strerror(errno));
}

[[noreturn]] void WriteFailed(const std::string& path, const std::string& detail) {
  throw TOrvexError(detail.empty() ? Msg(TMsg::FileNotWritable, path)
                                   : Msg(TMsg::FileNotWritableDetail, path, detail));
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

[[noreturn]] void RefuseDocumentType() { throw TOrvexError(std::string(Text(TMsg::XmlHasDtd))); }

// Characters XML 1.0 cannot carry: C0 controls other than tab, line feed and carriage return,
// and anything that is not well-formed UTF-8.
bool XmlCanCarry(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      ++i;
      continue;
    }
    const TUtf8Char character = DecodeUtf8(text, i);
    if (character.Length == 0 || character.CodePoint == 0xFFFE || character.CodePoint == 0xFFFF)
      return false;
    i += character.Length;
  }
  return true;
}

// A failed libxml2 write says nothing of its own; errno still tells a full disk.
[[noreturn]] void XmlWriteFailed() {
  throw TOrvexError(
      std::string(Text(errno == ENOSPC ? TMsg::XmlWriteFailedDiskFull : TMsg::XmlWriteFailed)));
}

// The file a save replaces: a symbolic link is followed, so the link stays and its target
// gets the new contents. Anything but a regular file (a folder, a pipe, a device) is refused.
std::string SaveTarget(const std::string& path) {
  std::error_code error;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(target, error)) {
    target = std::filesystem::weakly_canonical(target, error);
    if (error) WriteFailed(path, error.message());
  }
  const std::filesystem::file_status status = std::filesystem::status(target, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw TOrvexError(Msg(TMsg::FileNotWritableNotRegular, path));
  return target.string();
}

// Temporary files of an earlier save that was killed midway: ours by name, left for a day.
void RemoveStaleTemporaries(const std::string& directory) {
  std::error_code error;
  const auto dayAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != 13 || name.compare(0, 7, ".orvex-") != 0 ||
        name.find_first_not_of("0123456789abcdef", 7) != std::string::npos)
      continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && entry.last_write_time(ignored) < dayAgo)
      std::filesystem::remove(entry.path(), ignored);
  }
}

// Makes the rename itself durable: without it a crash may bring back the old directory entry.
void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

// Looks through the prolog (declaration, processing instructions, comments, blanks) for the
// first markup. Reads only the head of the file.
TXmlHead ClassifyHead(const std::string& path) {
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
      if (end == std::string::npos) return TXmlHead::Markup;
      i = end + 3;
    } else if (head.compare(i, 2, "<?") == 0) {
      const size_t end = head.find("?>", i + 2);
      if (end == std::string::npos) return TXmlHead::Markup;
      i = end + 2;
    } else if (head.compare(i, 9, "<!DOCTYPE") == 0) {
      return TXmlHead::DocumentType;
    } else {
      return c == '<' ? TXmlHead::Markup : TXmlHead::NotXml;
    }
  }
  return TXmlHead::Empty;
}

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
  if (!Writer_) throw TOrvexError(std::string(Text(TMsg::XmlWriteFailed)));
  // UTF-8 needs no encoder; libxml2 would spell it "UTF-8" in the declaration, and the files
  // say "utf-8".
  const bool utf8 = std::string_view(encoding) == "utf-8";
  const int written =
      utf8 ? xmlTextWriterWriteRaw(Writer_, BAD_CAST "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
           : xmlTextWriterStartDocument(Writer_, "1.0", encoding, nullptr);
  if (written < 0) XmlWriteFailed();
}

void TXmlWriter::StartElement(const char* name) {
  if (xmlTextWriterStartElement(Writer_, BAD_CAST name) < 0) XmlWriteFailed();
}

void TXmlWriter::EndElement() {
  if (xmlTextWriterEndElement(Writer_) < 0)
    throw TOrvexError(std::string(Text(TMsg::XmlWriteFailed)));
}

void TXmlWriter::Attribute(const char* name, std::string_view value) {
  if (!XmlCanCarry(value)) throw TOrvexError(Msg(TMsg::XmlTextNotWritable, name));
  const std::string text(value);
  if (xmlTextWriterWriteAttribute(Writer_, BAD_CAST name, BAD_CAST text.c_str()) < 0)
    XmlWriteFailed();
}

void TXmlWriter::Raw(std::string_view markup) {
  if (xmlTextWriterWriteRawLen(Writer_, reinterpret_cast<const xmlChar*>(markup.data()),
                               static_cast<int>(markup.size())) < 0)
    XmlWriteFailed();
}

void TXmlWriter::Close() {
  if (!Writer_) return;
  const int ended = xmlTextWriterEndDocument(Writer_);
  const int flushed = xmlTextWriterFlush(Writer_);
  xmlFreeTextWriter(std::exchange(Writer_, nullptr));
  if (ended < 0 || flushed < 0) XmlWriteFailed();
}

TXmlReader::~TXmlReader() {
  if (Reader_) xmlFreeTextReader(Reader_);
}

namespace {

// libxml2 prints a writer's I/O errors ("I/O error : No space left on device") to stderr by
// itself; the failure reaches the user as one message of ours, so while a file is written they
// go nowhere.
class TQuietXmlErrors {
 public:
  TQuietXmlErrors() : Handler_(xmlStructuredError), Context_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
  }
  ~TQuietXmlErrors() { xmlSetStructuredErrorFunc(Context_, Handler_); }
  TQuietXmlErrors(const TQuietXmlErrors&) = delete;
  TQuietXmlErrors& operator=(const TQuietXmlErrors&) = delete;

 private:
  xmlStructuredErrorFunc Handler_;
  void* Context_;
};

}  // namespace

void WriteXmlFileAtomically(const std::string& shownPath, const char* encoding,
                            const std::function<void(TXmlWriter&)>& body) {
  const TQuietXmlErrors quiet;
  const std::string path = SaveTarget(shownPath);
  RemoveStaleTemporaries(Directory(path));
  std::string temp;
  int fd = CreateTemporaryBeside(path, temp);
  if (fd < 0) WriteFailed(path, ErrnoText());
  try {
    // Replacing a file keeps its permissions: a private project stays private.
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        fchmod(fd, existing.st_mode & 07777) != 0)
      WriteFailed(path, ErrnoText());
    xmlOutputBufferPtr out = xmlOutputBufferCreateFd(fd, nullptr);  // does not close fd
    if (!out) WriteFailed(path, "");
    TXmlWriter writer(xmlNewTextWriter(out));  // the writer owns the buffer from here
    writer.StartDocument(encoding);
    body(writer);
    writer.Close();
    if (fsync(fd) != 0) WriteFailed(path, ErrnoText());
    const int closed = close(fd);
    fd = -1;
    if (closed != 0) WriteFailed(path, ErrnoText());
    if (std::rename(temp.c_str(), path.c_str()) != 0) WriteFailed(path, ErrnoText());
    SyncDirectory(Directory(path));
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
  if (ClassifyHead(path) == TXmlHead::DocumentType) RefuseDocumentType();
  TXmlReader reader(xmlReaderForFile(path.c_str(), nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!reader.Get()) throw TOrvexError(Msg(TMsg::FileNotOpened, path));
  xmlTextReaderSetStructuredErrorHandler(reader.Get(), CollectError, reader.LastError.get());
  return reader;
}

bool ReadNextNode(TXmlReader& reader) {
  const int result = xmlTextReaderRead(reader.Get());
  if (result < 0)
    throw TOrvexError(reader.LastError->empty()
                          ? std::string(Text(TMsg::InvalidXmlFile))
                          : Msg(TMsg::InvalidXmlFileDetail, *reader.LastError));
  if (result == 0) return false;
  if (xmlTextReaderNodeType(reader.Get()) == XML_READER_TYPE_DOCUMENT_TYPE) RefuseDocumentType();
  return true;
}

}  // namespace orvex
