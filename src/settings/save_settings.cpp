#include "save_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/messages.h"
#include "load_settings.h"

namespace orvex {

namespace {

using TEntries = std::vector<std::pair<std::string, std::string>>;

[[noreturn]] void Fail(const std::string& path, int error) {
  throw TOrvexError(
      Msg(TMsg::SettingsNotSaved, path + " (" + std::string(std::strerror(error)) + ")"));
}

// A text value as QSettings writes it into an INI file, so that it reads back the same: quotes
// around a value with ",", ";" or "=" or with a space at either end (else it would become a list
// or lose the space), backslash escapes for quotes, backslashes and control characters, and a
// doubled "@" in front, which would otherwise start a typed value.
std::string IniValue(const std::string& text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string value = text.starts_with('@') ? "@" + text : text;
  std::string out;
  bool quote = false;
  bool escapeNextIfHex = false;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') quote = true;
    if (escapeNextIfHex && std::isxdigit(byte)) {
      out += "\\x";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xF];
      continue;
    }
    escapeNextIfHex = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escapeNextIfHex = true;
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (byte <= 0x1F || byte == 0x7F) {
          out += "\\x";
          out += Hex[byte >> 4];
          out += Hex[byte & 0xF];
          escapeNextIfHex = true;
        } else {
          out += c;  // UTF-8 goes as it is
        }
    }
  }
  if (quote || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

TEntries Entries(const TSettings& values) {
  const auto number = [](int value) { return std::to_string(value); };
  TEntries entries = {
      {"PVGISBaseAddress", IniValue(values.PVGISBaseAddress)},
      {"PVGISApiPath", IniValue(values.PVGISApiPath)},
      {"GeocodingBaseAddress", IniValue(values.GeocodingBaseAddress)},
      {"GeocodingAccessKey", IniValue(values.GeocodingAccessKey)},
      {"MapBaseAddress", IniValue(values.MapBaseAddress)},
      {"ConnectTimeout", number(values.ConnectTimeoutSeconds)},
      {"TransferTimeout", number(values.TransferTimeoutSeconds)},
      {"CAFile", IniValue(values.CAFile)},
      {"ParallelTransfers", number(values.ParallelTransfers)},
      {"MaxRequestsPerSecond", number(values.MaxRequestsPerSecond)},
      {"CacheSizeLimitMB", number(values.CacheSizeLimitMB)},
      // Not edited in the window, but a value set by hand in the file must survive a save.
      {"CacheDirectory", IniValue(values.CacheDirectory)},
      {"Language", IniValue(values.Language)},
  };
  std::erase_if(entries, [&](const auto& entry) {
    return std::ranges::find(values.KeptInFile, entry.first) != values.KeptInFile.end();
  });
  return entries;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A value line ending in an odd number of backslashes goes on in the next line.
bool Continues(std::string_view line) {
  line = Trimmed(line);
  std::size_t backslashes = 0;
  while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

// The file with our keys of [General] (or of the lines before the first group, which QSettings
// reads as the same) set to their values; every other line, comments included, as it was.
std::string Edited(std::string_view existing, const TEntries& entries) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < existing.size();) {
    const std::size_t end = std::min(existing.find('\n', at), existing.size());
    lines.emplace_back(existing.substr(at, end - at));
    at = end + 1;
  }
  std::vector<bool> written(entries.size(), false);
  std::vector<std::string> out;
  bool general = true;
  bool generalHeader = false;
  std::size_t generalEnd = 0;  // in `out`: where keys not yet in the file go
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.starts_with('[')) {
      general = line == "[General]";
      generalHeader = generalHeader || general;
      out.push_back(lines[i]);
      if (general) generalEnd = out.size();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (general && equals != std::string_view::npos && !line.starts_with(';') &&
        !line.starts_with('#')) {
      const std::string_view key = Trimmed(line.substr(0, equals));
      const auto entry =
          std::ranges::find_if(entries, [&](const auto& e) { return e.first == key; });
      if (entry != entries.end()) {
        const auto index = static_cast<std::size_t>(entry - entries.begin());
        if (!written[index]) out.push_back(entry->first + "=" + entry->second);
        written[index] = true;
        // The old value's continuation lines go with it.
        for (bool more = Continues(line); more && i + 1 < lines.size(); more = Continues(lines[i]))
          ++i;
        generalEnd = out.size();
        continue;
      }
    }
    out.push_back(lines[i]);
    if (general && !line.empty()) generalEnd = out.size();
  }
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!written[i]) missing.push_back(entries[i].first + "=" + entries[i].second);
  if (!missing.empty()) {
    // Without a [General] the keys go first under a header of their own, before any group.
    if (!generalHeader && generalEnd == 0) {
      missing.insert(missing.begin(), "[General]");
      if (!out.empty() && !Trimmed(out.front()).empty()) missing.emplace_back();
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(generalEnd), missing.begin(),
               missing.end());
  }
  std::string text;
  for (const std::string& line : out) text += line + "\n";
  return text;
}

// The file as it is now; empty when there is none. Never waits on a FIFO.
std::string ExistingText(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    Fail(path, errno);
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    throw TOrvexError(Msg(TMsg::FileNotWritableNotRegular, path));
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      Fail(path, error);
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// False with errno set when the text could not all be written.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = EIO;
    if (put <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The new text goes into a file beside the old one that only its owner may read from its first
// byte on (the key is in it), and replaces the old one only once it is whole on disk.
void Replace(const std::string& path, const std::string& text) {
  std::string temporary = path + ".XXXXXX";
  // O_CREAT | O_EXCL with mode 0600; fchmod puts back what a strict umask took of it.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  int error = 0;
  if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || !WriteAll(fd, text) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail(path, error);
  }
  // The rename itself survives a crash only once the folder is on disk too.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

void Write(const QString& iniPath, const TSettings& values) {
  QFileInfo info(iniPath);
  // A link to the user's own file (kept with other dotfiles) stays a link.
  if (info.isSymLink() && info.exists()) info = QFileInfo(info.canonicalFilePath());
  const std::string path = QFile::encodeName(info.absoluteFilePath()).toStdString();
  if (!QDir().mkpath(info.absolutePath())) Fail(iniPath.toStdString(), ENOTDIR);
  Replace(path, Edited(ExistingText(path), Entries(values)));
}

}  // namespace

void SaveSettings(const TSettings& settings, const QString& iniPath) { Write(iniPath, settings); }

void SaveSettings(const TSettings& settings) { Write(UserSettingsPath(), settings); }

}  // namespace orvex
